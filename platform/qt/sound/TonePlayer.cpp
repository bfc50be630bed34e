#include "platform/qt/sound/TonePlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

#include "platform/qt/sound/ToneFeed.h"

namespace vp {

namespace {

// Far larger than a key tone; a bigger file is not read into memory.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

std::optional<WavFile> readWavFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return std::nullopt;
    // A buffer of the file's own size: read(kMaxFileBytes) would allocate the whole cap for
    // every tone.
    return WavFile::parse(file.read(file.size()));
}

}  // namespace

TonePlayer::TonePlayer(std::shared_ptr<Requests> requests)
    : requests_(std::move(requests)),
      feed_(new ToneFeed(this)),
      closeTimer_(new QTimer(this)),
      soundSystem_(new SoundSystemReconnect(this)) {
    closeTimer_->setSingleShot(true);
    closeTimer_->setInterval(kCloseAfterMilliseconds);
    connect(closeTimer_, &QTimer::timeout, this, [this] { closeWhenQuiet(); });
}

TonePlayer::~TonePlayer() = default;

void TonePlayer::load(const QStringList& paths) {
    for (const QString& path : paths) tone(path);
    // Connects to the sound server now rather than at the first key.
    soundSystem_->use([] { (void)QMediaDevices::defaultAudioOutput(); });
}

void TonePlayer::playNext() {
    QString path;
    SoundPlayer::Played played;
    {
        std::lock_guard lock(requests_->mutex);
        path = std::exchange(requests_->next, QString());
        played = std::exchange(requests_->played, nullptr);
        requests_->posted = false;
    }
    if (path.isEmpty()) return;
    const Tone* found = tone(path);
    const bool started = found && start(*found);
    if (played) answer(*requests_, std::move(played), started);
}

void TonePlayer::answer(Requests& requests, SoundPlayer::Played played, bool outcome) {
    std::lock_guard lock(requests.mutex);
    // Posted under the lock: the player's end takes it before it deletes the object.
    if (!requests.answers) return;
    QMetaObject::invokeMethod(
        requests.answers, [played = std::move(played), outcome] { played(outcome); },
        Qt::QueuedConnection);
}

const TonePlayer::Tone* TonePlayer::tone(const QString& path) {
    auto held = tones_.find(path);
    if (held == tones_.end()) {
        std::optional<WavFile> wav = readWavFile(path);
        if (!wav) {
            std::lock_guard lock(requests_->mutex);
            auto& unplayable = requests_->unplayable;
            if (unplayable.size() >= kMaxTones) unplayable.erase(unplayable.begin());
            unplayable.insert(path);
            return nullptr;
        }
        if (tones_.size() >= kMaxTones) {
            tones_.erase(std::min_element(tones_.begin(), tones_.end(), [](auto& a, auto& b) {
                return a.second.lastUse < b.second.lastUse;
            }));
        }
        held = tones_.emplace(path, Tone{std::move(*wav)}).first;
        publish();
    }
    held->second.lastUse = ++uses_;
    return &held->second;
}

bool TonePlayer::start(const Tone& tone) {
    if (sink_ && sink_->format() != tone.wav.format()) sink_.reset();
    feed_->setTone(tone.wav.samples());
    SinkStart outcome = startSink(tone.wav.format());
    // A sound server that came back after the sound system gave up on it.
    if (outcome == SinkStart::NoServer && soundSystem_->reconnectAfterFailure()) {
        outcome = startSink(tone.wav.format());
    }
    if (outcome != SinkStart::Started) return false;
    {
        std::lock_guard lock(requests_->mutex);
        ++requests_->tonesStarted;
    }
    closeTimer_->start();
    return true;
}

TonePlayer::SinkStart TonePlayer::startSink(const QAudioFormat& format) {
    const bool fresh = !sink_;
    bool noOutput = false;
    soundSystem_->use([&] {
        if (fresh) {
            const QAudioDevice output = QMediaDevices::defaultAudioOutput();
            noOutput = output.isNull();
            if (noOutput) return;
            sink_ = std::make_unique<QAudioSink>(output, format);
        }
        if (sink_->state() == QAudio::StoppedState) sink_->start(feed_);
    });
    if (noOutput) return SinkStart::Failed;
    if (sink_->state() != QAudio::StoppedState) return SinkStart::Started;
    // The output went away (the sound server ended); the next tone tries a new sink. A new one
    // that fails at once with a fatal error found the sound system without a server.
    const bool noServer = fresh && sink_->error() == QAudio::FatalError;
    sink_.reset();
    return noServer ? SinkStart::NoServer : SinkStart::Failed;
}

void TonePlayer::closeWhenQuiet() {
    if (!sink_) return;
    if (sink_->state() == QAudio::ActiveState) {
        closeTimer_->start();
        return;
    }
    // Idle means every sample was handed on; by now the last of them has been heard.
    sink_.reset();
    feed_->setTone(QByteArray());
}

void TonePlayer::publish() {
    std::int64_t bytes = 0;
    for (const auto& [path, held] : tones_) bytes += held.wav.samples().size();
    std::lock_guard lock(requests_->mutex);
    requests_->toneCount = tones_.size();
    requests_->heldBytes = bytes;
}

}  // namespace vp
