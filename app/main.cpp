// Vantopad: the keypad window.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define VP_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VP_LEAK_CHECKED 1
#endif
#endif
#ifdef VP_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

#include "BuildSettings.h"
#include "app/AppDelegate.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/base/QtLog.h"
#include "platform/qt/base/QtTranslations.h"
#include "platform/qt/desktop/CommandLine.h"
#include "platform/qt/desktop/SingleInstance.h"
#include "platform/qt/ui/AfterFirstPaint.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/QtWindow.h"
#include "platform/qt/ui/RasterOnly.h"
#include "resources/Resources.h"

namespace {

int run(int argc, char** argv) {
    // Qt's own messages, from the start on, go to the program's log.
    vp::QtLog log("vantopad");
    // The help, the version and a refusal need no display (a packager's help2man, an ssh
    // session): they are answered under the offscreen platform, and Qt's own options, which
    // could name another platform, are kept from the application object.
    QStringList given;
    for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    const bool onlyAnswers = vp::CommandLine::onlyAnswers(given, QStringLiteral("vantop"));
    int applicationArgc = onlyAnswers ? 1 : argc;
    if (onlyAnswers) qputenv("QT_QPA_PLATFORM", "offscreen");
    vp::RasterOnly rasterOnly;
    QApplication application(applicationArgc, argv);
    rasterOnly.settle();
    // The name heads the version line; nothing stored is named after it.
    QApplication::setApplicationName("Vantopad");
    QApplication::setApplicationDisplayName("Vantopad");
    QApplication::setApplicationVersion(vp::build::kVersion);
    QGuiApplication::setDesktopFileName("com.vantopad.Vantopad");
    vp::initResources();
    const QString language = vp::QtTranslations::installForUserLanguages();
    // A command line it does not take ends the program before it starts anything.
    vp::CommandLine commandLine(QCoreApplication::translate("main",
                                                            "A telephone keypad: type or click a "
                                                            "number and call it through the "
                                                            "desktop's tel: handler."),
                                "vantop");
    if (const std::optional<int> status = commandLine.process(
            onlyAnswers ? vp::CommandLine::withoutQtOptions(given) : QApplication::arguments())) {
        return *status;
    }

    // A second start (also through a vantop:// link) brings the running window forward.
    vp::SingleInstance instance("com.vantopad.Vantopad");
    if (!instance.tryBecomePrimary()) return 0;

    if (!language.isEmpty()) {
        log.log(u"Interface language: " + language.toStdU16String());
    }
    vp::InterfaceLoader description;
    description.load(vp::InterfaceLoader::Vantopad);
    vp::QtWindow* window = description.window();

    vp::QtPlatform platform(log, vp::fromUtf8(vp::build::kVersion));
    platform.setMainWindow(window);
    vp::AppDelegate delegate(platform.platform());
    vp::Actions actions = delegate.actions();
    actions["terminate"] = [window](vp::View*) { window->widget()->close(); };
    description.bind(delegate.outlets(), actions);

    // Started by the desktop through the bus, the call that started it (Activate, or Open with a
    // vantop:// link) waits on the bus and is delivered once the event loop runs.
    QObject::connect(&instance, &vp::SingleInstance::activationRequested, window,
                     [window] { window->bringForward(); });
    // A start right after the quit becomes the one instance, however long the sound system
    // holds this process's end.
    QObject::connect(&application, &QApplication::aboutToQuit, [&delegate, &instance] {
        delegate.applicationWillTerminate();
        instance.release();
    });
    QApplication::setQuitOnLastWindowClosed(
        delegate.applicationShouldTerminateAfterLastWindowClosed());

    delegate.awakeFromNib();
    window->widget()->show();
    // Decoding the icon for the window manager waits until the keypad is on screen.
    vp::AfterFirstPaint::call(window->widget(),
                              [] { QApplication::setWindowIcon(QIcon(":/images/vantopad.png")); });
    // The sound module is loaded once the window is painted, and reads the key tones on its
    // player's own thread.
    platform.sounds.loadAfterFirstPaint(window->widget());
    // The launch sequence runs once the window is on screen, as the event loop starts.
    QTimer::singleShot(0, window, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    // Everything of the program's own has ended with run(): its settings are written, its
    // windows and threads are gone. Left are the libraries' own clean-ups at exit, and the sound
    // system's can abort (PulseAudio's main loop, freed while a closed stream's events are still
    // pending) or wait for a sound server that went away, so the process ends without them.
    std::fflush(nullptr);
#ifdef VP_LEAK_CHECKED
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
