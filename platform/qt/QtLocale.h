#pragma once

#include <optional>
#include <string_view>

#include "platform/Locale.h"

namespace vp {

// The territory of the user's locale for telephone numbers, from the environment.
class QtLocale : public Locale {
public:
    std::optional<Text> regionCode() override;
    std::optional<Text> displayNameForRegion(const std::optional<Text>& regionCode) override;

    // The territory of a locale name such as "en_US.UTF-8@euro"; nothing for C, POSIX and names
    // without one.
    static std::optional<Text> regionOfLocaleName(std::string_view localeName);
};

}  // namespace vp
