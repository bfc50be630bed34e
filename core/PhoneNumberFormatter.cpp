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
    for (const char c : "0123456789*#+"sv) isPhonePad[static_cast<unsigned char>(c)] = true;
    return isPhonePad;
}();

unsigned char low8(char16_t unit) { return static_cast<unsigned char>(unit & 0xFF); }

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Position of the first phone-pad character at or after `from`, or the end of the text.
std::size_t nextPhonePad(TextView text, std::size_t from) {
    while (from < text.size() && !kIsPhonePad[low8(text[from])]) ++from;
    return from;
}

void appendStripped(TextView text, Text& result) {
    for (std::size_t at = nextPhonePad(text, 0); at < text.size();
         at = nextPhonePad(text, at + 1)) {
        result += static_cast<char16_t>(low8(text[at]));
    }
}

// What a pattern laid out of a number text: `text`, followed by the stripped number text from
// `restFrom` on.
struct Layout {
    std::array<char16_t, kLongestPattern> text;
    std::size_t size = 0;
    std::size_t restFrom = 0;
};

// Reads the pattern against the number text, stripping it on the fly; true when the pattern takes
// every phone-pad character of it.
bool layIntoPattern(TextView numberText, std::u16string_view pattern, Layout& layout) {
    std::size_t in = nextPhonePad(numberText, 0);
    std::size_t at = 0;
    for (; at < pattern.size() && in < numberText.size(); ++at) {
        const char16_t placeholder = pattern[at];
        const unsigned char character = low8(numberText[in]);
        if (placeholder == u'$') break;  // takes the rest of the input unchanged
        if (placeholder == u'#') {
            if (!isDigit(character)) return false;
        } else if (kIsPhonePad[low8(placeholder)]) {
            if (character != placeholder) return false;
        } else {
            // A separator; stripped input never holds one, so it consumes nothing.
            layout.text[at] = placeholder;
            continue;
        }
        layout.text[at] = character;
        in = nextPhonePad(numberText, in + 1);
    }
    // Every pattern character read before a rest placeholder laid out one character.
    layout.size = at;
    layout.restFrom = in;
    // Input left over is taken only by a rest placeholder, which is where the reading stopped.
    return in == numberText.size() || at < pattern.size();
}

}  // namespace

PhoneNumberFormatter::PhoneNumberFormatter()
    : predefinedFormats{{
          {u"US", kUsPatterns, 5},
          {u"UK", kUkPatterns, 5},
          // Every locale of the United Kingdom gives the ISO code "GB".
          {u"GB", kUkPatterns, 5},
          {u"JP", kJpPatterns, 4},
      }} {}

bool PhoneNumberFormatter::canBeInputByPhonePad(unsigned char character) {
    return kIsPhonePad[character];
}

Text PhoneNumberFormatter::strip(TextView text) const {
    Text result;
    result.reserve(text.size());
    appendStripped(text, result);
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

    for (std::size_t i = 0; i < formats->patternCount; ++i) {
        Layout layout;
        if (layIntoPattern(numberText, formats->patterns[i], layout)) {
            // Sized to the layout, so that a short one needs no heap memory.
            Text result;
            if (layout.restFrom < numberText.size()) {
                result.reserve(layout.size + numberText.size() - layout.restFrom);
            }
            result.append(layout.text.data(), layout.size);
            appendStripped(numberText.substr(layout.restFrom), result);
            return result;
        }
    }
    return strip(numberText);
}

}  // namespace vp
