/*
 * Stores a first value for the sound key; a stored false counts as present.
 */
#include "core/Defaults.h"

namespace vp {

void setupUserDefaults(Preferences& preferences) {
    const auto defaults = preferences.standardUserDefaults();
    if (!defaults->objectForKey(kSoundKey)) defaults->setObject(true, kSoundKey);
}

}  // namespace vp
