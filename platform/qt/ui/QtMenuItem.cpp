/*
 * Holds the item's state itself and rewrites the action's check mark from it.
 */
#include "platform/qt/ui/QtMenuItem.h"

namespace vp {

QtMenuItem::QtMenuItem(QAction* action) : action_(action) {
    if (action_) state_ = action_->isChecked() ? kOnState : kOffState;
}

void QtMenuItem::setState(int state) {
    state_ = state;
    restoreState();
}

void QtMenuItem::restoreState() {
    // States other than kOnState show unchecked.
    if (action_) action_->setChecked(state_ == kOnState);
}

}  // namespace vp
