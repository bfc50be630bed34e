// Qt's Unicode tables behind the number texts: the folding for dialling, and what the programs
// then make of a folded text.
#include "platform/qt/base/QtLetterSet.h"

#include <gtest/gtest.h>

#include "core/NumberEntry.h"

namespace vp {
namespace {

struct Folding {
    const char* name;
    Text text;
    Text folded;
};

TEST(QtLetterSet, FoldsDigitsSignsSpacesAndDashesAndLeavesTheRest) {
    const Folding cases[] = {
        {"full-width digits and dashes",
         u"\uFF10\uFF13\uFF0D\uFF11\uFF12\uFF13\uFF14\uFF0D\uFF15\uFF16\uFF17\uFF18",
         u"03-1234-5678"},
        {"full-width signs", u"\uFF0B\uFF08\uFF09\uFF03\uFF0A\uFF0E\uFF0F\u3000", u"+()#*./ "},
        {"Arabic-Indic", u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669",
         u"0123456789"},
        {"Extended Arabic-Indic", u"\u06F0\u06F4\u06F9", u"049"},
        {"Devanagari", u"\u0966\u096F", u"09"},
        {"Bengali and Thai", u"\u09E7\u0E52", u"12"},
        {"mathematical digits beyond the Basic Multilingual Plane",
         u"\U0001D7CE\U0001D7D8\U0001D7ED\U0001D7FF", u"0019"},
        {"compatibility numbers", u"\u2460\u00B2", u"12"},
        {"no-break, narrow and thin spaces", u"+44\u00A020\u202F7946\u20090958",
         u"+44 20 7946 0958"},
        {"every dash and the minus sign", u"\u2010\u2011\u2012\u2013\u2014\u2015\u2212\uFE63",
         u"--------"},
        {"integral signs stay", u"\u2232\u2231\u2235", u"\u2232\u2231\u2235"},
        {"emoji stays", u"\U0001F4DE5", u"\U0001F4DE5"},
        {"Cyrillic and Greek letters stay", u"\u0430\u0431\u03B1\u03B2",
         u"\u0430\u0431\u03B1\u03B2"},
        {"full-width letters become Latin", u"\uFF21\uFF42", u"Ab"},
        {"controls and format characters stay", u"\u202E5\n\u200B", u"\u202E5\n\u200B"},
        {"empty", u"", u""},
    };
    QtLetterSet letters;
    for (const Folding& c : cases) {
        EXPECT_EQ(letters.foldedForDialling(c.text), c.folded) << c.name;
    }
}

// The widget's field keeps what a phone pad dials and nothing that merely looks like a digit
// to a reader of the low byte only, as Cyrillic letters did ("\u0430" is U+0430).
TEST(QtLetterSet, AnEnteredTextKeepsOnlyDialCharacters) {
    const Folding cases[] = {
        {"Cyrillic", u"\u0430\u0431\u0432\u0433\u0434\u0435\u0436", u""},
        {"Latin among Cyrillic", u"Call \u0415\u0432\u0430 555", u"255  555"},
        {"integral signs", u"\u2232\u2231\u2232\u22354", u"4"},
        {"full-width letters are letters a-z",
         u"\uFF11\uFF18\uFF10\uFF10\uFF46\uFF4C\uFF4F\uFF57\uFF45\uFF52\uFF53", u"18003569377"},
        {"Arabic-Indic with a no-break space", u"\u0660\u0661\u00A0\u0662", u"01 2"},
    };
    QtLetterSet letters;
    for (const Folding& c : cases) {
        EXPECT_EQ(enteredNumberText(c.text, letters), c.folded) << c.name;
    }
}

TEST(QtLetterSet, FoldedDigitsAreNoLettersAndFoldedLettersStillAre) {
    QtLetterSet letters;
    EXPECT_FALSE(letters.containsLetter(letters.foldedForDialling(u"\u0660\u06F0\u0966\uFF10")));
    EXPECT_FALSE(letters.containsLetter(letters.foldedForDialling(u"\u2232\U0001F4DE")));
    EXPECT_TRUE(letters.containsLetter(letters.foldedForDialling(u"\uFF21")));
    EXPECT_TRUE(letters.containsLetter(letters.foldedForDialling(u"\u0436")));
    // A sign that stands for letters is letters once folded.
    EXPECT_TRUE(letters.containsLetter(letters.foldedForDialling(u"\u2121")));
}

}  // namespace
}  // namespace vp
