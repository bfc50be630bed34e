#pragma once

#include "platform/Text.h"

namespace vp {

// The texts a person reads, in the user's language. Each is looked up by its scope (the class
// that shows it) and its English source, written out at the call, so that the translators' tools
// find it there: `translations.translate("AppDelegate", "Update Available!")`.
class Translations {
public:
    virtual ~Translations() = default;
    // The translation of the UTF-8 source text, or the source itself where there is none.
    virtual Text translate(const char* scope, const char* source) = 0;
};

// The text with every "%1" in it replaced by the argument, as a translated text places it.
Text withArgument(TextView text, TextView argument);

}  // namespace vp
