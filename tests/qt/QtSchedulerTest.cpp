/*
 * Checks that delayed calls run by due time, not during the call that schedules them, and are
 * dropped with their scheduler.
 */
#include "platform/qt/base/QtScheduler.h"

#include <gtest/gtest.h>

#include <QTest>

namespace vp {
namespace {

TEST(QtScheduler, RunsEachCallOnceInTheOrderOfItsTime) {
    QtScheduler scheduler;
    std::vector<int> ran;
    scheduler.performAfterDelay(0.05, [&] { ran.push_back(2); });
    scheduler.performAfterDelay(0.0, [&] { ran.push_back(1); });
    EXPECT_TRUE(ran.empty());  // never during the call that schedules it
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 5000));
    // Leaves time for a call wrongly run twice to show up.
    QTest::qWait(100);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(QtScheduler, CallsPendingWhenItGoesAwayAreDropped) {
    int ran = 0;
    {
        QtScheduler scheduler;
        scheduler.performAfterDelay(0.01, [&] { ++ran; });
    }
    // Waits well past the 10 ms delay.
    QTest::qWait(100);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace vp
