#include "platform/MenuItem.h"

namespace platform {

MenuItem::MenuItem(QAction* action) : QObject(action), action_(action), enabled_(action->isEnabled()) {
    action_->setCheckable(true);
    action_->setChecked(false);
    // Choosing an item never flips its mark by itself: the program decides.
    connect(action_, &QAction::triggered, this, [this] {
        action_->setChecked(checked_);
        emit Chosen();
    });
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    action_->setEnabled(enabled_ && !held_);
}

void MenuItem::SetHeld(bool held) {
    held_ = held;
    action_->setEnabled(enabled_ && !held_);
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    action_->setChecked(checked);
}

}  // namespace platform
