#include "platform/qt/CurlUrlFetcher.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/qt/support/LoopbackHttpServer.h"

namespace vp {
namespace {

using Reply = LoopbackHttpServer::Reply;
using Paths = std::vector<std::string>;
using namespace std::chrono_literals;

constexpr std::size_t kCap = CurlUrlFetcher::kMaxBodySize;

// A port bound on 127.0.0.1 that nobody listens on, held for the test so no one else takes it:
// a connection to it is refused at once.
class UnlistenedPort {
public:
    UnlistenedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ >= 0 &&
            ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~UnlistenedPort() {
        if (socket_ >= 0) ::close(socket_);
    }
    UnlistenedPort(const UnlistenedPort&) = delete;
    UnlistenedPort& operator=(const UnlistenedPort&) = delete;

    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// The answer to one fetch, waiting for it in the event loop (bounded, so a lost answer fails the
// test instead of hanging it).
std::optional<std::string> awaited(UrlFetcher& fetcher, const std::string& url) {
    std::optional<std::optional<std::string>> answer;
    QEventLoop loop;
    fetcher.fetch(url, [&](std::optional<std::string> body) {
        answer = std::move(body);
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!answer) loop.exec();
    EXPECT_TRUE(answer.has_value()) << "no answer to " << url;
    return answer.value_or(std::nullopt);
}

class CurlUrlFetcherTest : public testing::Test {
protected:
    // A proxy set for the machine must not stand between the fetcher and the loopback server.
    static void SetUpTestSuite() { ::setenv("no_proxy", "127.0.0.1", 1); }

    CurlUrlFetcher fetcher_;
};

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

TEST_F(CurlUrlFetcherTest, BodyIsGivenByteForByte) {
    std::string body;
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int byte = 0; byte < 256; ++byte) body.push_back(static_cast<char>(byte));
    }
    LoopbackHttpServer server({{"/nums.json", Reply::ok(body)}});

    EXPECT_EQ(awaited(fetcher_, server.url("/nums.json")), body);
    EXPECT_EQ(server.requestedPaths(), Paths{"/nums.json"});
}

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
    const Paths loop(CurlUrlFetcher::kMaxRedirects + 1, "/moved");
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
        EXPECT_EQ(
            Paths(targetPathsAfter.begin() + targetPathsBefore.size(), targetPathsAfter.end()),
            c.targetPaths);
    }
}

TEST_F(CurlUrlFetcherTest, OnlyHttpUrlsAreFetched) {
    LoopbackHttpServer server({{"/ok", Reply::ok("OK")}});
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(server.port());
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

    EXPECT_EQ(awaited(fetcher_, "HTTP://" + hostAndPort + "/ok"), "OK");
    EXPECT_EQ(server.requestedPaths(), Paths{"/ok"});
}

TEST_F(CurlUrlFetcherTest, RefusedConnectionGivesNothing) {
    const UnlistenedPort unlistened;
    ASSERT_NE(unlistened.port(), 0);

    EXPECT_EQ(
        awaited(fetcher_, "http://127.0.0.1:" + std::to_string(unlistened.port()) + "/nums.json"),
        std::nullopt);
}

TEST_F(CurlUrlFetcherTest, ServerThatNeverAnswersGivesNothingAfterTheTimeOut) {
    LoopbackHttpServer server({{"/call.html", Reply::ok("OK").delayedBy(1h)}});
    CurlUrlFetcher impatient(100ms, 300ms);

    EXPECT_EQ(awaited(impatient, server.url("/call.html")), std::nullopt);
    EXPECT_EQ(server.requestedPaths(), Paths{"/call.html"});
}

}  // namespace
}  // namespace vp
