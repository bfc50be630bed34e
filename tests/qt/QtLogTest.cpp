/*
 * Checks the form and destination of log lines, both those passed to QtLog directly and those that
 * Qt's message macros produce while a QtLog exists. Most tests swap the standard error descriptor
 * for a temporary file, run a block and compare the captured bytes. The handler test nests two
 * QtLog objects to see which one gets Qt's messages as each is destroyed. The system log test
 * forks, and the child binds a /dev/log socket in its own namespaces and reports back through its
 * exit code.
 */
#include "platform/qt/base/QtLog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <string>

namespace vp {
namespace {

// Runs the block with standard error sent to a file and answers what was written.
template <typename Block>
QByteArray standardErrorOf(Block block) {
    QTemporaryFile capture;
    if (!capture.open()) return "capture failed";
    // Text still buffered from before the block has to reach the real standard error, or it would
    // turn up in the capture.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    block();
    // The flush comes before the descriptor is restored, otherwise text buffered by the block
    // would go to the real standard error.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // A second QFile opened by name reads from the start, whatever offset the writes left on the
    // capture's own handle.
    QFile written(capture.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

TEST(QtLog, WritesOneLinePerCallToStandardError) {
    QtLog log("vantopad");
    const QByteArray written = standardErrorOf([&] {
        log.log(u"countryCode = US");
        log.log(u"two\nlines \u00e9");
        log.log(u"");
    });
    EXPECT_EQ(written,
              "vantopad: countryCode = US\nvantopad: two\\x0alines \xc3\xa9\nvantopad: \n");
}

TEST(QtLog, EscapesControlCharactersAndCutsLongValues) {
    QtLog log("vantopad");
    // The emoji takes two UTF-16 units, so units 2000 and 2001 are its two halves and a plain cut
    // at 2000 would split it. The expected line therefore holds 1999 digits and the ellipsis.
    const Text longValue = Text(1999, u'5') + u"\U0001F4DE" + Text(10, u'6');
    const QByteArray written = standardErrorOf([&] {
        log.log(u"\x1b]0;owned\x07\x1b[2J\t\x7f\u009b end");
        log.log(longValue);
        // Exactly 2000 units is the longest text that is written whole and unmarked.
        log.log(Text(2000, u'7'));
    });
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "vantopad: \\x1b]0;owned\\x07\\x1b[2J\\x09\\x7f\\x9b end");
    // Cut before the emoji rather than through it, and marked as cut.
    EXPECT_EQ(lines[1], "vantopad: " + QByteArray(1999, '5') + "\xe2\x80\xa6");
    EXPECT_EQ(lines[2], "vantopad: " + QByteArray(2000, '7'));
}

TEST(QtLog, WritesQtMessagesInTheSameFormAsItsOwnLines) {
    const Text hostile = u"name\x1b[2J\r\nforged line \u00e9";
    const Text overlong = Text(1999, u'8') + u"\U0001F4DE" + Text(10, u'9');
    for (const Text& text : {hostile, overlong}) {
        SCOPED_TRACE(toUtf8(text.substr(0, 20)));
        const QString message = QString::fromStdU16String(text);
        QtLog log("vantopad");
        // The direct line serves as the expected value, so the escaping and the cut are compared
        // between the two routes rather than spelled out again.
        const QByteArray fromLog = standardErrorOf([&] { log.log(text); });
        EXPECT_EQ(standardErrorOf([&] { qWarning("%s", qUtf8Printable(message)); }), fromLog);
        EXPECT_EQ(standardErrorOf([&] { qCritical("%s", qUtf8Printable(message)); }), fromLog);
    }
}

TEST(QtLog, NamesTheCategoryOfAQtMessageAndLeavesOutDisabledDebugMessages) {
    // Qt's own categories do not debug unless QT_LOGGING_RULES asks them to.
    QLoggingCategory category("qt.vantopad.test");
    QtLog log("vpdialer");
    const QByteArray written = standardErrorOf([&] {
        qCDebug(category, "not wanted");
        qCWarning(category, "a\tb");
    });
    EXPECT_EQ(written, "vpdialer: qt.vantopad.test: a\\x09b\n");
}

// A Qt message handler is a plain function and can capture nothing, so what it receives is kept
// here. The test clears it first, which keeps repeated runs apart.
QStringList recordedMessages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    recordedMessages << message;
}

TEST(QtLog, GivesQtsMessagesBackToTheHandlerBeforeItWhenItGoesAway) {
    recordedMessages.clear();
    // Installed before either QtLog, so this is the handler that outer must put back. The scopes
    // then end inner first, and each message shows who is in charge at that point.
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    {
        QtLog outer("vantopad");
        {
            QtLog inner("vpdialer");
            EXPECT_EQ(standardErrorOf([] { qWarning("inner"); }), "vpdialer: inner\n");
        }
        EXPECT_EQ(standardErrorOf([] { qWarning("outer"); }), "vantopad: outer\n");
    }
    qWarning("after");
    qInstallMessageHandler(before);
    EXPECT_EQ(recordedMessages, QStringList{"after"});
}

// In a child with a /dev of its own (a user and mount namespace) that holds a system log socket:
// every line reaches it, in syslog's form under the program's name. Exit 0 when they did, 77
// when the namespace cannot be made, 1 otherwise.
int logToOwnSystemLog() {
    // If a later call hangs, SIGALRM ends the child, and the parent's WIFEXITED check fails
    // instead of waiting for ever.
    alarm(10);
    // Opened before the tmpfs is mounted, because that mount hides /dev/null.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    // Both ids are read before unshare, since until the maps are written the new namespace reports
    // the overflow ids instead.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 77;
    // Files made in the namespace need an owner that maps outside it.
    const auto writeFile = [](const char* path, const std::string& text) {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        const bool written =
            fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0) ::close(fd);
        return written;
    };
    // The order matters: the kernel lets an unprivileged process write gid_map only after
    // setgroups has been denied.
    if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeFile("/proc/self/setgroups", "deny") ||
        !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return 77;
    }
    // Private propagation keeps the tmpfs mounted next from spreading to other mount namespaces.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
    if (mount("none", "/dev", "tmpfs", 0, nullptr) != 0) return 77;
    const int server = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "/dev/log");
    // The socket is bound before the QtLog is made, so a log that connects on construction finds
    // it too.
    if (server < 0 || bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        return 77;
    }
    QtLog log("vantopad");
    const char* const lines[] = {"countryCode = US", "countryName = United States"};
    for (const char* line : lines) {
        log.log(fromUtf8(line));
        char received[512] = {};
        // Without waiting, the datagram must already be queued when log() returns. Reading one
        // byte less than the zeroed buffer holds keeps the text terminated.
        if (recv(server, received, sizeof received - 1, MSG_DONTWAIT) <= 0) return 1;
        const std::string datagram(received);
        // With process id 1234 the first datagram must contain "vantopad[1234]: countryCode = US";
        // whatever precedes that is not checked.
        if (datagram.find("vantopad[" + std::to_string(getpid()) + "]: " + line) ==
            std::string::npos) {
            return 1;
        }
    }
    return 0;
}

TEST(QtLog, WritesEveryLineToTheSystemLogWhereThereIsOne) {
    // The child gets a copy of the stdio buffers, so pending output is written first to keep it
    // from appearing twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit leaves without running exit handlers or returning into the test runner, which would
    // otherwise carry on in both processes.
    if (child == 0) _exit(logToOwnSystemLog());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user and mount namespace for a /dev/log";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vp
