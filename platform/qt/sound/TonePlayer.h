#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/SoundPlayer.h"
#include "platform/qt/sound/SoundSystemReconnect.h"
#include "platform/qt/sound/WavFile.h"

class QAudioSink;
class QTimer;

namespace vp {

class ToneFeed;

// Plays sound files on the thread it lives on, through one audio sink that stays open while
// tones follow each other and closes a while after the last. Each file is read and decoded once,
// the first time it is loaded or played, and its samples are held for every later play; at most
// kMaxTones are held, the least recently played making room. A new tone replaces the rest of
// the one before, so nothing waits behind it. QtSoundPlayer hands it its requests.
class TonePlayer : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kMaxTones = 16;
    // How long the sink stays open after the last tone, so a burst of keys shares it.
    static constexpr int kCloseAfterMilliseconds = 2000;

    // What the player's thread and the threads asking it to play share; lock the mutex.
    struct Requests {
        std::mutex mutex;
        // The file to play next (empty: none), who is told whether it was played, and whether
        // playNext() is on its way for it.
        QString next;
        SoundPlayer::Played played;
        bool posted = false;
        // An object of the thread that asks, where answers are delivered; null once the
        // player has ended, and then answers are dropped.
        QObject* answers = nullptr;
        // Files that were read and hold no sound the player can play; at most kMaxTones.
        std::set<QString> unplayable;
        // What the player holds, for the curious.
        std::size_t toneCount = 0;
        std::int64_t heldBytes = 0;
        std::uint64_t tonesStarted = 0;
    };

    explicit TonePlayer(std::shared_ptr<Requests> requests);
    ~TonePlayer() override;
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    // Reads and decodes the files not held yet, and looks for a sound output.
    void load(const QStringList& paths);
    // Plays the file last requested, if any, and answers whether it was played.
    void playNext();
    // Tells the asking thread's `played` the outcome; from any thread.
    static void answer(Requests& requests, SoundPlayer::Played played, bool outcome);

private:
    struct Tone {
        WavFile wav;
        std::uint64_t lastUse = 0;
    };

    enum class SinkStart { Started, Failed, NoServer };

    const Tone* tone(const QString& path);
    bool start(const Tone& tone);
    SinkStart startSink(const QAudioFormat& format);
    void closeWhenQuiet();
    void publish();

    std::shared_ptr<Requests> requests_;
    std::map<QString, Tone> tones_;
    std::uint64_t uses_ = 0;
    std::unique_ptr<QAudioSink> sink_;
    ToneFeed* feed_;
    QTimer* closeTimer_;
    SoundSystemReconnect* soundSystem_;
};

}  // namespace vp
