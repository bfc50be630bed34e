/*
 * Gathers references to the system's services into one aggregate. Since its members are
 * references, a Platform must be given every service when it is created, in the order declared
 * here, and cannot be assigned to later. It owns none of them, so their lifetime is their
 * creator's business.
 */
#pragma once

#include "platform/AddressBook.h"
#include "platform/Alerts.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/LetterSet.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"
#include "platform/SoundPlayer.h"
#include "platform/Translations.h"
#include "platform/UrlFetcher.h"
#include "platform/Workspace.h"

namespace vp {

// Every service a controller asks of the system; each one outlives the controllers.
struct Platform {
    Log& log;
    Preferences& preferences;
    Workspace& workspace;
    Alerts& alerts;
    SoundPlayer& sounds;
    Clipboard& clipboard;
    AddressBooks& addressBooks;
    UrlFetcher& fetcher;
    Locale& locale;
    Scheduler& scheduler;
    Bundle& bundle;
    Application& application;
    LetterSet& letters;
    Translations& translations;
};

}  // namespace vp
