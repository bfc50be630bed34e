#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/base/QtBundle.h"
#include "platform/qt/base/QtLetterSet.h"
#include "platform/qt/base/QtLocale.h"
#include "platform/qt/base/QtLog.h"
#include "platform/qt/base/QtScheduler.h"
#include "platform/qt/base/QtTranslations.h"
#include "platform/qt/contacts/DesktopAddressBooks.h"
#include "platform/qt/desktop/QtApplication.h"
#include "platform/qt/desktop/QtClipboard.h"
#include "platform/qt/desktop/QtWorkspace.h"
#include "platform/qt/net/DeferredUrlFetcher.h"
#include "platform/qt/net/QtUrlFetcher.h"
#include "platform/qt/sound/ModuleSoundPlayer.h"
#include "platform/qt/storage/QtPreferences.h"
#include "platform/qt/ui/QtAlerts.h"

namespace vp {

class QtWindow;

// Every service of the Qt platform, for one program. Needs a QApplication. Each service is cheap
// to make: none reads a file, starts a thread or opens a connection before it is first used.
class QtPlatform {
public:
    // The log is the program's, made before anything else so that it also takes Qt's messages.
    QtPlatform(QtLog& programLog, Text version);

    Platform& platform() { return platform_; }
    // The window that hiding minimises. Until it is first painted, the fetches the platform is
    // asked for wait, so that the network stack and its thread start after the window is on screen.
    void setMainWindow(QtWindow* window);

    QtLog& log;
    QtPreferences preferences;
    QtWorkspace workspace;
    QtAlerts alerts;
    // Silent until a program has it load the sound module (Vantopad; VPDialer plays nothing).
    ModuleSoundPlayer sounds;
    QtClipboard clipboard;
    DesktopAddressBooks addressBooks;
    DeferredUrlFetcher fetcher{std::make_unique<QtUrlFetcher>()};
    QtLocale locale;
    QtScheduler scheduler;
    QtBundle bundle;
    QtApplication application;
    QtLetterSet letters;
    QtTranslations translations;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Platform platform_;
};

}  // namespace vp
