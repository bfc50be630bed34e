/*
 * Checks when QtPlatform lets a fetch go out, depending on whether a main window was set and has
 * been painted. The fixture runs a loopback server and a platform, and its fetch() records the
 * completion in an Answer. The tests then run the event loop until that Answer arrives.
 */
#include "platform/qt/QtPlatform.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include <optional>
#include <string>

#include "BuildSettings.h"
#include "platform/qt/ui/QtWindow.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestDesktop.h"

namespace vp {
namespace {

// The flag is separate from the body because a completion can also deliver no body.
struct Answer {
    bool arrived = false;
    std::optional<std::string> body;
};

class QtPlatformTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the platform goes before the log it was given and
    // before the server.
    TestDesktop desktop;
    LoopbackHttpServer server{{{"/nums.json", LoopbackHttpServer::Reply::ok("{}")}}};
    QtLog log{"vantopad-test"};
    QtPlatform qtPlatform{log, fromUtf8(build::kVersion)};

    // The completion writes through a reference, so the Answer has to outlive the request.
    void fetch(Answer& answer) {
        qtPlatform.platform().fetcher.fetch(server.url("/nums.json"),
                                            [&answer](std::optional<std::string> body) {
                                                answer.arrived = true;
                                                answer.body = std::move(body);
                                            });
    }
};

TEST_F(QtPlatformTest, FetchesAskedForBeforeTheWindowIsPaintedGoOutOnceItIs) {
    QMainWindow widget;
    widget.resize(200, 100);
    QtWindow window(&widget);
    qtPlatform.setMainWindow(&window);

    Answer early;
    fetch(early);
    // Running the event loop gives a fetch sent too early time to reach the server and be noticed.
    QTest::qWait(300);
    EXPECT_TRUE(server.requestedPaths().empty()) << "fetched before the first paint";
    EXPECT_FALSE(early.arrived);

    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_TRUE(QTest::qWaitFor([&] { return early.arrived; }, 10000));
    EXPECT_EQ(early.body, std::optional<std::string>("{}"));

    Answer later;
    fetch(later);
    EXPECT_FALSE(later.arrived) << "a completion never runs inside fetch()";
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.arrived; }, 10000));
    EXPECT_EQ(server.requestedPaths(), (std::vector<std::string>{"/nums.json", "/nums.json"}));
}

TEST_F(QtPlatformTest, AWindowThatIsNeverPaintedDoesNotHoldFetchesBackForEver) {
    // Never shown, so no paint can release the fetch and it has to go out some other way within
    // ten seconds.
    QMainWindow widget;
    QtWindow window(&widget);
    qtPlatform.setMainWindow(&window);
    Answer answer;
    fetch(answer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.arrived; }, 10000));
    EXPECT_EQ(answer.body, std::optional<std::string>("{}"));
}

TEST_F(QtPlatformTest, WithoutAMainWindowFetchesGoOutAtOnce) {
    Answer answer;
    fetch(answer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.arrived; }, 1500));
}

}  // namespace
}  // namespace vp
