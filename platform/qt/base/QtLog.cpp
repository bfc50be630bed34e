#include "platform/qt/base/QtLog.h"

#include <syslog.h>

#include <cstdio>
#include <string>

namespace vp {

namespace {

constexpr std::size_t kLongestLine = 2000;

// Logged values come from outside (pasted text, the web service): control characters are written
// as \xNN, so a value can neither split the line nor send escape sequences to a terminal, and a
// line is cut at 2,000 characters.
std::string printable(TextView line) {
    Text cut(line.substr(0, kLongestLine));
    // A surrogate pair is never cut in half.
    if (cut.size() < line.size() && !cut.empty() && cut.back() >= 0xD800 && cut.back() <= 0xDBFF) {
        cut.pop_back();
    }
    Text text;
    text.reserve(cut.size());
    for (char16_t unit : cut) {
        if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F)) {
            static constexpr char16_t kHex[] = u"0123456789abcdef";
            text += u"\\x";
            text += kHex[unit >> 4];
            text += kHex[unit & 0xF];
        } else {
            text += unit;
        }
    }
    if (cut.size() < line.size()) text += u'\u2026';
    return toUtf8(text);
}

}  // namespace

QtLog::QtLog(const char* programName) : programName_(programName) {
    openlog(programName_, LOG_PID, LOG_USER);
}

QtLog::~QtLog() { closelog(); }

void QtLog::log(TextView line) {
    const std::string text = printable(line);
    std::fprintf(stderr, "%s: %s\n", programName_, text.c_str());
    syslog(LOG_INFO, "%s", text.c_str());
}

}  // namespace vp
