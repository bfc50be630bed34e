#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vp {

// A test program that includes this runs without a sound server, whatever the machine has:
// the sound system is set up once per process, so the server is put out of reach before the
// first player starts. Playing through a real server is the end-to-end test's part
// (tests/e2e/key-tones.sh).
inline const bool kNoSoundServer = [] {
    qputenv("PULSE_SERVER", "unix:/nonexistent/vantopad-test/native");
    qputenv("PULSE_CLIENTCONFIG", "/dev/null");
    return true;
}();

}  // namespace vp
