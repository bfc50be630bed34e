/*
 * Answers HTTP requests on loopback from a table, one connection at a time on one thread. The
 * constructor opens two pipes and the listening socket before it starts that thread; serve then
 * accepts, and answer reads the head, records it, looks up the reply and sends it. A byte in the
 * wake pipe means stop and a byte in the release pipe means held replies may go; neither is read
 * back, so both signals last. The table never changes after construction and needs no lock, while
 * the records tests read are guarded by mutex_.
 */
#include "tests/qt/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

namespace vp {

namespace {

// The waits for a client are bounded by these; every wait also ends when the destructor asks the
// thread to stop.
constexpr std::chrono::milliseconds kRequestTimeout{5000};
// Applies to each blocking send, not to the whole answer. It is in seconds because it fills the
// tv_sec field of a timeval.
constexpr std::chrono::seconds kSendTimeout{5};
// poll takes a negative timeout as no limit, so the wait for a new connection ends only with a
// client or a stop.
constexpr std::chrono::milliseconds kNoTimeout{-1};
// Checked before each read of up to 4096 bytes, so a head may reach 65536 + 4096 = 69632 bytes
// before it is refused.
constexpr std::size_t kMaxRequestHead = 64 * 1024;

std::string reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        // Other codes still make a well-formed status line: 503 gives "HTTP/1.1 503 Status".
        default:
            return "Status";
    }
}

// The target of a request line such as "GET /call.html HTTP/1.1"; empty when malformed.
std::string requestTarget(const std::string& head) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    // For "GET /call.html HTTP/1.1" the spaces are at 3 and 14, so the target is the 10 characters
    // from position 4.
    const std::size_t first = line.find(' ');
    if (first == std::string::npos) return {};
    const std::size_t second = line.find(' ', first + 1);
    if (second == std::string::npos) return {};
    return line.substr(first + 1, second - first - 1);
}

constexpr std::size_t kGeneratedChunk = 64 * 1024;

std::string responseHead(const LoopbackHttpServer::Reply& reply, std::size_t bodySize) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                       reasonPhrase(reply.status) + "\r\nConnection: close\r\n";
    // bodySize comes from the caller because a generated body is not in reply.body.
    if (reply.announceLength) text += "Content-Length: " + std::to_string(bodySize) + "\r\n";
    if (!reply.location.empty()) text += "Location: " + reply.location + "\r\n";
    for (const std::string& line : reply.extraHeaders) text += line + "\r\n";
    return text + "\r\n";
}

// The client may have given up already; a failed send just ends the answer.
bool sendAll(int connection, const char* data, std::size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // would end the whole test process.
        const ssize_t written = ::send(connection, data + sent, size - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        // A send that hits the timeout also ends up here, so a client that stops reading cannot
        // hold the thread for good.
        if (written <= 0) return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

bool sendAll(int connection, const std::string& data) {
    return sendAll(connection, data.data(), data.size());
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("LoopbackHttpServer: ") + what);
}

}  // namespace

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::ok(std::string body) {
    return withStatus(200, std::move(body));
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::withStatus(int status, std::string body) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::redirectTo(std::string location) {
    // The body is empty, so the client is told Content-Length: 0 and need not wait for more.
    Reply reply = withStatus(302, {});
    reply.location = std::move(location);
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::huge(std::size_t size) {
    Reply reply = ok({});
    reply.generatedBodySize = size;
    return reply;
}

// Like the other const modifiers, this changes a copy, so calls can be chained and one reply can
// serve as the base of several.
LoopbackHttpServer::Reply LoopbackHttpServer::Reply::heldUntilReleased() const {
    Reply reply = *this;
    reply.held = true;
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::dripFed(
    std::chrono::milliseconds interval) const {
    Reply reply = *this;
    reply.dripInterval = interval;
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::delayedBy(
    std::chrono::milliseconds wait) const {
    Reply reply = *this;
    reply.delay = wait;
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::withoutLength() const {
    Reply reply = *this;
    reply.announceLength = false;
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::withHeader(const std::string& name,
                                                                const std::string& value) const {
    Reply reply = *this;
    reply.extraHeaders.push_back(name + ": " + value);
    return reply;
}

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Reply> replies,
                                       Connections connections)
    : replies_(std::move(replies)), connections_(connections) {
    int wakePipe[2];
    int releasePipe[2];
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) fail("cannot make a pipe");
    if (::pipe2(releasePipe, O_CLOEXEC) != 0) {
        ::close(wakePipe[0]);
        ::close(wakePipe[1]);
        fail("cannot make a pipe");
    }
    wakeReader_ = wakePipe[0];
    wakeWriter_ = wakePipe[1];
    releaseReader_ = releasePipe[0];
    releaseWriter_ = releasePipe[1];
    // The destructor does not run when the constructor throws, so the failure path has to close
    // the descriptors itself.
    const auto closePipes = [this] {
        for (int fd : {wakeReader_, wakeWriter_, releaseReader_, releaseWriter_}) ::close(fd);
    };

    // Non-blocking, so that a client that gives up between poll and accept cannot stall the thread.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below writes the chosen one back into
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    const bool listens = connections != Connections::Refused;
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (listens && ::listen(listener_, 16) != 0) ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener_ >= 0) ::close(listener_);
        closePipes();
        fail("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since serve uses the descriptors set above. A refusing server has no thread at
    // all.
    if (listens) thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The server thread waits on the pipe besides its sockets, so one byte ends any wait at once.
    const char stop = 's';
    while (::write(wakeWriter_, &stop, 1) < 0 && errno == EINTR) {
    }
    // Joined before anything is closed, because the thread still polls these descriptors until it
    // has seen the stop byte.
    if (thread_.joinable()) thread_.join();
    for (int fd : {listener_, wakeReader_, wakeWriter_, releaseReader_, releaseWriter_}) {
        ::close(fd);
    }
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requestedPaths() const {
    // The copy is made under the lock, so the caller can walk through it while the server thread
    // adds more.
    const std::lock_guard lock(mutex_);
    return requestedPaths_;
}

std::vector<std::string> LoopbackHttpServer::requestHeads() const {
    const std::lock_guard lock(mutex_);
    return requestHeads_;
}

bool LoopbackHttpServer::holding() const {
    const std::lock_guard lock(mutex_);
    return holding_;
}

int LoopbackHttpServer::closedWhileHeld() const {
    const std::lock_guard lock(mutex_);
    return closedWhileHeld_;
}

void LoopbackHttpServer::releaseHeld() {
    // The pipe is never read, so it stays readable: every hold from now on ends at once.
    const char release = 'r';
    while (::write(releaseWriter_, &release, 1) < 0 && errno == EINTR) {
    }
}

void LoopbackHttpServer::serve() {
    while (!stopRequested()) {
        // False here means a stop, or a wait cut short; the loop condition tells them apart.
        if (!waitUntilReadable(listener_, kNoTimeout)) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // The client may be gone by now; the non-blocking accept then fails and the loop waits for
        // the next one.
        if (connection < 0) continue;
        answer(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::answer(int connection) {
    const timeval sendTimeout{kSendTimeout.count(), 0};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);

    // Comes before any read, so the client's bytes are never taken for a request. When released,
    // the connection is closed without an answer.
    if (connections_ == Connections::Silent) {
        hold(connection);
        return;
    }
    std::string head;
    if (!readRequestHead(connection, head)) return;
    const std::string target = requestTarget(head);
    {
        // Recorded before the reply is held, delayed or sent, so a test can see the request while
        // its answer is still pending. The lock ends with this block, as hold takes the same
        // mutex.
        const std::lock_guard lock(mutex_);
        requestedPaths_.push_back(target);
        requestHeads_.push_back(head.substr(0, head.find("\r\n\r\n")));
    }

    // A malformed request line has an empty target and is looked up like any other, normally
    // ending in the 404.
    const auto found = replies_.find(target);
    const Reply reply =
        found != replies_.end() ? found->second : Reply::withStatus(404, "Not Found");
    if (reply.held && !hold(connection)) return;
    // The delay is a wait on the stop pipe, so the destructor does not have to sit it out.
    if (reply.delay.count() > 0 && stopRequestedWithin(reply.delay)) return;
    send(connection, reply);
}

// True once released; false when the server stops or the client closes the connection first.
bool LoopbackHttpServer::hold(int connection) {
    {
        const std::lock_guard lock(mutex_);
        holding_ = true;
    }
    bool released = false;
    bool closedByClient = false;
    for (;;) {
        // Built anew on each round with the client, the stop pipe and the release pipe, in that
        // order.
        pollfd watched[3] = {
            {connection, POLLIN, 0}, {wakeReader_, POLLIN, 0}, {releaseReader_, POLLIN, 0}};
        if (::poll(watched, 3, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Stop is looked at before release, so when both are pending the reply is dropped.
        if ((watched[1].revents & POLLIN) != 0) break;
        if ((watched[2].revents & POLLIN) != 0) {
            released = true;
            break;
        }
        if (watched[0].revents == 0) continue;
        // What the client sends meanwhile is read and thrown away; left unread it would make every
        // poll return at once and hide the close.
        char buffer[4096];
        const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received < 0 && errno == EINTR) continue;
        // Zero is an orderly close and a negative result a broken connection; both count as the
        // client giving up.
        if (received <= 0) {
            closedByClient = true;
            break;
        }
    }
    const std::lock_guard lock(mutex_);
    holding_ = false;
    if (closedByClient) ++closedWhileHeld_;
    return released;
}

void LoopbackHttpServer::send(int connection, const Reply& reply) {
    const std::size_t bodySize =
        reply.generatedBodySize > 0 ? reply.generatedBodySize : reply.body.size();
    const std::string head = responseHead(reply, bodySize);
    if (reply.dripInterval.count() > 0) {
        const std::string text = head + reply.body;
        for (char byte : text) {
            // The wait comes before each byte, head included, so a 100-byte answer at one second
            // apiece takes about 100 seconds.
            if (stopRequestedWithin(reply.dripInterval)) return;
            if (!sendAll(connection, &byte, 1)) return;
        }
        return;
    }
    if (reply.generatedBodySize == 0) {
        sendAll(connection, head + reply.body);
        return;
    }
    if (!sendAll(connection, head)) return;
    const std::string chunk(kGeneratedChunk, 'x');
    // One chunk is sent over and over, the last time in part: 150000 bytes go out as 65536, 65536
    // and 18928. Stop is checked between chunks.
    for (std::size_t sent = 0; sent < bodySize && !stopRequested();) {
        const std::size_t size = std::min(kGeneratedChunk, bodySize - sent);
        if (!sendAll(connection, chunk.data(), size)) return;
        sent += size;
    }
}

// Reads up to the blank line that ends the head; a GET has no body to read after it.
bool LoopbackHttpServer::readRequestHead(int connection, std::string& head) {
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > kMaxRequestHead) return false;
        if (!waitUntilReadable(connection, kRequestTimeout)) return false;
        const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received < 0 && errno == EINTR) continue;
        // The client closed or failed before the blank line, so the request is neither recorded
        // nor answered.
        if (received <= 0) return false;
        head.append(buffer, static_cast<std::size_t>(received));
    }
    return true;
}

// True when fd turned readable within the timeout; false when it did not, or when the destructor
// asked the thread to stop.
bool LoopbackHttpServer::waitUntilReadable(int fd, std::chrono::milliseconds timeout) const {
    pollfd watched[2] = {{fd, POLLIN, 0}, {wakeReader_, POLLIN, 0}};
    if (::poll(watched, 2, static_cast<int>(timeout.count())) <= 0) return false;
    // A stop wins even when fd is readable too, so no new work begins during destruction.
    if ((watched[1].revents & POLLIN) != 0) return false;
    // A hang-up or an error counts as readable, leaving the recv or accept that follows to report
    // it.
    return (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

bool LoopbackHttpServer::stopRequestedWithin(std::chrono::milliseconds timeout) const {
    pollfd watched{wakeReader_, POLLIN, 0};
    // Nothing reads the wake pipe, so once the stop byte is in, this returns true at once on every
    // later call.
    return ::poll(&watched, 1, static_cast<int>(timeout.count())) > 0;
}

bool LoopbackHttpServer::stopRequested() const {
    // A zero timeout makes poll look without waiting.
    return stopRequestedWithin(std::chrono::milliseconds(0));
}

}  // namespace vp
