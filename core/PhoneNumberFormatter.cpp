#include "core/PhoneNumberFormatter.h"

#include <algorithm>

namespace vp {

namespace {

using namespace std::string_view_literals;

constexpr std::array kUsPatterns{u"+1 (###) ###-####"sv, u"1 (###) ###-####"sv, u"011 $"sv,
                                 u"###-####"sv, u"(###) ###-####"sv};
constexpr std::array kUkPatterns{u"+44 ##########"sv, u"00 $"sv, u"0### - ### ####"sv,
                                 u"0## - #### ####"sv, u"0#### - ######"sv};
constexpr std::array kJpPatterns{u"+81 ############"sv, u"001 $"sv, u"(0#) #######"sv,
                                 u"(0#) #### ####"sv, u""sv};

template <std::size_t count>
constexpr std::size_t longestOf(const std::array<std::u16string_view, count>& patterns) {
    std::size_t longest = 0;
    for (const std::u16string_view pattern : patterns) longest = std::max(longest, pattern.size());
    return longest;
}

// A pattern lays out at most one character per pattern character before a rest placeholder.
constexpr std::size_t kLongestPattern =
    std::max({longestOf(kUsPatterns), longestOf(kUkPatterns), longestOf(kJpPatterns)});

constexpr std::array<bool, 256> kIsPhonePad = [] {
    std::array<bool, 256> isPhonePad{};
    for (const unsigned char c : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '*', '#', '+'}) {
        isPhonePad[c] = true;
    }
    return isPhonePad;
}();

unsigned char low8(char16_t unit) { return static_cast<unsigned char>(unit & 0xFF); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Writes the phone-pad characters of the text to `out`, which has room for the whole text;
// returns how many it wrote.
std::size_t stripInto(TextView text, char16_t* out) {
    std::size_t written = 0;
    for (const char16_t unit : text) {
        const unsigned char character = low8(unit);
        out[written] = character;
        written += kIsPhonePad[character];
    }
    return written;
}

// What a pattern laid out of the input: `text`, then the input from `restFrom` on unchanged.
struct Layout {
    std::array<char16_t, kLongestPattern> text;
    std::size_t size = 0;
    std::size_t restFrom = 0;
};

// Reads the pattern against the stripped input; true when the pattern takes every input character.
bool layIntoPattern(TextView input, std::u16string_view pattern, Layout& layout) {
    std::size_t in = 0;
    for (std::size_t at = 0; in < input.size() && at < pattern.size(); ++at) {
        const char16_t placeholder = pattern[at];
        if (placeholder == u'$') {
            layout.restFrom = in;  // takes the rest of the input unchanged
            return true;
        } else if (placeholder == u'#') {
            if (!isDigit(input[in])) return false;
            layout.text[layout.size++] = input[in++];
        } else if (kIsPhonePad[low8(placeholder)]) {
            if (input[in] != placeholder) return false;
            layout.text[layout.size++] = input[in++];
        } else {
            // A separator; stripped input never holds one, so it consumes nothing.
            layout.text[layout.size++] = placeholder;
        }
    }
    layout.restFrom = in;
    return in == input.size();
}

}  // namespace

PhoneNumberFormatter::PhoneNumberFormatter()
    : predefinedFormats{{
          {u"US", kUsPatterns, 5},
          {u"UK", kUkPatterns, 5},
          {u"JP", kJpPatterns, 4},
      }} {}

bool PhoneNumberFormatter::canBeInputByPhonePad(unsigned char character) {
    return kIsPhonePad[character];
}

Text PhoneNumberFormatter::strip(TextView text) const {
    Text result(text.size(), u'\0');
    result.resize(stripInto(text, result.data()));
    return result;
}

const PhoneNumberFormatter::RegionFormats* PhoneNumberFormatter::formatsFor(
    const std::optional<Text>& regionCode) const {
    if (!regionCode) return nullptr;
    for (const RegionFormats& formats : predefinedFormats) {
        if (formats.regionCode == *regionCode) return &formats;
    }
    return nullptr;
}

Text PhoneNumberFormatter::formatWithLocale(TextView numberText,
                                            const std::optional<Text>& regionCode) const {
    const RegionFormats* formats = formatsFor(regionCode);
    if (!formats) return Text(numberText);

    // The stripped input is kept in the result, which has room for it and the longest layout;
    // an accepted layout then replaces the part of the input it covers.
    Text result(numberText.size() + kLongestPattern, u'\0');
    result.resize(stripInto(numberText, result.data()));
    const TextView input = result;
    for (std::size_t i = 0; i < formats->patternCount; ++i) {
        Layout layout;
        if (layIntoPattern(input, formats->patterns[i], layout)) {
            result.replace(0, layout.restFrom, layout.text.data(), layout.size);
            return result;
        }
    }
    return result;
}

}  // namespace vp
