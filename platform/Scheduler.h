#pragma once

#include <functional>

namespace vp {

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Runs the call once on the main thread after the delay; it is never cancelled.
    virtual void performAfterDelay(double seconds, std::function<void()> call) = 0;
};

}  // namespace vp
