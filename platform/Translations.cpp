/*
 * Fills a translated text's placeholder in one left-to-right pass; the argument is copied
 * unscanned, so a "%1" inside it stays.
 */
#include "platform/Translations.h"

namespace vp {

Text withArgument(TextView text, TextView argument) {
    Text result;
    result.reserve(text.size() + argument.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u'1') {
            result += argument;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace vp
