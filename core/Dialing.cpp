#include "core/Dialing.h"

#include "core/Defaults.h"
#include "core/NumberEntry.h"
#include "core/PercentEncoding.h"

namespace vp {

namespace {

// What a tel: URI may hold as it is: RFC 3966's unreserved, mark and param-unreserved characters,
// but "/", which after "tel:" would start an authority ("tel://127.0.0.1").
constexpr char kTelCharacters[] = "-_.!~*'()[]:&+$";

// Spaces, C0 and C1 controls and the Unicode line and paragraph separators: none of them can be
// part of a number, and a handler must never receive one.
bool isLeftOut(char16_t unit) {
    return unit == u' ' || unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 ||
           unit == 0x2029;
}

}  // namespace

std::string dialUrl(TextView dialText) {
    Text kept;
    kept.reserve(dialText.size());
    for (char16_t unit : dialText) {
        if (!isLeftOut(unit)) kept += unit;
    }
    return "tel:" + percentEncoded(kept, kTelCharacters);
}

bool placeCall(Workspace& workspace, Alerts& alerts, TextView dialText) {
    if (!workspace.hasHandlerForScheme("tel")) {
        alerts.runModal(kNoCallHandlerMessage, {u"OK"});
        return false;
    }
    if (!workspace.openURL(dialUrl(dialText))) {
        alerts.runModal(kCallNotStartedMessage, {u"OK"});
        return false;
    }
    return true;
}

void dialLastNumber(Preferences& preferences, Workspace& workspace, Alerts& alerts,
                    LetterSet& letters) {
    const auto lastNumber = preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey);
    if (!lastNumber || !std::holds_alternative<Text>(*lastNumber)) return;
    const Text folded = letters.foldedForDialling(std::get<Text>(*lastNumber));
    for (std::size_t i = 0; i < folded.size();) {
        if (!isDialCharacter(nextCodePoint(folded, i))) return;
    }
    placeCall(workspace, alerts, folded);
}

}  // namespace vp
