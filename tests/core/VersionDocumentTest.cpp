/*
 * Runs shownNotes and parseVersionDocument over tables of named cases, with a direct check of the
 * parser's three strings between them. The rows sit on both sides of the limits: 2000 and 2001
 * characters, 30 and 31 lines, 64 and 65 levels of nesting. Both table loops put the row's name in
 * a SCOPED_TRACE, so a failure tells which row broke.
 */
#include "core/VersionDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace vp {
namespace {

// Puts lineBreak between the lines and none after the last, so lines(3) is "x\nx\nx": three lines
// with two breaks. A count of zero gives an empty text.
Text lines(int count, TextView line = u"x", TextView lineBreak = u"\n") {
    Text text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += lineBreak;
        text += line;
    }
    return text;
}

// A cut at the line limit also drops the break after the thirtieth line. So 31 bare breaks, whose
// first 30 lines are empty, leave the 29 breaks between those lines and the ellipsis. One final
// break after 30 lines opens no counted line and stays.
TEST(ShownNotes, KeepTheFirst2000CharactersAnd30LinesAndMarkACut) {
    const Text emoji = u"\U0001F4DE";  // one character, two code units
    struct Case {
        const char* name;
        Text notes;
        Text shown;
    };
    // The limit counts characters, not code units: 2000 emoji are 4000 units and still pass whole.
    // A break counts too, so in the last row 1500 + 1 + 499 makes the 2000 that are kept.
    const Case cases[] = {
        {"empty", u"", u""},
        {"short", u"Faster keys", u"Faster keys"},
        {"2000 characters", Text(2000, u'a'), Text(2000, u'a')},
        {"2001 characters", Text(2001, u'a'), Text(2000, u'a') + u"\u2026"},
        {"1 MiB", Text(1 << 20, u'a'), Text(2000, u'a') + u"\u2026"},
        {"2000 emoji",
         [&] {
             Text t;
             for (int i = 0; i < 2000; ++i) t += emoji;
             return t;
         }(),
         [&] {
             Text t;
             for (int i = 0; i < 2000; ++i) t += emoji;
             return t;
         }()},
        {"a pair is never split", Text(1999, u'a') + emoji + emoji,
         Text(1999, u'a') + emoji + u"\u2026"},
        {"a lone surrogate counts as one", Text(1999, u'a') + Text(1, char16_t(0xD800)) + u"b",
         Text(1999, u'a') + Text(1, char16_t(0xD800)) + u"\u2026"},
        {"30 lines", lines(30), lines(30)},
        {"30 lines and a final break", lines(30) + u"\n", lines(30) + u"\n"},
        {"31 lines", lines(31), lines(30) + u"\u2026"},
        {"20,000 lines", lines(20000), lines(30) + u"\u2026"},
        {"31 empty lines", Text(31, u'\n'), Text(29, u'\n') + u"\u2026"},
        {"CRLF is one break", lines(31, u"x", u"\r\n"), lines(30, u"x", u"\r\n") + u"\u2026"},
        {"lone CR", lines(31, u"x", u"\r"), lines(30, u"x", u"\r") + u"\u2026"},
        {"line separator", lines(31, u"x", u"\u2028"), lines(30, u"x", u"\u2028") + u"\u2026"},
        {"paragraph separator", lines(31, u"x", u"\u2029"), lines(30, u"x", u"\u2029") + u"\u2026"},
        {"lines cut first", lines(40, Text(10, u'y')), lines(30, Text(10, u'y')) + u"\u2026"},
        {"characters cut first", lines(3, Text(1500, u'y')),
         Text(1500, u'y') + u"\n" + Text(499, u'y') + u"\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text shown = shownNotes(c.notes);
        // Compared with == so that a failure reports just the two sizes; EXPECT_EQ would print
        // both texts, thousands of characters long in many rows.
        EXPECT_TRUE(shown == c.shown) << "size " << shown.size() << " expected " << c.shown.size();
    }
}

TEST(VersionDocument, ReadsTheThreeStringsAndNothingElse) {
    const auto document = parseVersionDocument(
        std::string(R"({"version":"2.0","whatsnew":"notes","appurl":"https://e.x/","x":1})"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->version, std::optional<Text>(u"2.0"));
    EXPECT_EQ(document->whatsnew, std::optional<Text>(u"notes"));
    EXPECT_EQ(document->appurl, std::optional<Text>(u"https://e.x/"));
    // A missing body and valid JSON that is not an object both give no document.
    EXPECT_FALSE(parseVersionDocument(std::nullopt));
    EXPECT_FALSE(parseVersionDocument(std::string("[1]")));
}

// A document nested too deep is refused as an invalid one is; a normal one, and one nested
// just within the limit, are still read.
TEST(VersionDocument, ADocumentNestedTooDeepIsAbsent) {
    // The outer object is level one, so the loops run depth - 1 times: a depth of 64 is the object
    // and 63 arrays around the 1. An empty close leaves the body unclosed.
    const auto nested = [](std::size_t depth, const std::string& open, const std::string& close) {
        std::string text = R"({"version":"2.0","x":)";
        for (std::size_t i = 1; i < depth; ++i) text += open;
        text += "1";
        for (std::size_t i = 1; i < depth; ++i) text += close;
        return text + "}";
    };
    struct Case {
        const char* name;
        std::string body;
        bool read;
    };
    // The bodies of 520,000 levels are there for a parser that recurses: without a limit on depth
    // it could run out of stack.
    const Case cases[] = {
        {"64 levels of arrays", nested(64, "[", "]"), true},
        {"65 levels of arrays", nested(65, "[", "]"), false},
        {"65 levels of objects", nested(65, R"({"a":)", "}"), false},
        {"520,000 levels, 1 MB", nested(520000, "[", "]"), false},
        {"520,000 levels never closed", std::string(R"({"x":)") + std::string(520000, '['), false},
        {"deep but invalid", nested(100, "[", ""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = parseVersionDocument(c.body);
        EXPECT_EQ(bool(document), c.read);
        // The version stands before the nested value, so this shows that reading the deep part
        // does not lose it.
        if (document) {
            EXPECT_EQ(document->version, std::optional<Text>(u"2.0"));
        }
    }
}

}  // namespace
}  // namespace vp
