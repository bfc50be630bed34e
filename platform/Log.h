#pragma once

#include "platform/Text.h"

namespace vp {

class Log {
public:
    virtual ~Log() = default;
    // Writes one diagnostic line to the system log.
    virtual void log(TextView line) = 0;
};

}  // namespace vp
