// Vantopad and VPDialer as two processes sharing the suite: a call in either is the other's
// redial.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt/storage/QtPreferences.h"

namespace vp {
namespace {

// GoogleTest makes a new fixture object for each test, and with it an empty folder, so no number
// is left over from another test.
class SharedSuite : public testing::Test {
protected:
    // Runs one action in a process of its own and answers the URLs it opened.
    QString run(const QStringList& arguments) {
        QProcess process;
        process.start(VP_TEST_HELPER_DIR "/controller_probe",
                      QStringList{directory.path()} + arguments);
        // Also false for a probe that could not start, so a missing helper ends here too. The wait
        // after the kill lets the process end before its QProcess is destroyed.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "probe did not finish";
        }
        EXPECT_EQ(process.exitCode(), 0);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // Reads the folder given to the probes through a QtPreferences made anew at each call; nullopt
    // while no number is stored.
    std::optional<PreferenceValue> lastNumber() {
        return QtPreferences(directory.path())
            .suiteNamed("com.vantopadDefaults")
            ->objectForKey("lastNumber");
    }

    QTemporaryDir directory;
};

TEST_F(SharedSuite, ACallInEitherProgramIsTheOthersRedial) {
    EXPECT_EQ(run({"vantopad", "call", "(555) 123-4567"}), "open: tel:555-123-4567");
    EXPECT_EQ(run({"vpdialer", "redial"}), "open: tel:555-123-4567");

    EXPECT_EQ(run({"vpdialer", "call", "1 (800) 356-9377"}), "open: tel:1800-356-9377");
    EXPECT_EQ(run({"vantopad", "redial"}), "open: tel:1800-356-9377");
    // The stored text keeps the space that the URL drops: 1 800-356-9377 is opened as
    // tel:1800-356-9377.
    EXPECT_EQ(lastNumber(), PreferenceValue(Text(u"1 800-356-9377")));
}

TEST_F(SharedSuite, ASecondCallReplacesTheNumberAndRedialsLeaveIt) {
    run({"vantopad", "call", "555-1234"});
    run({"vantopad", "call", "555-9876"});  // same length, moments later
    EXPECT_EQ(lastNumber(), PreferenceValue(Text(u"555-9876")));
    // A redial that stored an altered number would show in a later redial or in the check after
    // the loop.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(run({"vpdialer", "redial"}), "open: tel:555-9876");
        EXPECT_EQ(run({"vantopad", "redial"}), "open: tel:555-9876");
    }
    EXPECT_EQ(lastNumber(), PreferenceValue(Text(u"555-9876")));
}

TEST_F(SharedSuite, BeforeAnyCallRedialDialsNothing) {
    // Empty output alone could be a crash; run() also expects exit code 0.
    EXPECT_EQ(run({"vpdialer", "redial"}), "");
    EXPECT_EQ(run({"vantopad", "redial"}), "");
    EXPECT_EQ(lastNumber(), std::nullopt);
}

}  // namespace
}  // namespace vp
