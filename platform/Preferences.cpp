/*
 * Reduces a stored preference, which may be absent, a boolean or a string, to a plain bool or to
 * text for a log.
 */
#include "platform/Preferences.h"

namespace vp {

bool boolValue(const std::optional<PreferenceValue>& value) {
    if (!value) return false;
    if (const bool* flag = std::get_if<bool>(&*value)) return *flag;
    const Text& text = std::get<Text>(*value);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n')) ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    while (i < text.size() && text[i] == u'0') ++i;
    // Nothing is left after blanks, sign and zeros, so "000" is false, while " -007" stops at the
    // 7 and is true.
    if (i == text.size()) return false;
    const char16_t first = text[i];
    return first == u'Y' || first == u'y' || first == u'T' || first == u't' ||
           (first >= u'1' && first <= u'9');
}

Text describe(const std::optional<PreferenceValue>& value) {
    if (!value) return u"(null)";
    if (const bool* flag = std::get_if<bool>(&*value)) return *flag ? u"1" : u"0";
    return std::get<Text>(*value);
}

}  // namespace vp
