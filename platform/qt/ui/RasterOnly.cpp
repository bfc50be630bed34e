#include "platform/qt/ui/RasterOnly.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QtGlobal>

namespace vp {

namespace {

constexpr char kBufferIntegration[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// No buffer integration has this name: Qt logs that it found none and keeps to shared memory,
// which every compositor offers.
constexpr char kNoIntegration[] = "none";

}  // namespace

RasterOnly::RasterOnly() {
    if (qEnvironmentVariableIsSet(kBufferIntegration)) return;
    qputenv(kBufferIntegration, kNoIntegration);
    requested_ = true;
}

void RasterOnly::settle() {
    if (!requested_) return;
    // Qt's Wayland client reads the variable once, when first asked about OpenGL. Elsewhere the
    // question is not asked: under X11 it would load the GL integration, and the driver with it.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        QOpenGLContext::supportsThreadedOpenGL();
    }
    qunsetenv(kBufferIntegration);
    requested_ = false;
}

}  // namespace vp
