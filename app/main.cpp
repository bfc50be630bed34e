// Vantopad: the keypad window.
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>

#include "app/AppDelegate.h"
#include "app/VPImageView.h"
#include "core/BuildSettings.h"
#include "platform/qt/CurlUrlFetcher.h"
#include "platform/qt/InterfaceLoader.h"
#include "platform/qt/QtAlerts.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBundle.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtImageView.h"
#include "platform/qt/QtLocale.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtPreferences.h"
#include "platform/qt/QtScheduler.h"
#include "platform/qt/QtSoundPlayer.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/QtWorkspace.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/VCardAddressBooks.h"
#include "resources/Resources.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("vantopad");
    QApplication::setApplicationDisplayName("Vantopad");
    QApplication::setApplicationVersion(vp::build::kVersion);
    QGuiApplication::setDesktopFileName("vantopad");

    // A second start (also through a vantop:// link) brings the running window forward.
    vp::SingleInstance instance("vantopad");
    if (!instance.tryBecomePrimary()) return 0;

    vp::initResources();
    QApplication::setWindowIcon(QIcon(":/images/vantopad.png"));

    vp::InterfaceLoader description;
    if (!description.load(":/ui/Vantopad.ui")) {
        qCritical("Vantopad cannot start: its window description is missing.");
        return 1;
    }
    vp::QtWindow* window = description.window();

    vp::QtLog log("vantopad");
    vp::QtPreferences preferences;
    vp::QtWorkspace workspace;
    vp::QtAlerts alerts([](vp::Window* shown) -> QWidget* {
        auto* qtWindow = dynamic_cast<vp::QtWindow*>(shown);
        return qtWindow ? qtWindow->widget() : nullptr;
    });
    vp::QtSoundPlayer sounds;
    vp::QtClipboard clipboard;
    vp::VCardAddressBooks addressBooks;
    vp::CurlUrlFetcher fetcher;
    vp::QtLocale locale;
    vp::QtScheduler scheduler;
    vp::QtBundle bundle(vp::fromUtf8(vp::build::kVersion));
    vp::QtApplication hider;
    hider.setWindow(window->widget());
    vp::Platform platform{log,     preferences, workspace, alerts,    sounds, clipboard,
                          addressBooks, fetcher, locale,    scheduler, bundle, hider};

    // The pictures the description marks as VPImageView drag the window.
    std::vector<std::unique_ptr<vp::VPImageView>> movableImages;
    const auto imageOutlet = [&](const char* name) -> vp::ImageView* {
        auto* image = description.outlet<vp::QtImageView>(name);
        if (!image || description.classOf(name) != "VPImageView") return image;
        movableImages.push_back(std::make_unique<vp::VPImageView>(*image));
        return movableImages.back().get();
    };

    vp::AppDelegate delegate(platform);
    delegate.numText = description.outlet<vp::TextField>("numText");
    delegate.backgroundView = description.outlet<vp::View>("backgroundView");
    delegate.backgroundImageView = imageOutlet("backgroundImageView");
    delegate.backImageView = imageOutlet("backImageView");
    delegate.soundSettingItem = description.menuItem("soundSettingItem");
    delegate.deleteButton = description.outlet<vp::Button>("deleteButton");
    delegate.captureField = description.outlet<vp::TextField>("captureField");
    delegate.one = description.outlet<vp::Button>("one");
    delegate.two = description.outlet<vp::Button>("two");
    delegate.three = description.outlet<vp::Button>("three");
    delegate.four = description.outlet<vp::Button>("four");
    delegate.five = description.outlet<vp::Button>("five");
    delegate.six = description.outlet<vp::Button>("six");
    delegate.seven = description.outlet<vp::Button>("seven");
    delegate.eight = description.outlet<vp::Button>("eight");
    delegate.nine = description.outlet<vp::Button>("nine");
    delegate.star = description.outlet<vp::Button>("star");
    delegate.pound = description.outlet<vp::Button>("pound");
    delegate.zero = description.outlet<vp::Button>("zero");
    delegate.callbutton = description.outlet<vp::Button>("callbutton");
    delegate.window = window;

    using Sender = vp::View*;
    description.connectActions({
        {"addNum", [&](Sender sender) { delegate.addNum(sender); }},
        {"deleteFromMenu", [&](Sender sender) { delegate.deleteFromMenu(sender); }},
        {"clearFromMenu", [&](Sender sender) { delegate.clearFromMenu(sender); }},
        {"call", [&](Sender sender) { delegate.call(sender); }},
        {"redialAction", [&](Sender sender) { delegate.redialAction(sender); }},
        {"changeSound", [&](Sender sender) { delegate.changeSound(sender); }},
        {"gotoAppStore", [&](Sender sender) { delegate.gotoAppStore(sender); }},
        {"captureTextAction", [&](Sender sender) { delegate.captureTextAction(sender); }},
        {"terminate", [&](Sender) { window->widget()->close(); }},
    });

    QObject::connect(&instance, &vp::SingleInstance::activationRequested, window,
                     [window] { window->bringForward(); });
    QObject::connect(&application, &QApplication::aboutToQuit,
                     [&] { delegate.applicationWillTerminate(); });
    QApplication::setQuitOnLastWindowClosed(
        delegate.applicationShouldTerminateAfterLastWindowClosed());

    delegate.awakeFromNib();
    window->widget()->show();
    // The launch sequence runs once the window is on screen, as the event loop starts.
    QTimer::singleShot(0, window, [&] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}
