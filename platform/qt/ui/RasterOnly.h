#pragma once

namespace vp {

// Keeps OpenGL out of a program that draws its widgets with the CPU only. Under Wayland, Qt sets
// up EGL and the system's GL driver (Mesa) the first time it asks whether a window can be
// decorated, although raster windows only ever use shared-memory buffers; the driver costs
// start-up time and memory and keeps allocations of its own to the end.
//
// Made before the application object, it asks Qt's Wayland client for no buffer integration,
// unless the user named one. settle(), once the application object exists, has the platform take
// its choice at once and takes the request back out of the environment, so that programs started
// from here (the desktop's tel: handler) keep their own GL.
class RasterOnly {
public:
    RasterOnly();

    void settle();

private:
    bool requested_ = false;
};

}  // namespace vp
