#include "core/Dialing.h"

#include <cstring>

namespace vp {

namespace {

// Characters that stand in a tel: URI as they are (RFC 3966 unreserved, mark and
// param-unreserved characters).
bool standsUnescaped(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return c != '\0' && std::strchr("-_.!~*'()[]/:&+$", c) != nullptr;
}

}  // namespace

std::string dialUrl(TextView dialText) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    Text withoutSpaces;
    withoutSpaces.reserve(dialText.size());
    for (char16_t unit : dialText) {
        if (unit != u' ') withoutSpaces += unit;
    }
    std::string url = "tel:";
    for (unsigned char c : toUtf8(withoutSpaces)) {
        if (standsUnescaped(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0x0F];
        }
    }
    return url;
}

bool placeCall(Workspace& workspace, Alerts& alerts, TextView dialText) {
    if (!workspace.hasHandlerForScheme("tel")) {
        alerts.runModal(kNoCallHandlerMessage, {u"OK"});
        return false;
    }
    workspace.openURL(dialUrl(dialText));
    return true;
}

}  // namespace vp
