#include "platform/qt/net/CurlUrlFetcher.h"

#include <QMetaObject>

#include <memory>
#include <mutex>
#include <utility>

#include "BuildSettings.h"

namespace vp {

namespace {

constexpr char kUserAgent[] = "Vantopad/";
constexpr char kAllowedProtocols[] = "http,https";
// The worker wakes at least this often even when nothing happens; curl_multi_wakeup ends any
// wait earlier.
constexpr int kIdleWaitMilliseconds = 1000;

// libcurl wants its global set-up once per process, before any other thread uses it; it is done
// at the first fetch so that start-up does not pay for it.
void initialiseCurlOnce() {
    struct GlobalCurl {
        GlobalCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~GlobalCurl() { curl_global_cleanup(); }
    };
    static const GlobalCurl globalCurl;
}

struct EasyHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// Keeps the body below the cap even when the server announces no length; returning less than
// it was given makes libcurl abort the transfer.
std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* body = static_cast<std::string*>(userData);
    const std::size_t length = size * count;
    if (length > CurlUrlFetcher::kMaxBodySize - body->size()) return 0;
    try {
        body->append(data, length);
    } catch (...) {
        return 0;
    }
    return length;
}

// Parsed without guessing a scheme, so "host/path" is refused instead of being taken for http.
std::unique_ptr<CURLU, UrlHandleDeleter> parseUrl(const std::string& url) {
    if (url.find('\0') != std::string::npos) return nullptr;
    std::unique_ptr<CURLU, UrlHandleDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return nullptr;
    }
    return parsed;
}

// One transfer on the worker; the handles and the body live as long as it.
struct Transfer {
    std::uint64_t id = 0;
    std::unique_ptr<CURLU, UrlHandleDeleter> url;
    std::unique_ptr<CURL, EasyHandleDeleter> easy;
    std::string userAgent;
    std::string body;
};

std::unique_ptr<Transfer> makeTransfer(std::uint64_t id, const std::string& url,
                                       std::chrono::milliseconds connectTimeout,
                                       std::chrono::milliseconds totalTimeout) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->url = parseUrl(url);
    if (!transfer->url) return nullptr;
    transfer->easy.reset(curl_easy_init());
    if (!transfer->easy) return nullptr;
    transfer->userAgent = std::string(kUserAgent) + build::kVersion;
    CURL* handle = transfer->easy.get();
    const bool configured =
        curl_easy_setopt(handle, CURLOPT_CURLU, transfer->url.get()) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, CurlUrlFetcher::kMaxRedirects) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        // A name look-up still running when the fetcher goes is left behind, not waited for.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(connectTimeout.count())) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count())) ==
            CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(CurlUrlFetcher::kMaxBodySize)) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_USERAGENT, transfer->userAgent.c_str()) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->body) == CURLE_OK;
    if (!configured) return nullptr;
    return transfer;
}

// The body of a transfer that ended with the result, when it was a success.
std::optional<std::string> outcome(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) return std::nullopt;
    long status = 0;
    if (curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) {
        return std::nullopt;
    }
    if (status < 200 || status > 299) return std::nullopt;
    return std::move(transfer.body);
}

}  // namespace

CurlUrlFetcher::CurlUrlFetcher(std::chrono::milliseconds connectTimeout,
                               std::chrono::milliseconds totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {}

CurlUrlFetcher::~CurlUrlFetcher() {
    if (worker_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // The worker only ever waits in curl_multi_poll, which this ends at once; it then drops
        // its transfers without waiting for any server.
        curl_multi_wakeup(multi_);
        worker_.join();
    }
    if (multi_) curl_multi_cleanup(multi_);
    // context_ goes next, and with it every answer not yet delivered.
}

void CurlUrlFetcher::fetch(const std::string& url, Completion completion) {
    const std::uint64_t id = nextId_++;
    completions_[id] = std::move(completion);
    if (!worker_.joinable() && !startWorker()) {
        finish(id, std::nullopt);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back({id, url});
    }
    curl_multi_wakeup(multi_);
}

bool CurlUrlFetcher::startWorker() {
    initialiseCurlOnce();
    if (!multi_) multi_ = curl_multi_init();
    if (!multi_) return false;
    try {
        worker_ = std::thread([this] { work(); });
    } catch (...) {
        return false;
    }
    return true;
}

void CurlUrlFetcher::work() {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        std::vector<Request> requests;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) break;
            requests.swap(queued_);
        }
        for (const Request& request : requests) {
            auto transfer = makeTransfer(request.id, request.url, connectTimeout_, totalTimeout_);
            CURL* easy = transfer ? transfer->easy.get() : nullptr;
            if (!easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
                finish(request.id, std::nullopt);
                continue;
            }
            running[easy] = std::move(transfer);
        }

        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        int messagesLeft = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &messagesLeft)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            curl_multi_remove_handle(multi_, found->first);
            finish(found->second->id, outcome(*found->second, message->data.result));
            running.erase(found);
        }
        curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
    for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi_, easy);
}

// Any thread: the answer goes to the main thread's event loop.
void CurlUrlFetcher::finish(std::uint64_t id, std::optional<std::string> body) {
    QMetaObject::invokeMethod(
        &context_, [this, id, body = std::move(body)]() mutable { complete(id, std::move(body)); },
        Qt::QueuedConnection);
}

void CurlUrlFetcher::complete(std::uint64_t id, std::optional<std::string> body) {
    const auto found = completions_.find(id);
    if (found == completions_.end()) return;
    Completion completion = std::move(found->second);
    completions_.erase(found);
    if (completion) completion(std::move(body));
}

}  // namespace vp
