/*
 * Checks the helpers beneath the dialer: text conversion, code points, tel: URLs, placing a call,
 * and stored settings. The text helpers are pure functions and are mostly run through tables of
 * input and expected result. The tests for calls and default settings each build their own
 * FakePlatform, set its flags or stores to choose what the platform does, and then read its
 * journal and stores to see what happened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Defaults.h"
#include "core/Dialing.h"
#include "platform/Preferences.h"
#include "tests/fake/FakePlatform.h"

namespace vp {
namespace {

TEST(Utf8, RoundTripsEveryPlaneAndReplacesInvalidInput) {
    const Text text = u"+1 (555) \u00e9\u4e2d\U0001F4DE\u05e9";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    EXPECT_EQ(toUtf8(u"\u00e9"), "\xc3\xa9");
    // The literal is split because b is a hex digit and would otherwise become part of the \xff
    // escape. The stray byte and the sequence cut off at the end each give one U+FFFD.
    EXPECT_EQ(fromUtf8("a\xff"
                       "b\xc3"),
              u"a\uFFFDb\uFFFD");
    EXPECT_EQ(fromUtf8("\xed\xa0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
    // A lone surrogate has no UTF-8 form, so it is written as EF BF BD, the bytes of U+FFFD.
    EXPECT_EQ(toUtf8(Text(1, char16_t(0xD800))), "\xef\xbf\xbd");
}

TEST(CodePoints, ReadPairsWholeAndLoneSurrogatesAsThemselves) {
    struct Case {
        Text text;
        std::vector<char32_t> codePoints;
    };
    // U+1F4DE is stored as D83D DCDE, that is 0x3D * 0x400 + 0xDE + 0x10000. Halves in the wrong
    // order, or with another character between them, do not combine.
    const Case cases[] = {
        {u"a\u00e9\uffff", {U'a', 0xE9, 0xFFFF}},
        {u"\U00010000\U0001F4DE\U0010FFFF", {0x10000, 0x1F4DE, 0x10FFFF}},
        {Text{char16_t(0xDC00), char16_t(0xD800)}, {0xDC00, 0xD800}},  // in the wrong order
        {Text{u'x', char16_t(0xDBFF)}, {U'x', 0xDBFF}},                // high at the end
        {Text{char16_t(0xD83D), u'y', char16_t(0xDCDE)}, {0xD83D, U'y', 0xDCDE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        std::vector<char32_t> read;
        Text written;
        // The loop has no step of its own because nextCodePoint moves the position, by two units
        // for a pair and by one otherwise.
        for (std::size_t position = 0; position < c.text.size();) {
            const bool pair = startsSurrogatePair(c.text, position);
            const std::size_t before = position;
            read.push_back(nextCodePoint(c.text, position));
            EXPECT_EQ(position - before, pair ? 2u : 1u);
            appendCodePoint(written, read.back());
        }
        EXPECT_EQ(read, c.codePoints);
        EXPECT_EQ(written, c.text);
    }
}

TEST(DialUrl, IsTheTelFormWithoutSpacesAndWithUnsafeCharactersEscaped) {
    const std::pair<Text, std::string> cases[] = {
        {u"555-123-4567", "tel:555-123-4567"},
        {u"+1 555-123-4567", "tel:+1555-123-4567"},
        {u"0207 - 123 4567", "tel:0207-1234567"},
        {u"011 *#", "tel:011*%23"},
        {u"03-1234 5678", "tel:03-12345678"},
        {u"5551234", "tel:5551234"},
        {u"555)", "tel:555)"},
        {u"", "tel:"},
        {u"5?x=1&y%\u00e9", "tel:5%3Fx%3D1&y%25%C3%A9"},
        {u"//127.0.0.1:80/../../", "tel:%2F%2F127.0.0.1:80%2F..%2F..%2F"},
        {u"555/1234", "tel:555%2F1234"},
        {Text(u"555\0"
              u"12\n3\t4\r\x1b\x7f\u0085\u009f\u2028\u2029"
              u"567",
              20),
         "tel:5551234567"},
        {u"\u202E5551234567", "tel:%E2%80%AE5551234567"},
    };
    for (const auto& [dialText, url] : cases) EXPECT_EQ(dialUrl(dialText), url);
}

TEST(PlaceCall, OpensTheDialUrlOrExplainsWhyNoCallWasPlaced) {
    fake::FakePlatform fake;
    EXPECT_TRUE(placeCall(fake.platform(), u"555-1234"));
    fake.hasTelHandler = false;
    EXPECT_FALSE(placeCall(fake.platform(), u"555-1234"));
    fake.hasTelHandler = true;
    // Here the program is found but does not start, so the journal has an "open: " line before the
    // alert. Without a handler there is no attempt, just the alert.
    fake.openSucceeds = false;
    EXPECT_FALSE(placeCall(fake.platform(), u"555-1234"));
    EXPECT_EQ(fake.journal,
              (fake::Journal{"open: tel:555-1234",
                             "alert: No application on this computer can place calls. Install "
                             "one that opens tel: links, such as KDE Connect, GNOME Calls or "
                             "Linphone. [OK]",
                             "open: tel:555-1234",
                             "alert: The call could not be placed: the program that opens tel: "
                             "links could not be started. [OK]"}));
}

TEST(SetupUserDefaults, StoresSoundOnOnlyWhenAbsent) {
    fake::FakePlatform fake;
    setupUserDefaults(fake.preferences);
    EXPECT_EQ(fake.preferences.stores["standard"].at("sound"), PreferenceValue(true));
    // Written straight into the store, which bypasses the journal. The single "set " line counted
    // below is therefore the one from the first call.
    fake.preferences.stores["standard"]["sound"] = false;
    setupUserDefaults(fake.preferences);
    EXPECT_EQ(fake.preferences.stores["standard"].at("sound"), PreferenceValue(false));
    EXPECT_EQ(fake.linesStartingWith("set ").size(), 1u);
    EXPECT_EQ(fake.preferences.synchronizeCount, 0);
}

TEST(PreferenceValues, BoolValueAndDescriptionFollowTheStoredObject) {
    EXPECT_FALSE(boolValue(std::nullopt));
    EXPECT_TRUE(boolValue(PreferenceValue(true)));
    EXPECT_FALSE(boolValue(PreferenceValue(false)));
    // The cases show that leading blanks, a sign and zeros are passed over and the next character
    // decides: "  +007" is true because of its 7, while "000" has nothing left and is false.
    for (const Text yes : {u"YES", u"yes", u"true", u"T", u"1", u"  +007", u"9x"}) {
        EXPECT_TRUE(boolValue(PreferenceValue(yes))) << toUtf8(yes);
    }
    for (const Text no : {u"", u"NO", u"false", u"0", u"000", u"-", u"x1"}) {
        EXPECT_FALSE(boolValue(PreferenceValue(no))) << toUtf8(no);
    }
    EXPECT_EQ(describe(std::nullopt), u"(null)");
    EXPECT_EQ(describe(PreferenceValue(true)), u"1");
    EXPECT_EQ(describe(PreferenceValue(false)), u"0");
    EXPECT_EQ(describe(PreferenceValue(Text(u"YES"))), u"YES");
}

}  // namespace
}  // namespace vp
