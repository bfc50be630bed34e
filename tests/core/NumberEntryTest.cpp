/*
 * Checks how the number field is rewritten while someone enters a number. There are two ways in:
 * the application's keypad hands over a key to append, while the widget hands over a control that
 * has already been edited. Either way lower-case letters become digits and the text is then
 * formatted for the region. The tables feed one character at a time and record the field after
 * each, since every step starts from the formatted result of the one before. The opposite
 * direction, from display form to dial text, is checked on its own.
 */
#include "core/NumberEntry.h"

#include <gtest/gtest.h>

#include "tests/fake/FakePlatform.h"

namespace vp {
namespace {

using fake::FakePlatform;
using fake::FakeTextField;

// "a;b;c" into its parts.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find("; ", start);
        parts.push_back(list.substr(start, end - start));
        // For the last part end is npos, so the count above is far too large and substr stops at
        // the end of the text. Returning here keeps npos out of the next start. An empty list
        // gives one empty part.
        if (end == std::string::npos) return parts;
        start = end + 2;
    }
}

TEST(ReplaceLettersWithNumbers, MapsLowerCaseLettersOnly) {
    EXPECT_EQ(replaceLettersWithNumbers(u"abcdefghijklmnopqrstuvwxyz"),
              u"22233344455566677778889999");
    // Upper-case letters pass through unchanged here; it is the formatting step that removes them,
    // in regions that have patterns.
    EXPECT_EQ(replaceLettersWithNumbers(u"ABC xyz"), u"ABC 999");
    EXPECT_EQ(replaceLettersWithNumbers(u""), u"");
    EXPECT_EQ(replaceLettersWithNumbers(u"\u00e9+1 (800) flo-wers#"), u"\u00e9+1 (800) 356-9377#");
}

TEST(TakeFormatAwayFrom, GivesTheDialText) {
    // Each "(" is dropped and each ")" followed by a space becomes "-", while a ")" without a
    // space stays. So "((555)) 1" first loses its opening brackets, giving "555)) 1", and then
    // becomes "555)-1".
    const std::pair<Text, Text> cases[] = {
        {u"(555) 123-4567", u"555-123-4567"},
        {u"+1 (555) 123-4567", u"+1 555-123-4567"},
        {u"1 (555) 123-4567", u"1 555-123-4567"},
        {u"1 (5", u"1 5"},
        {u"555-1234", u"555-1234"},
        {u"011 4412345", u"011 4412345"},
        {u"0207 - 123 4567", u"0207 - 123 4567"},
        {u"(03) 1234 5678", u"03-1234 5678"},
        {u"555)", u"555)"},
        {u"", u""},
        {u"(() ) )  ", u"--- "},
        {u"((555)) 1", u"555)-1"},
    };
    for (const auto& [text, dial] : cases) {
        EXPECT_EQ(toUtf8(takeFormatAwayFrom(text)), toUtf8(dial)) << toUtf8(text);
    }
}

struct KeyPresses {
    const char* region;
    std::string keys;      // one key value per character
    std::string expected;  // the field after each key, "; " between
    // What the field holds before the first key; it does not appear in the expected list.
    Text startText = u"";
};

class ApplicationFieldUpdate : public testing::TestWithParam<KeyPresses> {};

TEST_P(ApplicationFieldUpdate, FormatsTheFieldAfterEachKey) {
    const KeyPresses& c = GetParam();
    FakePlatform fake;
    fake.regionCode = fromUtf8(c.region);
    FakeTextField field(fake.journal, "numText");
    field.setStringValue(c.startText);
    std::vector<std::string> seen;
    for (char key : c.keys) {
        // The field is not reset between keys, so each key is added to text that already has
        // separators. After "555-1234" a 5 makes eight digits, and the field changes to "(555)
        // 123-45".
        updateFieldWithKeyValue(&field, Text(1, static_cast<char16_t>(key)), fake.platform().locale,
                                fake.platform().log);
        seen.push_back(toUtf8(field.stringValue()));
    }
    EXPECT_EQ(seen, split(c.expected));
}

// An eleventh US digit fits no pattern unless the number starts with 1, so the separators
// disappear and 55512345678 remains. In JP nine digits stay together after the area code and the
// tenth splits them into 1234 5678. DE has no patterns, so its digits stay as typed.
INSTANTIATE_TEST_SUITE_P(
    KeyTable, ApplicationFieldUpdate,
    testing::Values(
        KeyPresses{"US", "5551234567",
                   "5; 55; 555; 555-1; 555-12; 555-123; 555-1234; (555) 123-45; (555) 123-456; "
                   "(555) 123-4567"},
        KeyPresses{"US", "8", "55512345678", u"(555) 123-4567"},
        KeyPresses{"US", "*5", "555*; 555*5", u"555"},
        KeyPresses{"UK", "02071234567",
                   "0; 02; 020; 0207; 0207 - 1; 0207 - 12; 0207 - 123; 0207 - 123 4; "
                   "0207 - 123 45; 0207 - 123 456; 0207 - 123 4567"},
        KeyPresses{"JP", "0312345678",
                   "0; (03; (03) 1; (03) 12; (03) 123; (03) 1234; (03) 12345; (03) 123456; "
                   "(03) 1234567; (03) 1234 5678"},
        KeyPresses{"DE", "5551234", "5; 55; 555; 5551; 55512; 555123; 5551234"},
        // Pasted, unformatted text is formatted as a whole at the next key.
        KeyPresses{"US", "7", "(555) 123-4567", u"555.123.456"},
        // Letters already in the field become digits; the key itself is appended after that.
        KeyPresses{"DE", "#", "3569377#", u"flowers"}));

TEST(ApplicationFieldUpdate, LogsRegionCodeAndNameEachTime) {
    FakePlatform fake;
    FakeTextField field(fake.journal, "numText");
    updateFieldWithKeyValue(&field, u"5", fake.platform().locale, fake.platform().log);
    // Without a region code both log lines say (null), but the key is still appended.
    fake.regionCode.reset();
    updateFieldWithKeyValue(&field, u"5", fake.platform().locale, fake.platform().log);
    EXPECT_EQ(fake.journal,
              (fake::Journal{"log: countryCode = US", "log: countryName = United States",
                             "log: countryCode = (null)", "log: countryName = (null)"}));
    EXPECT_EQ(field.stringValue(), u"55");
}

// The empty journal shows that the function returns before it logs the region.
TEST(ApplicationFieldUpdate, AbsentFieldIsLeftAlone) {
    FakePlatform fake;
    updateFieldWithKeyValue(nullptr, u"5", fake.platform().locale, fake.platform().log);
    EXPECT_TRUE(fake.journal.empty());
}

struct Typing {
    const char* region;
    Text typed;
    std::string expected;
};

class WidgetFieldUpdate : public testing::TestWithParam<Typing> {};

TEST_P(WidgetFieldUpdate, FormatsTheFieldAfterEachEdit) {
    const Typing& c = GetParam();
    FakePlatform fake;
    fake.regionCode = fromUtf8(c.region);
    FakeTextField field(fake.journal, "numTextField");
    std::vector<std::string> seen;
    for (char16_t typed : c.typed) {
        // The test adds the character itself, because the function is called after the edit and
        // expects to find it in the control.
        field.setStringValue(field.stringValue() + typed);
        updateFieldAfterEdit(&field, field, fake.platform().letters, fake.platform().locale,
                             fake.platform().log);
        seen.push_back(toUtf8(field.stringValue()));
    }
    EXPECT_EQ(seen, split(c.expected));
}

// A lower-case f becomes 3 and moves the number on to "1 (800) 3". An upper-case F is not
// converted, and the US formatting strips it, so the field stays at "1 (800".
INSTANTIATE_TEST_SUITE_P(
    TypingTable, WidgetFieldUpdate,
    testing::Values(Typing{"US", u"1800flowers",
                           "1; 1 (8; 1 (80; 1 (800; 1 (800) 3; 1 (800) 35; 1 (800) 356; "
                           "1 (800) 356-9; 1 (800) 356-93; 1 (800) 356-937; 1 (800) 356-9377"},
                    Typing{"US", u"1800FLOWERS",
                           "1; 1 (8; 1 (80; 1 (800; 1 (800; 1 (800; 1 (800; 1 (800; 1 (800; "
                           "1 (800; 1 (800"},
                    Typing{"DE", u"flowers", "3; 35; 356; 3569; 35693; 356937; 3569377"}));

// The text is read from the edited control and the result goes to the field, whose own "abc" is
// lost. In the other tests both arguments are the same field, which would hide a mix-up.
TEST(WidgetFieldUpdate, FormatsTheEditedControlAndLogsChangedLast) {
    FakePlatform fake;
    FakeTextField field(fake.journal, "numTextField");
    FakeTextField other(fake.journal, "other");
    field.setStringValue(u"abc");
    other.setStringValue(u"5551234");
    updateFieldAfterEdit(&field, other, fake.platform().letters, fake.platform().locale,
                         fake.platform().log);
    EXPECT_EQ(field.stringValue(), u"555-1234");
    EXPECT_EQ(fake.journal, (fake::Journal{"log: countryCode = US",
                                           "log: countryName = United States", "log: changed"}));
}

}  // namespace
}  // namespace vp
