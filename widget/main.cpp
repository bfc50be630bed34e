// VPDialer: the dialer panel in the system tray.
#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <optional>

#include "BuildSettings.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/base/QtLog.h"
#include "platform/qt/base/QtTranslations.h"
#include "platform/qt/desktop/CommandLine.h"
#include "platform/qt/desktop/LoginStart.h"
#include "platform/qt/desktop/PanelHost.h"
#include "platform/qt/desktop/SingleInstance.h"
#include "platform/qt/ui/AfterFirstPaint.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/RasterOnly.h"
#include "resources/Resources.h"
#include "widget/TodayViewController.h"

int main(int argc, char** argv) {
    // Qt's own messages, from the start on, go to the program's log.
    vp::QtLog log("vpdialer");
    // The help, the version and a refusal need no display (a packager's help2man, an ssh
    // session): they are answered under the offscreen platform, and Qt's own options, which
    // could name another platform, are kept from the application object.
    QStringList given;
    for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    const bool onlyAnswers = vp::CommandLine::onlyAnswers(given, {});
    int applicationArgc = onlyAnswers ? 1 : argc;
    if (onlyAnswers) qputenv("QT_QPA_PLATFORM", "offscreen");
    vp::RasterOnly rasterOnly;
    QApplication application(applicationArgc, argv);
    rasterOnly.settle();
    // The name is the title of the tray entry; nothing stored is named after it.
    QApplication::setApplicationName("VPDialer");
    QApplication::setApplicationDisplayName("VPDialer");
    QApplication::setApplicationVersion(vp::build::kVersion);
    QGuiApplication::setDesktopFileName("com.vantopad.VPDialer");
    vp::initResources();
    const QString language = vp::QtTranslations::installForUserLanguages();
    // A command line it does not take ends the program before it starts anything.
    vp::CommandLine commandLine(QCoreApplication::translate("main",
                                                            "A dialer panel in the system tray: "
                                                            "type a number and call it through "
                                                            "the desktop's tel: handler."));
    if (const std::optional<int> status = commandLine.process(
            onlyAnswers ? vp::CommandLine::withoutQtOptions(given) : QApplication::arguments())) {
        return *status;
    }

    // A second start brings the running panel forward.
    vp::SingleInstance instance("com.vantopad.VPDialer");
    if (!instance.tryBecomePrimary()) return 0;

    if (!language.isEmpty()) {
        log.log(u"Interface language: " + language.toStdU16String());
    }
    // The tray icon is looked up by its theme name; before the icons are installed the name is
    // found among the resources.
    QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() << QStringLiteral(":/icons"));
    vp::InterfaceLoader description;
    description.load(vp::InterfaceLoader::VPDialer);

    vp::QtPlatform platform(log, vp::fromUtf8(vp::build::kVersion));
    vp::TodayViewController controller(platform.platform());
    description.bind(controller.outlets(), controller.actions());

    // Start at Login copies the autostart entry installed beside this program (PREFIX/bin and
    // PREFIX/share); run from elsewhere, an equivalent entry that starts this very program.
    vp::LoginStart loginStart(QStringLiteral("com.vantopad.VPDialer"),
                              QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/../share/vantopad/vpdialer-autostart.desktop"));
    vp::PanelHost host(
        description.rootWidget(), controller, [&controller] { controller.openApp(nullptr); },
        vp::PanelHost::Presentation::automatic, &loginStart);
    // The tray panel hides rather than closes; only the stand-alone window ends the program.
    QApplication::setQuitOnLastWindowClosed(!host.usesTray());
    // Decoding the icon for the window manager waits until the panel is on screen.
    vp::AfterFirstPaint::call(description.rootWidget(),
                              [] { QApplication::setWindowIcon(QIcon(":/images/vpdialer.png")); });
    // Started by the desktop through the bus, the call that started it (Activate) waits on the
    // bus and is delivered once the event loop runs, after this connection.
    QObject::connect(&instance, &vp::SingleInstance::activationRequested, &host,
                     &vp::PanelHost::bringForward);
    return application.exec();
}
