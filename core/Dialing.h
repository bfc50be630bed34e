#pragma once

#include <string>

#include "platform/Alerts.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/Workspace.h"

namespace vp {

inline constexpr char16_t kNoCallHandlerMessage[] =
    u"No application on this computer can place calls. Install one that opens tel: links, such as "
    u"KDE Connect, GNOME Calls or Linphone.";

// The standard tel: URL of a dial text: spaces left out, every character a tel: URI may not hold
// percent-encoded as UTF-8 ("#" as "%23").
std::string dialUrl(TextView dialText);

// Hands the dial URL to the desktop's tel: handler. When the computer has none, tells the user
// so in an alert instead and answers false.
bool placeCall(Workspace& workspace, Alerts& alerts, TextView dialText);

// Dials the number last stored by either program, exactly as stored; dials nothing when none is.
void dialLastNumber(Preferences& preferences, Workspace& workspace, Alerts& alerts);

}  // namespace vp
