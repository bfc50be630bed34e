#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/sound/SoundModule.h"
#include "platform/qt/sound/TonePlayer.h"

class QThread;

namespace vp {

// Plays sound files on a thread of its own, so that a play costs its caller a look-up and a
// message, never a wait for the sound system: a TonePlayer there reads, decodes and plays. The
// thread starts with prepare() or the first play, not before. A play asked for while an earlier
// one is still on its way replaces it, so requests never pile up, whatever the sound system
// does. The path is a resource path (":/…"), a "qrc:" or "file:" URL or a file path; any other
// kind of URL is not played. The sound module's player (see SoundModule).
class QtSoundPlayer : public SoundModule {
public:
    // How long the player's end waits for its thread before leaving it to the process's exit:
    // a thread that is not stuck in the sound system ends within milliseconds.
    static constexpr int kStopWaitMilliseconds = 250;

    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    // A missing file, or one found to hold no sound this player can play, is answered at once;
    // any other once the player's thread has tried its output.
    void play(const std::string& path, Played played) override;
    // Reads and decodes the sounds on the player's thread, so that the first play of each is
    // heard at once.
    void prepare(const std::vector<std::string>& paths) override;

    // For tests: whether the thread runs, waiting for it to work through what it was given
    // so far (false if it did not within the time), and what it holds.
    bool isStarted() const { return thread_ != nullptr; }
    bool waitUntilIdle(int milliseconds);
    std::size_t toneCount() const;
    std::int64_t heldBytes() const;
    std::uint64_t tonesStarted() const;
    bool requestPending() const;
    // For tests: how many players' ends so far gave up waiting for their thread.
    static std::uint64_t endsLeftWaiting();

private:
    void start();

    std::unique_ptr<QObject> answers_;
    std::shared_ptr<TonePlayer::Requests> requests_;
    std::unique_ptr<QThread> thread_;
    TonePlayer* player_ = nullptr;
};

}  // namespace vp
