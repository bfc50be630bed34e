#include "platform/qt/base/QtLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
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

}  // namespace
}  // namespace vp
