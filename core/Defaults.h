#pragma once

#include "platform/Preferences.h"

namespace vp {

// The suite both programs open by name; it holds the last dialled number.
inline constexpr char kSharedSuiteName[] = "com.vantopadDefaults";

// Standard defaults: whether key presses play their sounds (boolean).
inline constexpr char kSoundKey[] = "sound";
// Shared suite: the dial text of the last call from either program (string).
inline constexpr char kLastNumberKey[] = "lastNumber";
// Shared suite: present once the release note of this version has been shown.
inline constexpr char kReleaseNoteShownKey[] = "openedYet0556";
// Shared suite: the flag of an earlier version; only ever logged.
inline constexpr char kEarlierReleaseNoteShownKey[] = "openedYet056";

// The first-launch default: key sounds on unless a value is stored already.
void setupUserDefaults(Preferences& preferences);

}  // namespace vp
