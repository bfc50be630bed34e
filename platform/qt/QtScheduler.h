#pragma once

#include "platform/Scheduler.h"

namespace vp {

// Delayed calls on the main thread's event loop.
class QtScheduler : public Scheduler {
public:
    void performAfterDelay(double seconds, std::function<void()> call) override;
};

}  // namespace vp
