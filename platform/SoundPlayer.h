#pragma once

#include <string>

namespace vp {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the sound file and returns at once, keeping nothing for the caller.
    virtual void play(const std::string& path) = 0;
};

}  // namespace vp
