/*
 * Builds a popup menu whose items each hand one fixed BoardAction to the caller's function.
 * Closing the menu deletes it, so each opening needs a new one.
 */
#include "window/AssistMenu.h"

#include "window/rules/FingerPress.h"

namespace window {

AssistMenu::AssistMenu(QWidget* parent, std::function<void(game::BoardAction)> chosen) : QMenu(parent) {
    setObjectName(QStringLiteral("assistMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Items a finger hits surely, their words large enough to read at arm's length.
    const int finger = FingerPixels(logicalDpiY());
    // With a finger of 60 pixels, the words are 30 pixels high and each item at least 60.
    setStyleSheet(QStringLiteral("QMenu { font-size: %1px; } QMenu::item { min-height: %2px; padding: 2px 24px; }")
                      .arg(finger / 2)
                      .arg(finger));
    const struct {
        QString text;
        game::BoardAction action;
    } items[] = {
        {tr("Send this piece &home"), game::BoardAction::SendHome},
        {tr("&Fetch the piece that belongs here"), game::BoardAction::Fetch},
        {tr("&Both at once"), game::BoardAction::SendHomeAndFetch},
    };
    // Each connection copies the function and its action, because the parameter and the array are
    // gone by the time an item is triggered.
    for (const auto& item : items)
        connect(addAction(item.text), &QAction::triggered, this,
                [chosen, action = item.action] { chosen(action); });
}

}  // namespace window
