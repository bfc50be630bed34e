#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vp {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests. It runs on its own thread, answers one
// connection at a time from a fixed table of replies (404 for a path it does not know) and closes
// each connection after its answer. Replies can be hostile: held without an answer, drip-fed,
// huge; and the whole server can refuse connections.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;                   // sent as a Location header when not empty
        std::vector<std::string> extraHeaders;  // whole header lines, sent as they are
        std::chrono::milliseconds delay{0};     // waited before answering
        // Without Content-Length the body ends where the connection does.
        bool announceLength = true;
        // Nothing is sent until releaseHeld() (or the client or the server gives up).
        bool held = false;
        // Each byte of the answer waits this long; 0 sends it at once.
        std::chrono::milliseconds dripInterval{0};
        // A body of this many bytes made while sending, instead of body.
        std::size_t generatedBodySize = 0;

        static Reply ok(std::string body);
        static Reply withStatus(int status, std::string body);
        static Reply redirectTo(std::string location);  // 302 Found
        // 200 with a body of that many bytes, never held in memory whole.
        static Reply huge(std::size_t size);
        Reply delayedBy(std::chrono::milliseconds wait) const;
        Reply withoutLength() const;
        Reply withHeader(const std::string& name, const std::string& value) const;
        // Accepts and reads the request, then answers nothing until released.
        Reply heldUntilReleased() const;
        Reply dripFed(std::chrono::milliseconds interval = std::chrono::seconds(1)) const;
    };

    // Silent accepts each connection and never reads or sends a byte on it until released (a TLS
    // handshake with it never ends).
    enum class Connections { Accepted, Refused, Silent };

    // Listens on an ephemeral port at once; throws std::runtime_error when it cannot. A server
    // that refuses keeps its port bound without listening, so every connection is refused.
    explicit LoopbackHttpServer(std::map<std::string, Reply> replies,
                                Connections connections = Connections::Accepted);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path) const;
    // The request targets received so far, in order.
    std::vector<std::string> requestedPaths() const;
    // The heads (request line and headers) received so far, in order.
    std::vector<std::string> requestHeads() const;
    // Whether a held reply is waiting now, and how many held replies the client gave up on
    // (closed the connection) while the server still held them.
    bool holding() const;
    int closedWhileHeld() const;
    // Lets every held reply, now and later, be answered.
    void releaseHeld();

private:
    void serve();
    void answer(int connection);
    bool readRequestHead(int connection, std::string& head);
    bool waitUntilReadable(int fd, std::chrono::milliseconds timeout) const;
    bool stopRequestedWithin(std::chrono::milliseconds timeout) const;
    bool stopRequested() const;
    bool hold(int connection);
    void send(int connection, const Reply& reply);

    const std::map<std::string, Reply> replies_;
    const Connections connections_;
    int listener_ = -1;
    int wakeReader_ = -1;
    int wakeWriter_ = -1;
    int releaseReader_ = -1;
    int releaseWriter_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requestedPaths_;
    std::vector<std::string> requestHeads_;
    bool holding_ = false;
    int closedWhileHeld_ = 0;
    std::thread thread_;
};

}  // namespace vp
