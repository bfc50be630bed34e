#pragma once

#include "platform/Log.h"

namespace vp {

// One line to standard error and one to the system log, under the program's name.
class QtLog : public Log {
public:
    explicit QtLog(const char* programName);
    ~QtLog() override;
    void log(TextView line) override;

private:
    const char* programName_;
};

}  // namespace vp
