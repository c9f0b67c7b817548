#include "platform/MenuItem.h"

namespace platform {

MenuItem::MenuItem(QAction* action, int index) : QObject(action), action_(action), index_(index) {
    action_->setCheckable(true);
    action_->setChecked(false);
    // Choosing an item never flips its mark by itself: the Click decides.
    connect(action_, &QAction::triggered, this, [this] {
        action_->setChecked(checked_);
        emit Click(index_);
    });
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    action_->setChecked(checked);
}

}  // namespace platform
