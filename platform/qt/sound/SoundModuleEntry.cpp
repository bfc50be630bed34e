// The sound module's only exported symbol.
#include "platform/qt/sound/QtSoundPlayer.h"
#include "platform/qt/sound/SoundModule.h"

extern "C" __attribute__((visibility("default"))) vp::SoundModule* vp_create_sound_module() {
    return new vp::QtSoundPlayer();
}
