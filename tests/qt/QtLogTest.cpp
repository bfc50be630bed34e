#include "platform/qt/QtLog.h"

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
    EXPECT_EQ(written, "vantopad: countryCode = US\nvantopad: two lines \xc3\xa9\nvantopad: \n");
}

}  // namespace
}  // namespace vp
