#pragma once

namespace vp {

// Registers the built-in pictures (":/images/NAME", and as pixels ready to show
// ":/pixels/NAME") and key tones (":/sounds/NAME") with Qt's resource system. Programs linking
// the static resource library call it once at start; calling it again does no harm.
void initResources();

}  // namespace vp
