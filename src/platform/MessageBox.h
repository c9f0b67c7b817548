#pragma once

#include <QString>

class QWidget;

namespace platform {

// A modal message box with an OK button only.
void MsgBox(QWidget* parent, const QString& text, const QString& caption);

}  // namespace platform
