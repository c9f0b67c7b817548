#pragma once

#include <QAction>
#include <QObject>

namespace platform {

// A menu item: its caption, whether it can be chosen (greyed out when not), and
// a check mark that only the program sets: choosing the item never toggles the
// mark by itself; the program sets it once it has carried the choice out, so
// that the mark always shows the game's state. Chosen tells that the player
// chose it. An item can also be held greyed for a while (see SetHeld),
// whatever the game would otherwise allow.
class MenuItem : public QObject {
    Q_OBJECT
public:
    explicit MenuItem(QAction* action);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return action_->isEnabled(); }
    // Whether the game allows the item now; it shows so unless held.
    void SetEnabled(bool enabled);
    // Greyed while held, whatever SetEnabled says; let go, it shows what
    // SetEnabled said last.
    void SetHeld(bool held);
    QString Caption() const { return action_->text(); }
    QAction* Action() const { return action_; }

signals:
    void Chosen();

private:
    QAction* action_;
    bool checked_ = false;
    bool enabled_ = true;
    bool held_ = false;
};

}  // namespace platform
