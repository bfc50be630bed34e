#pragma once

#include <string>

namespace vp {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the sound file and returns at once, keeping nothing for the caller.
    // Answers whether the player took the sound: false when the file is missing or holds no
    // sound it can play, or when there is nothing to play it on.
    virtual bool play(const std::string& path) = 0;
};

}  // namespace vp
