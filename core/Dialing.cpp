#include "core/Dialing.h"

#include "core/Defaults.h"
#include "core/PercentEncoding.h"

namespace vp {

namespace {

// What a tel: URI may hold as it is: RFC 3966's unreserved, mark and param-unreserved characters.
constexpr char kTelCharacters[] = "-_.!~*'()[]/:&+$";

}  // namespace

std::string dialUrl(TextView dialText) {
    Text withoutSpaces;
    withoutSpaces.reserve(dialText.size());
    for (char16_t unit : dialText) {
        if (unit != u' ') withoutSpaces += unit;
    }
    return "tel:" + percentEncoded(withoutSpaces, kTelCharacters);
}

bool placeCall(Workspace& workspace, Alerts& alerts, TextView dialText) {
    if (!workspace.hasHandlerForScheme("tel")) {
        alerts.runModal(kNoCallHandlerMessage, {u"OK"});
        return false;
    }
    workspace.openURL(dialUrl(dialText));
    return true;
}

void dialLastNumber(Preferences& preferences, Workspace& workspace, Alerts& alerts) {
    const auto lastNumber = preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey);
    if (lastNumber && std::holds_alternative<Text>(*lastNumber)) {
        placeCall(workspace, alerts, std::get<Text>(*lastNumber));
    }
}

}  // namespace vp
