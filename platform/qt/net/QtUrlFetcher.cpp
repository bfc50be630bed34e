#include "platform/qt/net/QtUrlFetcher.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <utility>

#include "BuildSettings.h"

namespace vp {

namespace {

// QNAM lets the reply hold no more than this before it stops reading from the connection, so the
// body is counted as it comes and never sits in memory much over the cap.
constexpr qint64 kReadBufferSize = 64 * 1024;

bool isHttp(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

// Strict, so that a URL with spaces or a broken escape is refused rather than mended; "host/path"
// has no scheme and is refused instead of being taken for http.
std::optional<QUrl> httpUrl(const std::string& text) {
    if (text.find('\0') != std::string::npos) return std::nullopt;
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !isHttp(url)) return std::nullopt;
    return url;
}

QNetworkRequest requestFor(const QUrl& url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArray("Vantopad/") + QByteArray(build::kVersion));
    // Left empty, QNAM asks for gzip and inflates the answer itself; the body is taken as sent.
    request.setRawHeader("Accept-Encoding", "identity");
    // Left empty, QNAM sends the user's locale; the service's answers do not depend on it.
    request.setRawHeader("Accept-Language", "*");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The fetcher follows redirects itself: with QNAM's own following, a redirect it was told
    // to check went out before the check, and its limit was not kept.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// Moves what has arrived into the body; false, and the reply aborted, as soon as the body would
// pass the cap.
bool takeArrived(QNetworkReply& reply, std::string& body) {
    const qint64 available = reply.bytesAvailable();
    if (available <= 0) return true;
    if (static_cast<std::size_t>(available) > QtUrlFetcher::kMaxBodySize - body.size()) {
        reply.abort();
        return false;
    }
    const QByteArray data = reply.read(available);
    body.append(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

void abortWhenAnnouncedOverTheCap(QNetworkReply& reply) {
    bool known = false;
    const qlonglong length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > static_cast<qlonglong>(QtUrlFetcher::kMaxBodySize)) reply.abort();
}

// Where a finished reply sends the client on, when it is a redirect.
std::optional<QUrl> redirectTarget(const QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError) return std::nullopt;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (status < 300 || status > 399 || location.isEmpty()) return std::nullopt;
    return reply.url().resolved(location);
}

// The body of a reply that has finished, when it was a success.
std::optional<std::string> outcome(QNetworkReply& reply, std::string& body) {
    if (reply.error() != QNetworkReply::NoError) return std::nullopt;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) return std::nullopt;
    if (!takeArrived(reply, body)) return std::nullopt;
    return std::move(body);
}

}  // namespace

// One fetch, over its redirects.
struct QtUrlFetcher::Transfer {
    std::string body;
    Completion completion;
    int redirects = 0;
    QPointer<QNetworkReply> reply;  // the GET going on now
};

QtUrlFetcher::QtUrlFetcher(std::chrono::milliseconds connectTimeout,
                           std::chrono::milliseconds totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {}

QtUrlFetcher::~QtUrlFetcher() {
    if (!manager_) return;
    for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>()) {
        // Aborting finishes the reply at once; nothing of the fetcher's hears of it any more.
        QObject::disconnect(reply, nullptr, &context_, nullptr);
        reply->abort();
    }
    manager_.reset();
    // context_ goes next, and with it every answer not yet delivered.
}

void QtUrlFetcher::fetch(const std::string& url, Completion completion) {
    const std::optional<QUrl> target = httpUrl(url);
    if (!target) {
        answerLater(std::move(completion), std::nullopt);
        return;
    }
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    auto transfer = std::make_shared<Transfer>();
    transfer->completion = std::move(completion);
    QTimer::singleShot(totalTimeout_, &context_, [weak = std::weak_ptr<Transfer>(transfer)] {
        const std::shared_ptr<Transfer> running = weak.lock();
        if (running && running->reply) running->reply->abort();
    });
    request(transfer, *target);
}

// One GET of the transfer: the first, or one that follows a redirect.
void QtUrlFetcher::request(const std::shared_ptr<Transfer>& transfer, const QUrl& url) {
    QNetworkReply* reply = manager_->get(requestFor(url));
    reply->setReadBufferSize(kReadBufferSize);
    transfer->reply = reply;
    transfer->body.clear();

    auto* connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    QObject::connect(connectTimer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::requestSent, connectTimer, &QTimer::stop);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, connectTimer, &QTimer::stop);
    QObject::connect(reply, &QNetworkReply::readyRead, connectTimer, &QTimer::stop);
    connectTimer->start(connectTimeout_);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, &context_,
                     [reply] { abortWhenAnnouncedOverTheCap(*reply); });
    QObject::connect(reply, &QNetworkReply::readyRead, &context_,
                     [reply, transfer] { takeArrived(*reply, transfer->body); });
    QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply, transfer] {
        reply->deleteLater();
        transfer->reply = nullptr;
        if (const std::optional<QUrl> next = redirectTarget(*reply)) {
            if (++transfer->redirects <= kMaxRedirects && isHttp(*next) &&
                !next->host().isEmpty()) {
                request(transfer, *next);
            } else {
                answerLater(std::move(transfer->completion), std::nullopt);
            }
            return;
        }
        answerLater(std::move(transfer->completion), outcome(*reply, transfer->body));
    });
}

// Always through the event loop: never inside fetch(), and never once the fetcher is gone.
void QtUrlFetcher::answerLater(Completion completion, std::optional<std::string> body) {
    QMetaObject::invokeMethod(
        &context_,
        [completion = std::move(completion), body = std::move(body)]() mutable {
            if (completion) completion(std::move(body));
        },
        Qt::QueuedConnection);
}

}  // namespace vp
