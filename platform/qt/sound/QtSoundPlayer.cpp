/*
 * Turns a path into a file on the caller's thread and passes it to a TonePlayer living on a second
 * one. The two sides share requests_, guarded by its mutex: the latest play, its callback and
 * whether a playNext() is already queued. Work reaches the thread as queued calls on player_, run
 * in the order posted, so start() has to come before the first of them. The destructor cuts the
 * answers off before it ends the thread.
 */
#include "platform/qt/sound/QtSoundPlayer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <optional>
#include <utility>

namespace vp {

namespace {

std::atomic<std::uint64_t> endsGivenUp{0};

// The existing local file or resource named by the path, as a path QFile opens; nothing
// otherwise, so that nothing is fetched from the network.
std::optional<QString> soundFile(const std::string& path) {
    const QString text = QString::fromStdString(path);
    if (text.isEmpty()) return std::nullopt;
    QString file;
    if (text.startsWith(QLatin1String(":/"))) {
        file = text;
    } else {
        const QUrl url(text);
        if (url.scheme() == QLatin1String("qrc")) {
            // "qrc:/sounds/a.wav" becomes ":/sounds/a.wav".
            file = QLatin1Char(':') + url.path();
        } else if (url.isLocalFile()) {
            file = QFileInfo(url.toLocalFile()).absoluteFilePath();
        } else if (url.scheme().isEmpty()) {
            // The text itself, not url.path(), which would cut a plain file name at "#" and decode
            // "%20".
            file = QFileInfo(text).absoluteFilePath();
        } else {
            return std::nullopt;
        }
    }
    if (!QFileInfo(file).isFile()) return std::nullopt;
    return file;
}

}  // namespace

QtSoundPlayer::QtSoundPlayer()
    : answers_(std::make_unique<QObject>()), requests_(std::make_shared<TonePlayer::Requests>()) {
    requests_->answers = answers_.get();
}

QtSoundPlayer::~QtSoundPlayer() {
    {
        // Answers not delivered yet go with the object; no more are posted to it.
        std::lock_guard lock(requests_->mutex);
        requests_->answers = nullptr;
        requests_->played = nullptr;
    }
    answers_.reset();
    if (!thread_) return;
    // Deleted on its own thread, after the calls already queued for it; quit() then ends the event
    // loop so that wait() can return.
    QMetaObject::invokeMethod(
        player_,
        [player = player_] {
            delete player;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A sound system that does not answer may hold the thread; the program still ends.
    if (!thread_->wait(QDeadlineTimer(kStopWaitMilliseconds))) {
        // Deleting a QThread that still runs aborts the program, so the object is let go of
        // instead.
        ++endsGivenUp;
        (void)thread_.release();
    }
}

std::uint64_t QtSoundPlayer::endsLeftWaiting() { return endsGivenUp; }

void QtSoundPlayer::start() {
    if (thread_) return;
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("sound player"));
    player_ = new TonePlayer(requests_);
    player_->moveToThread(thread_.get());
    thread_->start(QThread::HighPriority);
}

void QtSoundPlayer::play(const std::string& path, Played played) {
    const std::optional<QString> file = soundFile(path);
    if (!file) {
        played(false);
        return;
    }
    start();
    bool post = false;
    Played replaced;
    {
        std::unique_lock lock(requests_->mutex);
        if (requests_->unplayable.contains(*file)) {
            // Unlocked first, so a callback that plays again does not meet the mutex held by its
            // own thread.
            lock.unlock();
            played(false);
            return;
        }
        requests_->next = *file;
        replaced = std::exchange(requests_->played, std::move(played));
        // For plays A, B and C made before the thread takes up the first, only A finds posted
        // false and queues playNext(); B and C just overwrite next, A and B are answered false,
        // and C is left to play.
        post = !std::exchange(requests_->posted, true);
    }
    if (replaced) replaced(false);
    // Also without an output last time: the sound system may be back by the time the thread
    // looks.
    if (post) {
        QMetaObject::invokeMethod(
            player_, [player = player_] { player->playNext(); }, Qt::QueuedConnection);
    }
}

void QtSoundPlayer::prepare(const std::vector<std::string>& paths) {
    QStringList files;
    for (const std::string& path : paths) {
        if (const std::optional<QString> file = soundFile(path)) files << *file;
    }
    start();
    QMetaObject::invokeMethod(
        player_, [player = player_, files] { player->load(files); }, Qt::QueuedConnection);
}

bool QtSoundPlayer::waitUntilIdle(int milliseconds) {
    if (!thread_) return true;
    auto done = std::make_shared<QSemaphore>();
    // Queued last, so the release runs after the calls posted before it; the semaphore is shared
    // because that may be after the wait has timed out.
    QMetaObject::invokeMethod(
        player_, [done] { done->release(); }, Qt::QueuedConnection);
    return done->tryAcquire(1, milliseconds);
}

std::size_t QtSoundPlayer::toneCount() const {
    std::lock_guard lock(requests_->mutex);
    return requests_->toneCount;
}

std::int64_t QtSoundPlayer::heldBytes() const {
    std::lock_guard lock(requests_->mutex);
    return requests_->heldBytes;
}

std::uint64_t QtSoundPlayer::tonesStarted() const {
    std::lock_guard lock(requests_->mutex);
    return requests_->tonesStarted;
}

bool QtSoundPlayer::requestPending() const {
    std::lock_guard lock(requests_->mutex);
    return requests_->posted;
}

}  // namespace vp
