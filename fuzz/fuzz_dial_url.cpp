// The formatter and the dial URL: formatting for any region loses and adds no phone-pad
// character, and the URL a dial text gives is printable ASCII that keeps every digit and never
// reads as "tel://host".

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Dialing.h"
#include "core/NumberEntry.h"
#include "core/PhoneNumberFormatter.h"
#include "fuzz/FuzzInput.h"

using namespace vp;

namespace {

std::string asciiDigits(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The URL's text after "tel:", its percent escapes read; nothing when one is broken.
std::optional<std::string> decodedNumber(const std::string& url) {
    std::string decoded;
    for (std::size_t i = 4; i < url.size(); ++i) {
        if (url[i] != '%') {
            decoded += url[i];
            continue;
        }
        if (i + 2 >= url.size() || hexValue(url[i + 1]) < 0 || hexValue(url[i + 2]) < 0) {
            return std::nullopt;
        }
        decoded += static_cast<char>(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
        i += 2;
    }
    return decoded;
}

void checkDialUrl(const Text& dialText) {
    const std::string url = dialUrl(dialText);
    fuzz::require(url.starts_with("tel:"), "the URL is a tel: URL", dialText);
    fuzz::require(!url.starts_with("tel:/"), "the URL never begins with tel:/", dialText);
    for (const char c : url) {
        fuzz::require(c > 0x20 && c < 0x7F, "the URL is printable ASCII", dialText);
    }
    const std::optional<std::string> number = decodedNumber(url);
    fuzz::require(number.has_value(), "the URL's escapes are whole", dialText);
    fuzz::require(asciiDigits(*number) == asciiDigits(toUtf8(dialText)),
                  "the URL keeps every digit, in order", dialText);
    for (const char c : *number) {
        fuzz::require(static_cast<unsigned char>(c) > 0x20 && c != 0x7F,
                      "the URL holds no space, control character or line break", dialText);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::array<std::optional<Text>, 6> kRegions = {
        std::nullopt, Text(u"US"), Text(u"GB"), Text(u"UK"), Text(u"JP"), Text(u"FR")};
    FuzzedDataProvider input(data, size);
    const std::optional<Text>& region =
        kRegions[input.ConsumeIntegralInRange<std::size_t>(0, kRegions.size() - 1)];
    const Text number = fuzz::utf16Text(input, 4096);

    const PhoneNumberFormatter formatter;
    const Text formatted = formatter.formatWithLocale(number, region);
    fuzz::require(formatter.strip(formatted) == formatter.strip(number),
                  "formatting keeps every phone-pad character, in order", number);

    checkDialUrl(number);
    // What the call button dials: the field's text with the formatting taken away.
    const Text dialText = takeFormatAwayFrom(formatted);
    checkDialUrl(dialText);
    return 0;
}
