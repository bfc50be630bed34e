#pragma once

#include <QObject>

#include "platform/Scheduler.h"

namespace vp {

// Delayed calls on the main thread's event loop. Calls still pending when the scheduler goes
// away are dropped, so none runs after the objects it would touch.
class QtScheduler : public Scheduler {
public:
    void performAfterDelay(double seconds, std::function<void()> call) override;

private:
    QObject context_;
};

}  // namespace vp
