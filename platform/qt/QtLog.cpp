#include "platform/qt/QtLog.h"

#include <syslog.h>

#include <cstdio>
#include <string>

namespace vp {

namespace {

// Line breaks inside a value would split one log line into several.
std::string asOneLine(TextView line) {
    std::string text = toUtf8(line);
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

QtLog::QtLog(const char* programName) : programName_(programName) {
    openlog(programName_, LOG_PID, LOG_USER);
}

QtLog::~QtLog() { closelog(); }

void QtLog::log(TextView line) {
    const std::string text = asOneLine(line);
    std::fprintf(stderr, "%s: %s\n", programName_, text.c_str());
    syslog(LOG_INFO, "%s", text.c_str());
}

}  // namespace vp
