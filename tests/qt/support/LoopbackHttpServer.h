#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vp {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests. It runs on its own thread, so that a blocking
// fetch on the test's thread can reach it, answers one connection at a time from a fixed table
// of replies (404 for a path it does not know) and closes each connection after its answer.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;                // sent as a Location header when not empty
        std::chrono::milliseconds delay{0};  // waited before answering
        // Without Content-Length the body ends where the connection does.
        bool announceLength = true;

        static Reply ok(std::string body);
        static Reply withStatus(int status, std::string body);
        static Reply redirectTo(std::string location);  // 302 Found
        Reply delayedBy(std::chrono::milliseconds wait) const;
        Reply withoutLength() const;
    };

    // Listens on an ephemeral port at once; throws std::runtime_error when it cannot.
    explicit LoopbackHttpServer(std::map<std::string, Reply> replies);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path) const;
    // The request targets received so far, in order.
    std::vector<std::string> requestedPaths() const;

private:
    void serve();
    void answer(int connection);
    bool readRequestHead(int connection, std::string& head);
    bool waitUntilReadable(int fd, std::chrono::milliseconds timeout) const;
    bool stopRequestedWithin(std::chrono::milliseconds timeout) const;
    bool stopRequested() const;

    const std::map<std::string, Reply> replies_;
    int listener_ = -1;
    int wakeReader_ = -1;
    int wakeWriter_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requestedPaths_;
    std::thread thread_;
};

}  // namespace vp
