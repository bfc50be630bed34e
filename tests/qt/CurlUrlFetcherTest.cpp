/*
 * Runs real HTTP exchanges against loopback servers and checks which answers give a body, and on
 * which terms. Simple cases go through awaited(), which runs a nested event loop until the
 * completion is called. Cases about threads and loop progress start the fetch themselves and read
 * what the completion stored in a Watched, with a TickCounter supplying the count of loop turns.
 * Completions arrive through this thread's event loop, so a test that blocks the thread gets no
 * answer until the loop runs again. Some cases destroy the fetcher with a transfer or an answer
 * outstanding and expect its completion to stay silent.
 */
#include "platform/qt/net/CurlUrlFetcher.h"

#include <dirent.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/qt/support/LoopbackHttpServer.h"

namespace vp {
namespace {

using Reply = LoopbackHttpServer::Reply;
using Paths = std::vector<std::string>;
using namespace std::chrono_literals;

// An inclusive limit: a body of exactly this many bytes is still given, and one byte more gives
// nothing.
constexpr std::size_t kCap = CurlUrlFetcher::kMaxBodySize;

// The answer to one fetch, waiting for it in the event loop (bounded, so a lost answer fails the
// test instead of hanging it).
std::optional<std::string> awaited(UrlFetcher& fetcher, const std::string& url) {
    // Two levels of emptiness: the outer one means no completion has run yet, the inner one that
    // the fetch was answered with nothing.
    std::optional<std::optional<std::string>> answer;
    QEventLoop loop;
    fetcher.fetch(url, [&](std::optional<std::string> body) {
        answer = std::move(body);
        loop.quit();
    });
    // The loop is the timer's context object, so a shot still pending when this function returns
    // is dropped with the loop.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A quit() before exec() would be lost and the loop would then run for the full 30 seconds, so
    // it is entered only while the answer is outstanding.
    if (!answer) loop.exec();
    EXPECT_TRUE(answer.has_value()) << "no answer to " << url;
    // Flattens both levels to one: a lost answer has already failed the expectation above and
    // comes back as nothing.
    return answer.value_or(std::nullopt);
}

class CurlUrlFetcherTest : public testing::Test {
protected:
    // A proxy set for the machine must not stand between the fetcher and the loopback server.
    static void SetUpTestSuite() { ::setenv("no_proxy", "127.0.0.1", 1); }

    // Built anew for each test with the default time limits; tests that need short or very long
    // ones make their own fetcher.
    CurlUrlFetcher fetcher_;
};

// Each status is served under a path made from it, such as "/404". The 204 case expects an empty
// string, which is a successful body and differs from nothing. A 302 that names no target is not a
// success, so its body is withheld.
TEST_F(CurlUrlFetcherTest, OnlyASuccessfulAnswerGivesItsBody) {
    struct Case {
        int status;
        std::string body;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {200, "OK", "OK"},
        {201, "created", "created"},
        {204, "", ""},
        {302, "no Location given", std::nullopt},
        {404, "Not Found", std::nullopt},
        {500, "Internal Server Error", std::nullopt},
    };
    std::map<std::string, Reply> replies;
    for (const Case& c : cases) {
        replies["/" + std::to_string(c.status)] = Reply::withStatus(c.status, c.body);
    }
    LoopbackHttpServer server(replies);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(awaited(fetcher_, server.url("/" + std::to_string(c.status))), c.expected);
    }
}

// The body is 3 x 256 = 768 bytes and begins with a zero byte, so treating it as a C string
// anywhere on the way would leave it empty.
TEST_F(CurlUrlFetcherTest, BodyIsGivenByteForByte) {
    std::string body;
    for (int repeat = 0; repeat < 3; ++repeat) {
        // An int counter is needed here: an 8-bit one could not reach 256 and the loop would not
        // end.
        for (int byte = 0; byte < 256; ++byte) body.push_back(static_cast<char>(byte));
    }
    LoopbackHttpServer server({{"/nums.json", Reply::ok(body)}});

    EXPECT_EQ(awaited(fetcher_, server.url("/nums.json")), body);
    EXPECT_EQ(server.requestedPaths(), Paths{"/nums.json"});
}

// An announced length shows an excess before the body comes, while without one the excess shows
// only as bytes are counted. Both ways must draw the line at the same byte.
TEST_F(CurlUrlFetcherTest, BodyOverTheCapGivesNothing) {
    struct Case {
        std::size_t size;
        bool announceLength;
        bool given;
    };
    const std::vector<Case> cases = {
        {kCap, true, true},
        {kCap, false, true},
        {kCap + 1, true, false},
        {kCap + 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.size << ", length announced " << c.announceLength);
        const Reply big = Reply::ok(std::string(c.size, 'x'));
        LoopbackHttpServer server({{"/big", c.announceLength ? big : big.withoutLength()}});

        const std::optional<std::string> body = awaited(fetcher_, server.url("/big"));

        ASSERT_EQ(body.has_value(), c.given);
        // Comparing the size also catches a body that was cut short and still given.
        if (body) {
            EXPECT_EQ(body->size(), c.size);
        }
    }
}

TEST_F(CurlUrlFetcherTest, RedirectsAreFollowedOnlyToHttpAndOnlyAFewTimes) {
    LoopbackHttpServer target({{"/target", Reply::ok("arrived")}});
    struct Case {
        std::string location;
        std::optional<std::string> expected;
        Paths redirectorPaths;
        Paths targetPaths;
    };
    // The first request plus one for each redirect followed: with a limit of 3, "/moved" would be
    // asked for 4 times before the fetch gives up.
    const Paths loop(CurlUrlFetcher::kMaxRedirects + 1, "/moved");
    // In order: a relative location resolved against the redirecting server, an absolute one
    // leading to another server, two schemes that must not be followed from an HTTP answer, and a
    // page that redirects to itself until the limit is met.
    const std::vector<Case> cases = {
        {"/here", "here", {"/moved", "/here"}, {}},
        {target.url("/target"), "arrived", {"/moved"}, {"/target"}},
        {"file:///etc/passwd", std::nullopt, {"/moved"}, {}},
        {"ftp://127.0.0.1:" + std::to_string(target.port()) + "/target",
         std::nullopt,
         {"/moved"},
         {}},
        {"/moved", std::nullopt, loop, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        // This server is new in each pass, so its list of paths starts empty. The target outlives
        // the loop because the table holds its URL, and its list keeps growing.
        LoopbackHttpServer redirector(
            {{"/moved", Reply::redirectTo(c.location)}, {"/here", Reply::ok("here")}});
        const Paths targetPathsBefore = target.requestedPaths();

        EXPECT_EQ(awaited(fetcher_, redirector.url("/moved")), c.expected);

        EXPECT_EQ(redirector.requestedPaths(), c.redirectorPaths);
        const Paths targetPathsAfter = target.requestedPaths();
        // Only the paths added during this pass are compared. The second case turns an empty list
        // into {"/target"}; the cases after it find that entry already there, skip it and expect
        // an empty rest.
        EXPECT_EQ(
            Paths(targetPathsAfter.begin() + targetPathsBefore.size(), targetPathsAfter.end()),
            c.targetPaths);
    }
}

TEST_F(CurlUrlFetcherTest, OnlyHttpUrlsAreFetched) {
    LoopbackHttpServer server({{"/ok", Reply::ok("OK")}});
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(server.port());
    // The entries with another scheme name the live server, and the one without a scheme would be
    // taken for HTTP by libcurl's default guess. The last entry has a zero byte inside: read as a
    // C string it would end after "/ok" and be fetched.
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "ftp://" + hostAndPort + "/ok",
        "dict://" + hostAndPort + "/ok",
        "telnet://" + hostAndPort,
        hostAndPort + "/ok",
        "",
        "not a url",
        "http://",
        server.url("/ok") + std::string(1, '\0') + "more",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        EXPECT_EQ(awaited(fetcher_, url), std::nullopt);
    }
    EXPECT_EQ(server.requestedPaths(), Paths{});

    // Schemes are case-insensitive, so this one is accepted. It also shows that the server was
    // reachable all along and the refusals above came from the fetcher.
    EXPECT_EQ(awaited(fetcher_, "HTTP://" + hostAndPort + "/ok"), "OK");
    EXPECT_EQ(server.requestedPaths(), Paths{"/ok"});
}

// A connection that fails gives the same empty answer as an error status, so a caller cannot tell
// the two apart.
TEST_F(CurlUrlFetcherTest, RefusedConnectionGivesNothing) {
    const LoopbackHttpServer refusing({}, LoopbackHttpServer::Connections::Refused);

    EXPECT_EQ(awaited(fetcher_, refusing.url("/nums.json")), std::nullopt);
}

TEST_F(CurlUrlFetcherTest, ServerThatNeverAnswersGivesNothingAfterTheTimeOut) {
    LoopbackHttpServer server({{"/call.html", Reply::ok("OK").delayedBy(1h)}});
    // These limits are far below the reply's delay of an hour and the 30 seconds awaited() allows,
    // so the fetcher's own time-out is what ends the wait.
    CurlUrlFetcher impatient(100ms, 300ms);

    EXPECT_EQ(awaited(impatient, server.url("/call.html")), std::nullopt);
    // The request did arrive, so the empty answer was not caused by a failed connection.
    EXPECT_EQ(server.requestedPaths(), Paths{"/call.html"});
}

// What a fetch's completion saw, and how busy the event loop was while the fetch went on.
struct Watched {
    // The other fields have a meaning only once this is true.
    bool answered = false;
    bool onMainThread = false;
    std::optional<std::string> body;
    // Copied when the completion runs, because the counter itself goes on ticking afterwards.
    int ticksBeforeAnswer = 0;
};

// Starts a fetch with a 5 ms timer counting the event loop's turns until the answer.
class TickCounter {
public:
    TickCounter() {
        timer_.setInterval(5);
        // The slot captures this without a context object. That holds because timer_ is a member
        // and takes the connection with it when the counter is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++ticks; });
        timer_.start();
    }
    // The returned completion refers to both this counter and the Watched, so both must stay alive
    // until the answer has come or the fetcher is gone.
    UrlFetcher::Completion completionFor(Watched& watched) {
        return [this, &watched](std::optional<std::string> body) {
            watched.answered = true;
            watched.onMainThread =
                QThread::currentThread() == QCoreApplication::instance()->thread();
            watched.body = std::move(body);
            watched.ticksBeforeAnswer = ticks;
        };
    }
    int ticks = 0;

private:
    QTimer timer_;
};

constexpr int kWaitLimitMs = 20000;  // only ever reached when something is broken

TEST_F(CurlUrlFetcherTest, TheEventLoopRunsWhileAFetchHangsAndTheAnswerComesOnTheMainThread) {
    LoopbackHttpServer server({{"/nums.json", Reply::ok("late").heldUntilReleased()}});
    TickCounter counter;
    Watched watched;

    fetcher_.fetch(server.url("/nums.json"), counter.completionFor(watched));

    // Both conditions are needed: the request has reached the server, and the loop has turned 20
    // times at 5 ms, at least about 100 ms, with no answer possible yet.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return server.holding() && counter.ticks >= 20; }, kWaitLimitMs));
    EXPECT_FALSE(watched.answered);
    server.releaseHeld();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.answered; }, kWaitLimitMs));
    EXPECT_EQ(watched.body, "late");
    EXPECT_TRUE(watched.onMainThread);
    // Follows from the wait above only if the answer came after the release, since the count never
    // goes down.
    EXPECT_GE(watched.ticksBeforeAnswer, 20);
}

TEST_F(CurlUrlFetcherTest, TheCompletionNeverRunsInsideFetchEvenWhenTheUrlIsRefusedAtOnce) {
    Watched watched;
    TickCounter counter;
    fetcher_.fetch("not a url", counter.completionFor(watched));
    // No event loop has run since fetch() was called, so an answer seen here could only have come
    // from inside the call.
    EXPECT_FALSE(watched.answered);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.answered; }, kWaitLimitMs));
    EXPECT_EQ(watched.body, std::nullopt);
    EXPECT_TRUE(watched.onMainThread);
}

TEST_F(CurlUrlFetcherTest, HostileServersGiveNothingWhileTheEventLoopKeepsRunning) {
    struct Case {
        const char* name;
        Reply reply;
        bool hangs;  // the answer takes until the time-out
    };
    // The dripping server keeps sending, so a limit on silence alone would not end that transfer.
    // The huge bodies are 2^30 bytes, and are expected to be given up because of their size and
    // not by waiting.
    const std::vector<Case> cases = {
        {"accepts and never answers", Reply::ok("OK").heldUntilReleased(), true},
        {"drip-feeds", Reply::ok(std::string(1000, 'x')).dripFed(50ms), true},
        {"huge body announced", Reply::huge(std::size_t(1) << 30), false},
        {"huge body unannounced", Reply::huge(std::size_t(1) << 30).withoutLength(), false},
    };
    CurlUrlFetcher impatient(200ms, 600ms);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server({{"/nums.json", c.reply}});
        TickCounter counter;
        Watched watched;

        impatient.fetch(server.url("/nums.json"), counter.completionFor(watched));

        EXPECT_TRUE(QTest::qWaitFor([&] { return watched.answered; }, kWaitLimitMs));
        EXPECT_EQ(watched.body, std::nullopt);
        EXPECT_TRUE(watched.onMainThread);
        if (c.hangs) {
            // A wait of about 600 ms has room for some 120 ticks of 5 ms. Asking for 10 leaves a
            // slow machine plenty of margin while still failing if the loop was blocked.
            EXPECT_GE(watched.ticksBeforeAnswer, 10);
        }
    }
}

TEST_F(CurlUrlFetcherTest, AHangingTransferHoldsUpNoOther) {
    LoopbackHttpServer hanging({{"/nums.json", Reply::ok("late").heldUntilReleased()}});
    LoopbackHttpServer quick({{"/call.html", Reply::ok("OK")}});
    TickCounter counter;
    Watched slow;
    Watched fast;

    fetcher_.fetch(hanging.url("/nums.json"), counter.completionFor(slow));
    // The second fetch must start while the first is certainly in progress, so the test waits
    // until the server holds the first request.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hanging.holding(); }, kWaitLimitMs));
    fetcher_.fetch(quick.url("/call.html"), counter.completionFor(fast));

    EXPECT_TRUE(QTest::qWaitFor([&] { return fast.answered; }, kWaitLimitMs));
    EXPECT_EQ(fast.body, "OK");
    EXPECT_FALSE(slow.answered);
    // Releasing the first reply now shows that its transfer was still alive and had not been
    // dropped in favour of the second.
    hanging.releaseHeld();
    EXPECT_TRUE(QTest::qWaitFor([&] { return slow.answered; }, kWaitLimitMs));
    EXPECT_EQ(slow.body, "late");
}

// Releases the server's held replies if the fetcher's destruction has not returned by the limit,
// so a destructor that waits for the server fails the test instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(LoopbackHttpServer& server)
        : thread_([this, &server] {
              std::unique_lock lock(mutex_);
              // The predicate is tested before sleeping, so a finish() that comes first is not
              // missed. The result is false only when the limit passes with finished_ still unset.
              if (!done_.wait_for(lock, std::chrono::milliseconds(kWaitLimitMs),
                                  [this] { return finished_; })) {
                  server.releaseHeld();
              }
          }) {}
    ~Watchdog() { finish(); }
    // May be called more than once: after the first join the thread is no longer joinable, so the
    // destructor's call just sets the flag again.
    void finish() {
        {
            // Setting the flag under the mutex keeps the change from falling between the thread's
            // test of the flag and its going to sleep, where the notification would be lost.
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last because members are initialised in this order, and the new thread uses the
    // mutex, the condition and the flag at once.
    std::thread thread_;
};

TEST_F(CurlUrlFetcherTest, DestroyingTheFetcherEndsAHangingTransferAtOnceAndRunsNoCompletion) {
    LoopbackHttpServer server({{"/nums.json", Reply::ok("late").heldUntilReleased()}});
    // A transfer that would otherwise hang for an hour.
    auto fetcher = std::make_unique<CurlUrlFetcher>(2s, 1h);
    bool completed = false;
    fetcher->fetch(server.url("/nums.json"), [&](std::optional<std::string>) { completed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.holding(); }, kWaitLimitMs));

    Watchdog watchdog(server);
    fetcher.reset();
    // Ends the watchdog as soon as the destructor has returned, so that it does not release the
    // reply itself.
    watchdog.finish();

    // The server still holds the reply (nothing released it), so the close came from the fetcher.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedWhileHeld() == 1; }, kWaitLimitMs));
    // Gives a completion that had been queued for this thread its chance to run before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(completed);
}

TEST_F(CurlUrlFetcherTest, AnAnswerNotYetDeliveredIsDroppedWithTheFetcher) {
    LoopbackHttpServer server({{"/call.html", Reply::ok("OK")}});
    auto fetcher = std::make_unique<CurlUrlFetcher>();
    bool completed = false;
    fetcher->fetch(server.url("/call.html"), [&](std::optional<std::string>) { completed = true; });
    // The worker answers while this thread, and so the event loop, does not run.
    for (int wait = 0; wait < 200 && server.requestedPaths().empty(); ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    // The loop above shows only that the request arrived. This pause leaves time for the reply to
    // travel back and be queued, and sleeping does not process events.
    std::this_thread::sleep_for(100ms);
    fetcher.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(completed);
    // Shows that the fetch really took place, so the silence is not that of a fetch that never
    // started.
    EXPECT_EQ(server.requestedPaths(), Paths{"/call.html"});
}

// The number of threads of this process.
int threadCount() {
    int count = 0;
    // Linux keeps one entry per thread in this directory. Names starting with a dot are the
    // directory's own links and are not counted; if it cannot be opened the count is 0.
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks)) count += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return count;
}

TEST_F(CurlUrlFetcherTest, NothingIsSetUpBeforeTheFirstFetch) {
    // This count and the next are both taken before the server exists, so threads of the server
    // cannot enter their comparison.
    const int before = threadCount();
    auto fetcher = std::make_unique<CurlUrlFetcher>();
    EXPECT_EQ(threadCount(), before);
    LoopbackHttpServer server({{"/ok", Reply::ok("OK")}});
    EXPECT_EQ(awaited(*fetcher, server.url("/ok")), "OK");
    EXPECT_GT(threadCount(), before);
}

}  // namespace
}  // namespace vp
