#include "core/PhoneNumberFormatter.h"

namespace vp {

namespace {

constexpr std::size_t kLongestPattern = 17;

unsigned char low8(char16_t unit) { return static_cast<unsigned char>(unit & 0xFF); }

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Position of the first phone-pad character at or after `from`, or the end of the text.
std::size_t nextPhonePad(TextView text, std::size_t from) {
    while (from < text.size() && !PhoneNumberFormatter::canBeInputByPhonePad(low8(text[from]))) {
        ++from;
    }
    return from;
}

// Reads the pattern against the stripped input (stripping on the fly, so nothing is copied);
// true when the pattern took every input character. The result holds what it laid out.
bool layIntoPattern(TextView input, std::u16string_view pattern, Text& result) {
    std::size_t in = nextPhonePad(input, 0);
    std::size_t at = 0;
    while (in < input.size() && at < pattern.size()) {
        const char16_t placeholder = pattern[at];
        const unsigned char character = low8(input[in]);
        if (placeholder == u'#') {
            if (!isDigit(character)) return false;
            result += static_cast<char16_t>(character);
            in = nextPhonePad(input, in + 1);
            ++at;
        } else if (placeholder == u'$') {
            for (; in < input.size(); in = nextPhonePad(input, in + 1)) {
                result += static_cast<char16_t>(low8(input[in]));
            }
        } else if (PhoneNumberFormatter::canBeInputByPhonePad(low8(placeholder))) {
            if (character != placeholder) return false;
            result += placeholder;
            in = nextPhonePad(input, in + 1);
            ++at;
        } else {
            // A separator; stripped input never holds one, so it consumes nothing.
            result += placeholder;
            ++at;
        }
    }
    return in == input.size();
}

}  // namespace

PhoneNumberFormatter::PhoneNumberFormatter()
    : predefinedFormats{{
          {u"US",
           {u"+1 (###) ###-####", u"1 (###) ###-####", u"011 $", u"###-####", u"(###) ###-####"},
           5},
          {u"UK",
           {u"+44 ##########", u"00 $", u"0### - ### ####", u"0## - #### ####", u"0#### - ######"},
           5},
          {u"JP", {u"+81 ############", u"001 $", u"(0#) #######", u"(0#) #### ####", u""}, 4},
      }} {}

bool PhoneNumberFormatter::canBeInputByPhonePad(unsigned char character) {
    return isDigit(character) || character == '*' || character == '#' || character == '+';
}

Text PhoneNumberFormatter::strip(TextView text) const {
    Text result;
    for (std::size_t at = nextPhonePad(text, 0); at < text.size(); at = nextPhonePad(text, at + 1)) {
        if (result.empty()) result.reserve(text.size() - at);
        result += static_cast<char16_t>(low8(text[at]));
    }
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

    Text result;
    result.reserve(numberText.size() + kLongestPattern);
    for (std::size_t i = 0; i < formats->patternCount; ++i) {
        if (layIntoPattern(numberText, formats->patterns[i], result)) return result;
        result.clear();
    }
    for (std::size_t at = nextPhonePad(numberText, 0); at < numberText.size();
         at = nextPhonePad(numberText, at + 1)) {
        result += static_cast<char16_t>(low8(numberText[at]));
    }
    return result;
}

}  // namespace vp
