/*
 * Runs a modal box held on the stack; exec returns only once the player has closed it.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace platform {

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace platform
