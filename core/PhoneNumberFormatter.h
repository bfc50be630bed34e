#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/Text.h"

namespace vp {

// Lays the phone-pad characters of a number text into the first of its region's patterns that
// takes all of them. Every code unit is looked at through its low 8 bits only.
class PhoneNumberFormatter {
public:
    PhoneNumberFormatter();

    // The display form of the number text for the region; unchanged when the region has no entry.
    Text formatWithLocale(TextView numberText, const std::optional<Text>& regionCode) const;
    // Only the phone-pad characters of the text, in their order.
    Text strip(TextView text) const;
    // Whether the character is one of 0-9, *, # and +.
    static bool canBeInputByPhonePad(unsigned char character);

private:
    static constexpr std::size_t kMaxPatterns = 5;
    struct RegionFormats {
        std::u16string_view regionCode;
        std::array<std::u16string_view, kMaxPatterns> patterns;
        std::size_t patternCount;
    };

    const RegionFormats* formatsFor(const std::optional<Text>& regionCode) const;

    std::array<RegionFormats, 4> predefinedFormats;
};

}  // namespace vp
