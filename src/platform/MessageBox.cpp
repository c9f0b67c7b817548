#include "platform/MessageBox.h"

#include <QMessageBox>

namespace platform {

void MsgBox(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.exec();
}

}  // namespace platform
