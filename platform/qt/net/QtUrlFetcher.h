#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "platform/UrlFetcher.h"

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace vp {

// HTTP(S) GETs with Qt's QNetworkAccessManager, answered on the thread that made the fetcher (the
// main thread). Only http and https URLs are fetched, redirects are followed only to them, and a
// failure of any kind (time-out, non-2xx answer, body over the cap) yields nothing. The manager
// is made at the first fetch. Destroying the fetcher aborts every transfer at once and runs none
// of their completions.
//
// The connect time-out runs, for each GET (a redirect makes a new one), from its start until the
// request has gone out on a connection (name look-up, TCP connect, TLS handshake and any wait for a
// free connection to the host are inside it) or the first header or byte of the answer is in,
// whichever is first. The total time-out runs from fetch() to the end of the body, redirects
// included. Both are timers of the fetcher's own: QNAM's transfer time-out only bounds a silence,
// which a drip-feeding server never lets happen.
class QtUrlFetcher : public UrlFetcher {
public:
    static constexpr std::size_t kMaxBodySize = 1024 * 1024;
    static constexpr int kMaxRedirects = 3;

    explicit QtUrlFetcher(std::chrono::milliseconds connectTimeout = std::chrono::seconds(2),
                          std::chrono::milliseconds totalTimeout = std::chrono::seconds(5));
    ~QtUrlFetcher() override;
    QtUrlFetcher(const QtUrlFetcher&) = delete;
    QtUrlFetcher& operator=(const QtUrlFetcher&) = delete;

    void fetch(const std::string& url, Completion completion) override;

private:
    struct Transfer;

    void request(const std::shared_ptr<Transfer>& transfer, const QUrl& url);
    void answerLater(Completion completion, std::optional<std::string> body);

    const std::chrono::milliseconds connectTimeout_;
    const std::chrono::milliseconds totalTimeout_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    // Every answer is delivered through it; what is still queued for it goes with it.
    QObject context_;
};

}  // namespace vp
