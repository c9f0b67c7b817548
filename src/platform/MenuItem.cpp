#include "platform/MenuItem.h"

namespace platform {

MenuItem::MenuItem(QAction* action) : QObject(action), action_(action) {
    action_->setCheckable(true);
    action_->setChecked(false);
    // Choosing an item never flips its mark by itself: the program decides.
    connect(action_, &QAction::triggered, this, [this] {
        action_->setChecked(checked_);
        emit Chosen();
    });
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    action_->setChecked(checked);
}

}  // namespace platform
