#pragma once

#include <QAction>
#include <QObject>

namespace platform {

// A menu item: its caption, a check mark that only the program sets, whether
// it can be chosen (greyed out when not), and a Click that carries the item's
// index within its group (0 when alone).
class MenuItem : public QObject {
    Q_OBJECT
public:
    MenuItem(QAction* action, int index = 0);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return action_->isEnabled(); }
    void SetEnabled(bool enabled) { action_->setEnabled(enabled); }
    int Index() const { return index_; }
    QString Caption() const { return action_->text(); }
    QAction* Action() const { return action_; }

signals:
    void Click(int index);

private:
    QAction* action_;
    int index_;
    bool checked_ = false;
};

}  // namespace platform
