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

bool placeCall(Platform& platform, TextView dialText) {
    Translations& translations = platform.translations;
    const Text ok = translations.translate("Dialing", "OK");
    if (!platform.workspace.hasHandlerForScheme("tel")) {
        platform.alerts.runModal(
            translations.translate("Dialing",
                                   "No application on this computer can place calls. Install one "
                                   "that opens tel: links, such as KDE Connect, GNOME Calls or "
                                   "Linphone."),
            {ok});
        return false;
    }
    if (!platform.workspace.openURL(dialUrl(dialText))) {
        platform.alerts.runModal(translations.translate("Dialing",
                                                        "The call could not be placed: the program "
                                                        "that opens tel: links could not be "
                                                        "started."),
                                 {ok});
        return false;
    }
    return true;
}

void dialLastNumber(Platform& platform) {
    const auto lastNumber =
        platform.preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey);
    if (!lastNumber || !std::holds_alternative<Text>(*lastNumber)) return;
    const Text folded = platform.letters.foldedForDialling(std::get<Text>(*lastNumber));
    for (std::size_t i = 0; i < folded.size();) {
        if (!isDialCharacter(nextCodePoint(folded, i))) return;
    }
    placeCall(platform, folded);
}

}  // namespace vp
