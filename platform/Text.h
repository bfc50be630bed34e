#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vp {

// Text as the number fields deliver it: UTF-16 code units; lengths and positions count code units.
using Text = std::u16string;
using TextView = std::u16string_view;

// Text from UTF-8 and back, for log lines, URLs and files. Invalid UTF-8 bytes become U+FFFD; a
// lone surrogate becomes U+FFFD in UTF-8.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);

// The text, or "(null)" where there is none, as a log line shows a missing value.
Text orNull(const std::optional<Text>& value);

// A character above U+FFFF is two code units, a high surrogate followed by a low one.
constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Whether a whole surrogate pair begins at the position.
constexpr bool startsSurrogatePair(TextView text, std::size_t position) {
    return position + 1 < text.size() && isHighSurrogate(text[position]) &&
           isLowSurrogate(text[position + 1]);
}

// The character at the position, which is moved past it; a lone surrogate is its own value.
constexpr char32_t nextCodePoint(TextView text, std::size_t& position) {
    if (startsSurrogatePair(text, position)) {
        const char32_t high = text[position];
        const char32_t low = text[position + 1];
        position += 2;
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }
    return text[position++];
}

// Appends the character as one code unit or as a surrogate pair.
inline void appendCodePoint(Text& text, char32_t c) {
    if (c < 0x10000) {
        text += static_cast<char16_t>(c);
    } else {
        text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

}  // namespace vp
