#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/Text.h"

namespace vp {

// The standard tel: URL of a dial text: spaces, control characters and line breaks left out,
// every other character a tel: URI may not hold percent-encoded as UTF-8 ("#" as "%23", "/" as
// "%2F", so the URL never reads as "tel://host").
std::string dialUrl(TextView dialText);

// Hands the dial URL to the desktop's tel: handler. When the computer has none, or the handler
// could not be started, tells the user so in an alert instead and answers false.
bool placeCall(Platform& platform, TextView dialText);

// Dials the number last stored by either program, folded for dialling as a paste is. Dials nothing
// when none is stored, or when the stored text, folded, still holds anything but dial characters:
// leaving those out could call someone else.
void dialLastNumber(Platform& platform);

}  // namespace vp
