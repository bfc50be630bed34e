#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Locale.h"

namespace vp {

// The territory of the user's locale for telephone numbers, from the environment, read on every
// call; the last answers are kept, so a key press that asks again costs a comparison.
class QtLocale : public Locale {
public:
    std::optional<Text> regionCode() override;
    std::optional<Text> displayNameForRegion(const std::optional<Text>& regionCode) override;

    // The territory of a locale name such as "en_US.UTF-8@euro"; nothing for C, POSIX and names
    // without one.
    static std::optional<Text> regionOfLocaleName(std::string_view localeName);

private:
    std::string localeName_;  // the locale name regionCode last read, and its region
    std::optional<Text> region_;
    std::optional<Text> namedRegion_;  // the region displayNameForRegion last named, and its name
    std::optional<Text> regionName_;
};

}  // namespace vp
