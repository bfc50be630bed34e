/*
 * Hides the program by minimising its window, if it has one.
 */
#include "platform/qt/QtApplication.h"

namespace vp {

void QtApplication::hide() {
    if (window_) window_->showMinimized();
}

}  // namespace vp
