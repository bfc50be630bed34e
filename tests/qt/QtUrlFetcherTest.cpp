/*
 * Runs QtUrlFetcher against servers on the loopback interface and checks what its completion gets:
 * the body of a successful answer, or nothing. A server is built with replies keyed by path, a
 * fetch is started, and the event loop is turned until the completion has run, either in awaited()
 * or by polling a Watched record. The server's log of requests and its count of connections closed
 * while it held a reply then show what the fetcher did on the wire. Tests of time-outs build their
 * own fetcher with a connect bound and a total bound, one short and the other long when only one
 * of them is under test.
 */
#include "platform/qt/net/QtUrlFetcher.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "tests/qt/support/LoopbackHttpServer.h"

namespace vp {
namespace {

using Reply = LoopbackHttpServer::Reply;
using Paths = std::vector<std::string>;
using namespace std::chrono_literals;

// The bound is inclusive: a body of exactly this size is still given, one byte more gives nothing.
constexpr std::size_t kCap = QtUrlFetcher::kMaxBodySize;

// The answer to one fetch, waiting for it in the event loop (bounded, so a lost answer fails the
// test instead of hanging it).
std::optional<std::string> awaited(UrlFetcher& fetcher, const std::string& url) {
    // The outer optional says whether the completion ran, the inner one whether it got a body.
    // With a single optional, an answer of nothing would look the same as no answer.
    std::optional<std::optional<std::string>> answer;
    QEventLoop loop;
    fetcher.fetch(url, [&](std::optional<std::string> body) {
        answer = std::move(body);
        loop.quit();
    });
    // The loop is the timer's context object, so the shot is dropped when the loop goes out of
    // scope and does not outlive a quick answer.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A quit() before exec() has no effect. If the completion had already run inside fetch(),
    // entering the loop would wait out the whole 30 s, hence the check.
    if (!answer) loop.exec();
    EXPECT_TRUE(answer.has_value()) << "no answer to " << url;
    // A lost answer and an answer of nothing both come back as nullopt here; the expectation above
    // is what tells them apart.
    return answer.value_or(std::nullopt);
}

// GoogleTest builds a new fixture for each test, so fetcher_ starts without connections or
// time-outs left over from another test. It has the default bounds; tests that need other ones
// make their own fetcher.
class QtUrlFetcherTest : public testing::Test {
protected:
    // A proxy set for the machine must not stand between the fetcher and the loopback server.
    static void SetUpTestSuite() {
        ::setenv("no_proxy", "127.0.0.1", 1);
        // This setting is process-wide and serves the network access managers that have no proxy
        // of their own, so it is made before the first fixture, and its fetcher, is built.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    QtUrlFetcher fetcher_;
};

TEST_F(QtUrlFetcherTest, OnlyASuccessfulAnswerGivesItsBody) {
    struct Case {
        int status;
        std::string body;
        std::optional<std::string> expected;
    };
    // An empty body of a successful answer is still a body: 204 expects an empty string, not
    // nullopt. A 302 without a Location leaves nowhere to go, so it counts as a failure and its
    // text is not given.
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
        // The status doubles as the path, so the 404 case is served at "/404". Two cases with the
        // same status would overwrite each other.
        replies["/" + std::to_string(c.status)] = Reply::withStatus(c.status, c.body);
    }
    LoopbackHttpServer server(replies);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(awaited(fetcher_, server.url("/" + std::to_string(c.status))), c.expected);
    }
}

TEST_F(QtUrlFetcherTest, BodyIsGivenByteForByte) {
    // Three rounds of all 256 byte values make 768 bytes, with NULs, line ends and sequences that
    // are not UTF-8. A detour through a C string would cut the body at its first byte, and one
    // through text would alter it.
    std::string body;
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int byte = 0; byte < 256; ++byte) body.push_back(static_cast<char>(byte));
    }
    LoopbackHttpServer server({{"/nums.json", Reply::ok(body)}});

    EXPECT_EQ(awaited(fetcher_, server.url("/nums.json")), body);
    // One entry also shows that the fetch was made once, with no second request.
    EXPECT_EQ(server.requestedPaths(), Paths{"/nums.json"});
}

// The value of a header in a request head, when it is there once.
std::optional<std::string> headerIn(const std::string& head, const std::string& name) {
    std::optional<std::string> value;
    // The search starts at the end of the request line, so a colon in the requested URL cannot be
    // taken for a header.
    std::size_t lineStart = head.find("\r\n");
    while (lineStart != std::string::npos) {
        lineStart += 2;
        // On a last line without a line end this is npos: substr then takes the rest of the head,
        // and the loop ends.
        const std::size_t lineEnd = head.find("\r\n", lineStart);
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        const std::size_t colon = line.find(':');
        // Header names are compared without regard to case. The colon must stand right after the
        // name, so "Accept" does not match "Accept-Encoding: identity", whose colon is at 15 and
        // not at 6.
        if (colon == name.size() && ::strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
            // A header sent twice reads like a missing one, so a test that expects a value fails
            // on duplicates too.
            if (value) return std::nullopt;
            value = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        lineStart = lineEnd;
    }
    return value;
}

TEST_F(QtUrlFetcherTest, TheRequestAsksForNoCompressionAndSaysNothingOfTheUser) {
    LoopbackHttpServer server({{"/nums.json", Reply::ok("{}")}});

    EXPECT_EQ(awaited(fetcher_, server.url("/nums.json")), "{}");

    const std::vector<std::string> heads = server.requestHeads();
    // Fatal, because front() below needs at least one head.
    ASSERT_EQ(heads.size(), 1u);
    const std::string& head = heads.front();
    EXPECT_EQ(head.substr(0, head.find("\r\n")), "GET /nums.json HTTP/1.1");
    // QNAM asks for compression and inflates the answer by itself unless the request sets this
    // header. Setting it keeps the received bytes and the given bytes the same.
    EXPECT_EQ(headerIn(head, "Accept-Encoding"), "identity") << head;
    EXPECT_EQ(headerIn(head, "User-Agent"), std::string("Vantopad/") + build::kVersion) << head;
    // Without a value of its own, QNAM would send the language of the system's locale, which tells
    // something of the user.
    EXPECT_EQ(headerIn(head, "Accept-Language"), "*") << head;
    EXPECT_EQ(headerIn(head, "Cookie"), std::nullopt) << head;
}

TEST_F(QtUrlFetcherTest, AGzipEncodedBodyIsGivenAsItCameAndNotInflated) {
    // gzip of "inflated".
    const std::string gzipped(
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xcb\xcc\x4b\xcb\x49\x2c"
        "\x49\x4d\x01\x00\x03\x4f\x57\x71\x08\x00\x00\x00",
        28);
    const Reply reply = Reply::ok(gzipped).withHeader("Content-Encoding", "gzip");
    // The second path serves the same bytes without a length, so both ways of finding the end of
    // the body are covered.
    LoopbackHttpServer server({{"/gzip", reply}, {"/gzip-unannounced", reply.withoutLength()}});

    EXPECT_EQ(awaited(fetcher_, server.url("/gzip")), gzipped);
    EXPECT_EQ(awaited(fetcher_, server.url("/gzip-unannounced")), gzipped);
}

TEST_F(QtUrlFetcherTest, BodyOverTheCapGivesNothing) {
    struct Case {
        std::size_t size;
        bool announceLength;
        bool given;
    };
    // With a length announced, the fetcher can refuse before the body comes in; without one, it
    // can only find out by counting what arrives. Both ways must draw the line at the same byte.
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
        if (body) {
            // Comparing sizes is enough here, and a mismatch prints two numbers instead of whole
            // bodies.
            EXPECT_EQ(body->size(), c.size);
        }
    }
}

TEST_F(QtUrlFetcherTest, RedirectsAreFollowedOnlyToHttpAndOnlyAFewTimes) {
    // One target serves all cases, so its log of requests grows from case to case, while each case
    // gets a new redirector with an empty log.
    LoopbackHttpServer target({{"/target", Reply::ok("arrived")}});
    struct Case {
        std::string location;
        std::optional<std::string> expected;
        Paths redirectorPaths;
        Paths targetPaths;
    };
    // The first request plus kMaxRedirects followed redirects: with a limit of 3, "/moved" would
    // be asked for four times, and the fourth redirect would not be followed.
    const Paths loop(QtUrlFetcher::kMaxRedirects + 1, "/moved");
    // The first case has a relative Location, which is resolved against the redirector; the second
    // leads to another port. For file: and ftp: the redirector sees its one request and nothing
    // goes further.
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
        LoopbackHttpServer redirector(
            {{"/moved", Reply::redirectTo(c.location)}, {"/here", Reply::ok("here")}});
        const Paths targetPathsBefore = target.requestedPaths();

        EXPECT_EQ(awaited(fetcher_, redirector.url("/moved")), c.expected);

        EXPECT_EQ(redirector.requestedPaths(), c.redirectorPaths);
        const Paths targetPathsAfter = target.requestedPaths();
        // Only the entries added during this case count. The second case leaves one "/target" in
        // the log, so for the third the tail starts at index 1 and has to be empty.
        EXPECT_EQ(
            Paths(targetPathsAfter.begin() + targetPathsBefore.size(), targetPathsAfter.end()),
            c.targetPaths);
    }
}

TEST_F(QtUrlFetcherTest, OnlyHttpUrlsAreFetched) {
    LoopbackHttpServer server({{"/ok", Reply::ok("OK")}});
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(server.port());
    // Where a host is needed, the live server's address is used, so a refusal cannot be put down
    // to a dead port. The last URL has a NUL after a valid one: read as a C string it would end at
    // "/ok" and be fetched.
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
    // Nothing has reached the server, so the refusals were made before any request was sent.
    EXPECT_EQ(server.requestedPaths(), Paths{});

    // The case of the scheme does not count. This fetch also proves that the server was answering,
    // which gives the empty log above its meaning.
    EXPECT_EQ(awaited(fetcher_, "HTTP://" + hostAndPort + "/ok"), "OK");
    EXPECT_EQ(server.requestedPaths(), Paths{"/ok"});
}

TEST_F(QtUrlFetcherTest, RefusedConnectionGivesNothing) {
    // The failure has to come from the connect itself; no status is ever received.
    const LoopbackHttpServer refusing({}, LoopbackHttpServer::Connections::Refused);

    EXPECT_EQ(awaited(fetcher_, refusing.url("/nums.json")), std::nullopt);
}

TEST_F(QtUrlFetcherTest, ServerThatNeverAnswersGivesNothingAfterTheTimeOut) {
    LoopbackHttpServer server({{"/call.html", Reply::ok("OK").delayedBy(1h)}});
    // The first bound is for connecting, the second for the whole fetch. The reply is due in an
    // hour, so only the 300 ms total can end this one.
    QtUrlFetcher impatient(100ms, 300ms);

    EXPECT_EQ(awaited(impatient, server.url("/call.html")), std::nullopt);
    // The logged request shows that the connection was made and the request sent, so it was not
    // the connect bound that ended the fetch.
    EXPECT_EQ(server.requestedPaths(), Paths{"/call.html"});
}

// A port on 127.0.0.1 whose listener's queue is full: a connection to it is never accepted, the
// kernel drops its handshake, and a connect waits until the client gives up.
class FullListener {
public:
    FullListener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed, so the port is 0 and bind() picks a free one, which getsockname() reads back
        // below.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // On failure port_ stays 0; hangs() then says false and the test is skipped.
            return;
        }
        port_ = ntohs(address.sin_port);
        // A queue of length 0 holds one connection; these fill it.
        for (int& filler : fillers_) {
            // Non-blocking, as a blocking connect to a full queue would hang the constructor. The
            // results are ignored: a handshake still in progress is expected here.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~FullListener() {
        // After an early return the fillers are still -1, and a failed socket() gives -1 too,
        // hence the check.
        for (int fd : fillers_) {
            if (fd >= 0) ::close(fd);
        }
        if (listener_ >= 0) ::close(listener_);
    }
    // Two objects with the same descriptors would close them twice.
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    std::uint16_t port() const { return port_; }
    // Whether a connect to it really hangs here (a kernel that accepts anyway makes the case moot).
    bool hangs() const {
        if (port_ == 0) return false;
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port_);
        ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // A handshake on the loopback interface takes far less than 200 ms, so one still open
        // after that is taken to hang.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        int error = 0;
        socklen_t length = sizeof error;
        sockaddr_in peer{};
        socklen_t peerLength = sizeof peer;
        // A socket has a peer name only once it is connected, so success here means that the
        // kernel accepted after all.
        const bool connected =
            ::getpeername(probe, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0;
        ::getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &length);
        ::close(probe);
        // A completed connect has a peer, a refused one leaves an error in SO_ERROR, and one still
        // waiting has neither. Only the last counts as hanging.
        return !connected && error == 0;
    }

private:
    int listener_ = -1;
    int fillers_[2] = {-1, -1};
    std::uint16_t port_ = 0;
};

TEST_F(QtUrlFetcherTest, AConnectionThatIsNeverAcceptedGivesNothingAfterTheConnectTimeOut) {
    const FullListener full;
    if (!full.hangs()) GTEST_SKIP() << "this kernel completes connections to a full listener";
    // Without the connect bound this would wait for the total, an hour.
    QtUrlFetcher impatient(200ms, 1h);

    // If the connect bound did not work, awaited() would give up after its 30 s and fail the test.
    EXPECT_EQ(awaited(impatient, "http://127.0.0.1:" + std::to_string(full.port()) + "/nums.json"),
              std::nullopt);
}

TEST_F(QtUrlFetcherTest, ATlsHandshakeThatNeverEndsGivesNothingAfterTheConnectTimeOut) {
    LoopbackHttpServer silent({}, LoopbackHttpServer::Connections::Silent);
    // Held by pointer so that the test can destroy the fetcher early and then watch the server for
    // the close.
    auto impatient = std::make_unique<QtUrlFetcher>(200ms, 1h);

    EXPECT_EQ(
        awaited(*impatient, "https://127.0.0.1:" + std::to_string(silent.port()) + "/nums.json"),
        std::nullopt);
    // QNAM keeps the abandoned handshake's socket in its connection cache (for two minutes); the
    // fetcher's end closes it.
    impatient.reset();
    // The 20 s limit is well below the cache's two minutes, so the cache's own expiry cannot pass
    // for the fetcher's clean-up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.closedWhileHeld() == 1; }, 20000));
}

TEST_F(QtUrlFetcherTest, TheConnectTimeOutEndsOnceTheRequestIsSent) {
    // The first reply starts after 500 ms, five times the connect bound. A connect timer still
    // running after the request was sent would cut it off.
    LoopbackHttpServer server({{"/delayed", Reply::ok("late").delayedBy(500ms)},
                               {"/dripped", Reply::ok("slow").dripFed(20ms)}});
    QtUrlFetcher quickToConnect(100ms, 1h);

    EXPECT_EQ(awaited(quickToConnect, server.url("/delayed")), "late");
    EXPECT_EQ(awaited(quickToConnect, server.url("/dripped")), "slow");
}

TEST_F(QtUrlFetcherTest, TheTotalTimeOutEndsATransferThatKeepsGoing) {
    struct Case {
        const char* name;
        Reply reply;
    };
    const std::vector<Case> cases = {
        {"drip-feeds", Reply::ok(std::string(1000, 'x')).dripFed(20ms)},
        {"holds", Reply::ok("OK").heldUntilReleased()},
    };
    // Without the total bound these would take 20 s and for ever.
    QtUrlFetcher patientToConnect(1h, 300ms);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server({{"/nums.json", c.reply}});

        EXPECT_EQ(awaited(patientToConnect, server.url("/nums.json")), std::nullopt);
        EXPECT_EQ(server.requestedPaths(), Paths{"/nums.json"});
        if (c.reply.held) {
            // Giving nothing is not enough: the connection must be closed too. The server would
            // hold this reply for ever, so the close has to come from the fetcher.
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedWhileHeld() == 1; }, 5000));
        }
    }
}

// What a fetch's completion saw, and how busy the event loop was while the fetch went on.
struct Watched {
    bool answered = false;
    bool onMainThread = false;
    std::optional<std::string> body;
    // Copied at the moment of the answer, so later turns of the loop do not count.
    int ticksBeforeAnswer = 0;
};

// Starts a fetch with a 5 ms timer counting the event loop's turns until the answer.
class TickCounter {
public:
    TickCounter() {
        timer_.setInterval(5);
        // The timer and the completions both run on the main thread, so ticks needs no lock.
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++ticks; });
        timer_.start();
    }
    // Makes a completion to pass to fetch(). It keeps this counter and the record by reference, so
    // both must live until it has run or the fetch is dropped. One counter can serve several
    // fetches, each with its own record.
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

TEST_F(QtUrlFetcherTest, TheEventLoopRunsWhileAFetchHangsAndTheAnswerComesOnTheMainThread) {
    LoopbackHttpServer server({{"/nums.json", Reply::ok("late").heldUntilReleased()}});
    TickCounter counter;
    Watched watched;

    fetcher_.fetch(server.url("/nums.json"), counter.completionFor(watched));

    // Waits for both: a held reply proves that the fetch is under way, and 20 ticks of 5 ms are at
    // least about 100 ms of a running loop. A fetcher that blocked this thread would stop the
    // ticks.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return server.holding() && counter.ticks >= 20; }, kWaitLimitMs));
    EXPECT_FALSE(watched.answered);
    server.releaseHeld();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.answered; }, kWaitLimitMs));
    EXPECT_EQ(watched.body, "late");
    EXPECT_TRUE(watched.onMainThread);
    // The reply was released only after the 20th tick, so an answer with fewer ticks cannot have
    // come from it.
    EXPECT_GE(watched.ticksBeforeAnswer, 20);
}

TEST_F(QtUrlFetcherTest, TheCompletionNeverRunsInsideFetchEvenWhenTheUrlIsRefusedAtOnce) {
    Watched watched;
    TickCounter counter;
    fetcher_.fetch("not a url", counter.completionFor(watched));
    // Checked before the event loop gets a turn. Even a URL refused without network traffic must
    // have its answer queued, so that a caller can finish its own set-up after fetch() returns.
    EXPECT_FALSE(watched.answered);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.answered; }, kWaitLimitMs));
    EXPECT_EQ(watched.body, std::nullopt);
    EXPECT_TRUE(watched.onMainThread);
}

TEST_F(QtUrlFetcherTest, HostileServersGiveNothingWhileTheEventLoopKeepsRunning) {
    struct Case {
        const char* name;
        Reply reply;
        bool hangs;  // the answer takes until the time-out
    };
    // The drip-fed body would take 50 s (1000 bytes at 50 ms), far beyond the 600 ms total. The
    // huge ones are 1 GiB (1 << 30 bytes) and must be given up without waiting for a time-out.
    const std::vector<Case> cases = {
        {"accepts and never answers", Reply::ok("OK").heldUntilReleased(), true},
        {"drip-feeds", Reply::ok(std::string(1000, 'x')).dripFed(50ms), true},
        {"huge body announced", Reply::huge(std::size_t(1) << 30), false},
        {"huge body unannounced", Reply::huge(std::size_t(1) << 30).withoutLength(), false},
    };
    QtUrlFetcher impatient(200ms, 600ms);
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
            // 600 ms have room for about 120 ticks of 5 ms; asking for 10 leaves slack for a busy
            // machine. The other cases may end too soon for a count.
            EXPECT_GE(watched.ticksBeforeAnswer, 10);
        }
    }
}

TEST_F(QtUrlFetcherTest, AHangingTransferHoldsUpNoOther) {
    LoopbackHttpServer hanging({{"/nums.json", Reply::ok("late").heldUntilReleased()}});
    LoopbackHttpServer quick({{"/call.html", Reply::ok("OK")}});
    TickCounter counter;
    Watched slow;
    Watched fast;

    fetcher_.fetch(hanging.url("/nums.json"), counter.completionFor(slow));
    // The second fetch starts only when the first is held by its server, so the two really
    // overlap.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hanging.holding(); }, kWaitLimitMs));
    fetcher_.fetch(quick.url("/call.html"), counter.completionFor(fast));

    EXPECT_TRUE(QTest::qWaitFor([&] { return fast.answered; }, kWaitLimitMs));
    EXPECT_EQ(fast.body, "OK");
    // The later fetch has overtaken the earlier one, which still has to end normally with its own
    // body once released.
    EXPECT_FALSE(slow.answered);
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
              // The predicate covers a finish() that comes before this thread waits, whose
              // notification would otherwise be lost, and wake-ups without cause. The result is
              // false only when the limit passed with finished_ still unset.
              if (!done_.wait_for(lock, std::chrono::milliseconds(kWaitLimitMs),
                                  [this] { return finished_; })) {
                  server.releaseHeld();
              }
          }) {}
    ~Watchdog() { finish(); }
    // Runs twice when a test calls it and the destructor follows; the second time the thread is no
    // longer joinable and the join is skipped.
    void finish() {
        {
            // The lock ends with this block, before the join: the thread needs the mutex to wake
            // up, so joining with it held would deadlock.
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
    // Declared last because members are built in this order and the thread uses the mutex, the
    // condition and the flag as soon as it starts.
    std::thread thread_;
};

TEST_F(QtUrlFetcherTest, DestroyingTheFetcherEndsAHangingTransferAtOnceAndRunsNoCompletion) {
    LoopbackHttpServer server({{"/nums.json", Reply::ok("late").heldUntilReleased()}});
    // A transfer that would otherwise hang for an hour.
    auto fetcher = std::make_unique<QtUrlFetcher>(2s, 1h);
    bool completed = false;
    fetcher->fetch(server.url("/nums.json"), [&](std::optional<std::string>) { completed = true; });
    // Fatal, since destroying a fetcher with no transfer under way would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.holding(); }, kWaitLimitMs));

    Watchdog watchdog(server);
    fetcher.reset();
    // Stops the watchdog before the wait below, so it cannot release the reply during that wait
    // and cause the close itself.
    watchdog.finish();

    // The server still holds the reply (nothing released it), so the close came from the fetcher.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedWhileHeld() == 1; }, kWaitLimitMs));
    // Gives a completion that was wrongly left in the queue the chance to run and be noticed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(completed);
}

TEST_F(QtUrlFetcherTest, AnAnswerNotYetDeliveredIsDroppedWithTheFetcher) {
    LoopbackHttpServer server({{"/call.html", Reply::ok("OK").delayedBy(200ms)}});
    auto fetcher = std::make_unique<QtUrlFetcher>();
    bool completed = false;
    fetcher->fetch(server.url("/call.html"), [&](std::optional<std::string>) { completed = true; });
    // The fetch must have reached the server before this thread goes to sleep: the reply follows
    // after 200 ms, so it is in about 300 ms before the fetcher is destroyed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestedPaths().empty(); }, kWaitLimitMs));
    // The answer comes in on QNAM's thread while this thread, and so the event loop, does not run.
    std::this_thread::sleep_for(500ms);
    fetcher.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(completed);
    EXPECT_EQ(server.requestedPaths(), Paths{"/call.html"});
}

// The number of threads of this process.
int threadCount() {
    int count = 0;
    // Linux lists each thread of the process as a folder here; names with a leading dot are "."
    // and "..". Where the folder cannot be opened the count is 0.
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks)) count += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return count;
}

TEST_F(QtUrlFetcherTest, NothingIsSetUpBeforeTheFirstFetch) {
    const int before = threadCount();
    auto fetcher = std::make_unique<QtUrlFetcher>();
    // Counted before the server is built, so that only the fetcher's constructor lies between the
    // two counts.
    EXPECT_EQ(threadCount(), before);
    LoopbackHttpServer server({{"/ok", Reply::ok("OK")}});
    EXPECT_EQ(awaited(*fetcher, server.url("/ok")), "OK");
    EXPECT_GT(threadCount(), before);
}

}  // namespace
}  // namespace vp
