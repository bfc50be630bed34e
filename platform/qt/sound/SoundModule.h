#pragma once

#include <string>
#include <vector>

#include "platform/SoundPlayer.h"

namespace vp {

// What the sound module (vantopad-sound.so, which alone links QtMultimedia) hands the program:
// a player made by the module's one exported function. The program loads the module once its
// window is on screen, so the sound system costs nothing before the first paint.
class SoundModule : public SoundPlayer {
public:
    // Reads and decodes the sounds, away from the caller's thread, so that the first play of
    // each is heard at once.
    virtual void prepare(const std::vector<std::string>& paths) = 0;
};

// The module's exported function: a new player, which the caller owns and deletes before the
// application object ends.
using SoundModuleFactory = SoundModule* (*)();
inline constexpr char kSoundModuleFactoryName[] = "vp_create_sound_module";

}  // namespace vp
