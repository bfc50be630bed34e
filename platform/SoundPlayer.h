#pragma once

#include <functional>
#include <string>

namespace vp {

class SoundPlayer {
public:
    // Told once whether the sound was played (its output took it), on the thread that asked:
    // at once, or later from that thread's event loop; never once the player has ended.
    using Played = std::function<void(bool played)>;

    virtual ~SoundPlayer() = default;
    // Starts playing the sound file and returns at once, keeping nothing for the caller but
    // the answer. Not played: the file is missing or holds no sound the player can play, there
    // is nothing to play it on, or a later sound replaced it before it started.
    virtual void play(const std::string& path, Played played) = 0;
};

}  // namespace vp
