/*
 * Forwards enabling to a Qt button; once that button is destroyed, setting does nothing and
 * isEnabled() answers false.
 */
#include "platform/qt/ui/QtButton.h"

namespace vp {

QtButton::QtButton(QAbstractButton* button, Finder finder)
    : QtView(button, std::move(finder)), button_(button) {}

void QtButton::setEnabled(bool enabled) {
    if (button_) button_->setEnabled(enabled);
}

bool QtButton::isEnabled() const { return button_ && button_->isEnabled(); }

}  // namespace vp
