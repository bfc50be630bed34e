#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <QObject>

#include "platform/UrlFetcher.h"

namespace vp {

// HTTP(S) GETs with libcurl on a worker thread of its own, answered on the thread that made the
// fetcher (the main thread) through its event loop. Only http and https URLs are fetched,
// redirects are followed only to them, and a failure of any kind (time-out, non-2xx answer,
// body over the cap) yields nothing. libcurl and the worker are set up at the first fetch.
// Destroying the fetcher ends every transfer at once, and runs none of their completions.
class CurlUrlFetcher : public UrlFetcher {
public:
    static constexpr std::size_t kMaxBodySize = 1024 * 1024;
    static constexpr long kMaxRedirects = 3;

    explicit CurlUrlFetcher(std::chrono::milliseconds connectTimeout = std::chrono::seconds(2),
                            std::chrono::milliseconds totalTimeout = std::chrono::seconds(5));
    ~CurlUrlFetcher() override;
    CurlUrlFetcher(const CurlUrlFetcher&) = delete;
    CurlUrlFetcher& operator=(const CurlUrlFetcher&) = delete;

    void fetch(const std::string& url, Completion completion) override;

private:
    struct Request {
        std::uint64_t id;
        std::string url;
    };

    bool startWorker();
    void work();
    void finish(std::uint64_t id, std::optional<std::string> body);
    void complete(std::uint64_t id, std::optional<std::string> body);

    const std::chrono::milliseconds connectTimeout_;
    const std::chrono::milliseconds totalTimeout_;

    // Main thread only.
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, Completion> completions_;

    // Shared with the worker.
    std::mutex mutex_;
    std::vector<Request> queued_;
    bool stopping_ = false;

    CURLM* multi_ = nullptr;  // made with the worker, which alone drives it
    std::thread worker_;
    // Answers are delivered through it; what is still queued for it goes with it.
    QObject context_;
};

}  // namespace vp
