/*
 * Minimises the application's window, or does nothing once that window is gone.
 */
#include "platform/qt/desktop/QtApplication.h"

namespace vp {

void QtApplication::hide() {
    if (window_) window_->showMinimized();
}

}  // namespace vp
