#pragma once

#include "platform/Platform.h"
#include "platform/qt/CurlUrlFetcher.h"
#include "platform/qt/QtAlerts.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBundle.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtLetterSet.h"
#include "platform/qt/QtLocale.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtPreferences.h"
#include "platform/qt/QtScheduler.h"
#include "platform/qt/QtSoundPlayer.h"
#include "platform/qt/QtWorkspace.h"
#include "platform/qt/VCardAddressBooks.h"

namespace vp {

class QtWindow;

// Every service of the Qt platform, for one program. Needs a QApplication.
class QtPlatform {
public:
    QtPlatform(const char* programName, Text version);

    Platform& platform() { return platform_; }
    // The window that hiding minimises.
    void setMainWindow(QtWindow* window);

    QtLog log;
    QtPreferences preferences;
    QtWorkspace workspace;
    QtAlerts alerts;
    QtSoundPlayer sounds;
    QtClipboard clipboard;
    VCardAddressBooks addressBooks;
    CurlUrlFetcher fetcher;
    QtLocale locale;
    QtScheduler scheduler;
    QtBundle bundle;
    QtApplication application;
    QtLetterSet letters;

private:
    Platform platform_;
};

}  // namespace vp
