#pragma once

#include <optional>

#include "platform/Text.h"

namespace vp {

class Locale {
public:
    virtual ~Locale() = default;
    // The two-letter region code of the user's locale, read anew each time; may be absent.
    virtual std::optional<Text> regionCode() = 0;
    // The region's display name in the user's language; nothing when unknown or absent.
    virtual std::optional<Text> displayNameForRegion(const std::optional<Text>& regionCode) = 0;
};

}  // namespace vp
