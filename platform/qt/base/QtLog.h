#pragma once

#include <QtGlobal>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/Log.h"

namespace vp {

// One line to standard error and one to the system log, under the program's name. While it lives,
// Qt's own messages (qWarning and the rest, after Qt's category filtering) are written through it
// in the same form; the handler it replaced comes back when it goes away, so logs are made and
// destroyed in nested order.
class QtLog : public Log {
public:
    explicit QtLog(const char* programName);
    ~QtLog() override;
    QtLog(const QtLog&) = delete;
    QtLog& operator=(const QtLog&) = delete;
    void log(TextView line) override;

    // The line as it is logged: control characters written as \xNN, cut at 2,000 characters
    // ending "…"; UTF-8. For anything else that writes outside text to a terminal.
    static std::string printable(TextView line);

private:
    static void logQtMessage(QtMsgType type, const QMessageLogContext& context,
                             const QString& message);
    void write(TextView line, int priority);
    bool systemLogMayExist();

    const char* programName_;
    QtLog* previousLog_;
    QtMessageHandler previousHandler_;
    // The steady clock's count after which a missing system log is looked for again; -1 once
    // it was found.
    std::atomic<std::int64_t> systemLogCheckAfter_{0};
};

}  // namespace vp
