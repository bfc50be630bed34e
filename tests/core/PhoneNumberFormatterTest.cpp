#include "core/PhoneNumberFormatter.h"

#include <gtest/gtest.h>

namespace vp {
namespace {

struct FormatCase {
    const char* region;  // nullptr: no region code
    Text input;
    Text expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << (c.region ? c.region : "(none)") << " \"" << toUtf8(c.input) << "\"";
}

class FormatWithLocale : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatWithLocale, GivesTheDisplayForm) {
    const FormatCase& c = GetParam();
    const std::optional<Text> region =
        c.region ? std::optional<Text>(fromUtf8(c.region)) : std::nullopt;
    EXPECT_EQ(toUtf8(PhoneNumberFormatter().formatWithLocale(c.input, region)), toUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedResults, FormatWithLocale,
    testing::Values(
        FormatCase{"US", u"", u""}, FormatCase{"US", u"5", u"5"}, FormatCase{"US", u"555", u"555"},
        FormatCase{"US", u"5555", u"555-5"}, FormatCase{"US", u"5551234", u"555-1234"},
        FormatCase{"US", u"55512345", u"(555) 123-45"},
        FormatCase{"US", u"5551234567", u"(555) 123-4567"},
        FormatCase{"US", u"55512345678", u"55512345678"}, FormatCase{"US", u"1", u"1"},
        FormatCase{"US", u"15", u"1 (5"}, FormatCase{"US", u"15551234567", u"1 (555) 123-4567"},
        FormatCase{"US", u"+", u"+"}, FormatCase{"US", u"+15551234567", u"+1 (555) 123-4567"},
        FormatCase{"US", u"+44", u"+44"}, FormatCase{"US", u"0", u"0"},
        FormatCase{"US", u"0114", u"011 4"}, FormatCase{"US", u"0114412345", u"011 4412345"},
        FormatCase{"US", u"011*#", u"011 *#"}, FormatCase{"US", u"02", u"02"},
        FormatCase{"US", u"555*", u"555*"}, FormatCase{"US", u"555.123.4567", u"(555) 123-4567"},
        FormatCase{"US", u"(555) 123-4567", u"(555) 123-4567"}, FormatCase{"US", u"abc", u""},
        FormatCase{"UK", u"0", u"0"}, FormatCase{"UK", u"0049301234", u"00 49301234"},
        FormatCase{"UK", u"0161", u"0161"}, FormatCase{"UK", u"02071234567", u"0207 - 123 4567"},
        FormatCase{"UK", u"+442071234567", u"+44 2071234567"},
        FormatCase{"UK", u"5551234", u"5551234"},
        FormatCase{"UK", u"(555) 123-4567", u"5551234567"}, FormatCase{"JP", u"0", u"0"},
        FormatCase{"JP", u"03", u"(03"}, FormatCase{"JP", u"031234567", u"(03) 1234567"},
        FormatCase{"JP", u"0312345678", u"(03) 1234 5678"},
        FormatCase{"JP", u"0011234", u"001 1234"},
        FormatCase{"JP", u"+81312345678", u"+81 312345678"},
        FormatCase{"DE", u"(555) 123-4567x", u"(555) 123-4567x"},
        // Britain's ISO code takes the same patterns as "UK".
        FormatCase{"GB", u"02079460958", u"0207 - 946 0958"},
        FormatCase{"GB", u"+442079460958", u"+44 2079460958"},
        FormatCase{"us", u"5551234", u"5551234"}));

INSTANTIATE_TEST_SUITE_P(
    FurtherEdges, FormatWithLocale,
    testing::Values(
        // Empty text for regions with and without patterns, and without a region.
        FormatCase{"UK", u"", u""}, FormatCase{"JP", u"", u""}, FormatCase{"DE", u"", u""},
        FormatCase{nullptr, u"", u""},
        // No region code: returned exactly as given, letters and all.
        FormatCase{nullptr, u"(555) abc", u"(555) abc"},
        // Upper-case letters disappear where the region has patterns.
        FormatCase{"US", u"1800FLOWERS", u"1 (800"},
        // Code units above U+00FF are read by their low 8 bits.
        FormatCase{"US", u"\u0130", u"0"}, FormatCase{"US", u"\u012B", u"+"},
        FormatCase{"US", u"\u0135\u0135\u0135", u"555"},
        FormatCase{"US", u"5\u00e95\u20ac5", u"555"},
        // A surrogate pair's halves are code units like any other (U+1F435 is D83D DC35: "=" then
        // "5").
        FormatCase{"US", u"55\U0001F435", u"555"},
        // UK: the 3rd pattern takes everything the 4th and 5th would.
        FormatCase{"UK", u"01611234567", u"0161 - 123 4567"},
        FormatCase{"UK", u"0161123456789", u"0161123456789"},
        // JP: the 3rd pattern runs out at nine digits, the 4th takes ten.
        FormatCase{"JP", u"03123456789", u"03123456789"},
        // A rest placeholder takes any length.
        FormatCase{"UK", u"00123456789012345678901234567890", u"00 123456789012345678901234567890"},
        // Accepted results never end with a separator.
        FormatCase{"US", u"555123", u"555-123"}, FormatCase{"US", u"1555", u"1 (555"},
        FormatCase{"JP", u"03123", u"(03) 123"}));

TEST(PhoneNumberFormatter, FormattingAFormattedTextChangesNothing) {
    const PhoneNumberFormatter formatter;
    for (const char* region : {"US", "UK", "JP", "DE"}) {
        for (const Text input : {u"5551234567", u"15551234567", u"+15551234567", u"0114412345",
                                 u"02071234567", u"0312345678", u"555*", u"12", u"+81312"}) {
            const std::optional<Text> code = fromUtf8(region);
            const Text once = formatter.formatWithLocale(input, code);
            EXPECT_EQ(formatter.formatWithLocale(once, code), once) << region << toUtf8(input);
        }
    }
}

TEST(PhoneNumberFormatter, StripKeepsOnlyPhonePadCharactersInOrder) {
    const PhoneNumberFormatter formatter;
    EXPECT_EQ(formatter.strip(u""), u"");
    EXPECT_EQ(formatter.strip(u"+1 (555) 123-4567 ext. #9*"), u"+15551234567#9*");
    EXPECT_EQ(formatter.strip(u"$%&abcXYZ -()"), u"");
    EXPECT_EQ(formatter.strip(u"\u0130\u012B\u0123"), u"0+#");
}

TEST(PhoneNumberFormatter, PhonePadCharactersAreDigitsStarPoundAndPlus) {
    std::string accepted;
    for (int c = 0; c < 256; ++c) {
        if (PhoneNumberFormatter::canBeInputByPhonePad(static_cast<unsigned char>(c))) {
            accepted += static_cast<char>(c);
        }
    }
    EXPECT_EQ(accepted, "#*+0123456789");
}

}  // namespace
}  // namespace vp
