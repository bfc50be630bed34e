#include "platform/qt/base/QtLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>

namespace vp {
namespace {

// Runs the block with standard error sent to a file and answers what was written.
template <typename Block>
QByteArray standardErrorOf(Block block) {
    QTemporaryFile capture;
    if (!capture.open()) return "capture failed";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    block();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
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
    const Text longValue = Text(1999, u'5') + u"\U0001F4DE" + Text(10, u'6');
    const QByteArray written = standardErrorOf([&] {
        log.log(u"\x1b]0;owned\x07\x1b[2J\t\x7f\u009b end");
        log.log(longValue);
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

QStringList recordedMessages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    recordedMessages << message;
}

TEST(QtLog, GivesQtsMessagesBackToTheHandlerBeforeItWhenItGoesAway) {
    recordedMessages.clear();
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

}  // namespace
}  // namespace vp
