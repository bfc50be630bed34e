/*
 * Runs each call once from a timer bound to context_; 0.25 seconds becomes 250 milliseconds,
 * negative delays become 0.
 */
#include "platform/qt/base/QtScheduler.h"

#include <QTimer>
#include <cmath>

namespace vp {

void QtScheduler::performAfterDelay(double seconds, std::function<void()> call) {
    const int milliseconds = seconds > 0 ? int(std::lround(seconds * 1000)) : 0;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &context_, std::move(call));
}

}  // namespace vp
