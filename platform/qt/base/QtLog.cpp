#include "platform/qt/base/QtLog.h"

#include <paths.h>
#include <sys/stat.h>
#include <syslog.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

namespace vp {

namespace {

constexpr std::size_t kLongestLine = 2000;
// How long a missing system log socket is taken as still missing.
constexpr std::chrono::steady_clock::duration kSystemLogRecheck = std::chrono::seconds(10);

// The log Qt's messages go to; they may come from any thread.
std::atomic<QtLog*> qtMessageLog{nullptr};

}  // namespace

// Logged values come from outside (pasted text, the web service): control characters are written
// as \xNN, so a value can neither split the line nor send escape sequences to a terminal, and a
// line is cut at 2,000 characters.
std::string QtLog::printable(TextView line) {
    Text cut(line.substr(0, kLongestLine));
    // A surrogate pair is never cut in half.
    if (cut.size() < line.size() && !cut.empty() && isHighSurrogate(cut.back())) {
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

namespace {

int priorityOf(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return LOG_DEBUG;
        case QtInfoMsg:
            return LOG_INFO;
        case QtWarningMsg:
            return LOG_WARNING;
        case QtCriticalMsg:
            return LOG_ERR;
        case QtFatalMsg:
            return LOG_CRIT;
    }
    return LOG_WARNING;
}

}  // namespace

QtLog::QtLog(const char* programName)
    : programName_(programName),
      previousLog_(qtMessageLog.exchange(this)),
      previousHandler_(qInstallMessageHandler(&QtLog::logQtMessage)) {
    openlog(programName_, LOG_PID | LOG_NDELAY, LOG_USER);
}

QtLog::~QtLog() {
    qInstallMessageHandler(previousHandler_);
    qtMessageLog.store(previousLog_);
    closelog();
    // An outer log keeps writing under its own name.
    if (previousLog_) openlog(previousLog_->programName_, LOG_PID | LOG_NDELAY, LOG_USER);
}

void QtLog::log(TextView line) { write(line, LOG_INFO); }

void QtLog::logQtMessage(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    QtLog* log = qtMessageLog.load();
    if (!log) return;
    // QT_MESSAGE_PATTERN applies; by default it is the category, if any, and the text.
    const QString line = qFormatLogMessage(type, context, message);
    log->write(TextView(reinterpret_cast<const char16_t*>(line.utf16()),
                        static_cast<std::size_t>(line.size())),
               priorityOf(type));
}

void QtLog::write(TextView line, int priority) {
    const std::string text = printable(line);
    std::fprintf(stderr, "%s: %s\n", programName_, text.c_str());
    if (systemLogMayExist()) syslog(priority, "%s", text.c_str());
}

// While it cannot connect, glibc's syslog() opens, connects and closes a socket again on every
// line: where there is no system log (a container, a minimal system) that is three system calls
// a line for nothing. Once the socket was there, every line goes to syslog(), which reconnects
// by itself; while it is missing it is looked for again every kSystemLogRecheck.
bool QtLog::systemLogMayExist() {
    constexpr std::int64_t kFound = -1;
    std::int64_t checkAfter = systemLogCheckAfter_.load(std::memory_order_relaxed);
    if (checkAfter == kFound) return true;
    const std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
    if (now < checkAfter) return false;
    struct stat status {};
    if (::stat(_PATH_LOG, &status) == 0 && S_ISSOCK(status.st_mode)) {
        systemLogCheckAfter_.store(kFound, std::memory_order_relaxed);
        return true;
    }
    systemLogCheckAfter_.store(now + kSystemLogRecheck.count(), std::memory_order_relaxed);
    return false;
}

}  // namespace vp
