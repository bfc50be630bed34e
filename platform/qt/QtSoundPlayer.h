#pragma once

#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/SoundPlayer.h"

class QSoundEffect;

namespace vp {

// Plays sound files with QSoundEffect, one effect per distinct sound, reused for every later
// play of it: a play restarts the sound. Without a sound server an effect never reports its end,
// so effects are never left to free themselves; the least recently played one makes room once
// kMaxEffects are held. The path is a resource path (":/…"), a "qrc:" or "file:" URL or a file
// path; a missing file and any other kind of URL are silently not played.
class QtSoundPlayer : public SoundPlayer {
public:
    static constexpr std::size_t kMaxEffects = 16;

    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void play(const std::string& path) override;
    // How many effects the player holds, at most kMaxEffects.
    std::size_t effectCount() const { return effects_.size(); }
    // Whether a sound held is still being read from its file.
    bool isLoading() const;

private:
    struct Effect {
        QUrl source;
        std::unique_ptr<QSoundEffect> player;
        std::uint64_t lastPlay = 0;
    };

    std::vector<Effect> effects_;
    std::uint64_t plays_ = 0;
};

}  // namespace vp
