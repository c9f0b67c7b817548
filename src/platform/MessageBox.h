#pragma once

#include <QString>

class QWidget;

namespace platform {

// Tells the player something in a modal message box over `parent`, with an OK
// button only.
void ShowMessage(QWidget* parent, const QString& text, const QString& caption);

}  // namespace platform
