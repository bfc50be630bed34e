/*
 * Drives call and redial and reads their effects from the fake's journal, which lists logs, opened
 * URLs, stored preferences, hiding and fetches in the order they happen. A call turns the shown
 * text into dial text, opens it as a tel: URL and stores it as lastNumber, which is where redial
 * later takes its number from. Tests compare the whole journal where order or absence matters, and
 * lines with one prefix elsewhere. Clearing the journal between steps keeps earlier lines out of
 * the next comparison.
 */
#include "tests/app/AppDelegateFixture.h"

namespace vp {
namespace {

using Dialing = AppDelegateFixture;
using fake::Journal;

TEST_F(Dialing, ACallDialsStoresEmptiesHidesPingsAndRefreshesInThatOrder) {
    numText.setStringValue(u"(555) 123-4567");
    delegate.call(&callButton);
    EXPECT_EQ(fake.journal, (Journal{"log: 555-123-4567", "open: tel:555-123-4567",
                                     "set com.vantopadDefaults.lastNumber = \"555-123-4567\"",
                                     "log: 555-123-4567", "hide", "fetch: " + url("/call.html")}));
    // The journal does not show the controls, so the emptied field and the delete key that follows
    // it are checked on their own.
    EXPECT_EQ(numText.stringValue(), u"");
    EXPECT_TRUE(backImageView.isHidden());
    EXPECT_FALSE(deleteButton.isEnabled());
}

TEST_F(Dialing, DialUrlsAreTheTelFormWhileLastNumberKeepsTheDialText) {
    // Each row goes through two steps. The dial text drops the brackets, so "+1 (555) 123-4567" is
    // stored as "+1 555-123-4567"; the URL then drops the spaces too. "#" becomes %23, because a
    // bare one would start a URL fragment.
    const std::tuple<Text, std::string, std::string> cases[] = {
        {u"+1 (555) 123-4567", "open: tel:+1555-123-4567", "\"+1 555-123-4567\""},
        {u"011 *#", "open: tel:011*%23", "\"011 *#\""},
        {u"0207 - 123 4567", "open: tel:0207-1234567", "\"0207 - 123 4567\""},
    };
    for (const auto& [shown, opened, stored] : cases) {
        fake.journal.clear();
        numText.setStringValue(shown);
        delegate.call(nullptr);
        EXPECT_EQ(fake.linesStartingWith("open: "), Journal{opened});
        EXPECT_EQ(fake.linesStartingWith("set "),
                  Journal{"set com.vantopadDefaults.lastNumber = " + stored});
    }
}

TEST_F(Dialing, ACallWithAnEmptyFieldIsARedialAndDoesNotHide) {
    setLastNumber(u"555-123-4567");
    delegate.call(&callButton);
    // The missing "set" and "hide" lines matter here: a redial stores nothing and leaves the
    // window open.
    EXPECT_EQ(fake.journal, (Journal{"fetch: " + url("/redial.html"), "open: tel:555-123-4567"}));
}

TEST_F(Dialing, RedialPingsFirstDialsTheStoredTextAsItIsAndEmptiesTheField) {
    setLastNumber(u"1 555-123-4567");
    // A typed number must neither be dialled nor replace the stored one; redial only clears it
    // away.
    numText.setStringValue(u"999");
    delegate.redialAction(nullptr);
    EXPECT_EQ(fake.journal, (Journal{"fetch: " + url("/redial.html"), "open: tel:1555-123-4567"}));
    EXPECT_EQ(numText.stringValue(), u"");
    EXPECT_EQ(shared("lastNumber"), PreferenceValue(Text(u"1 555-123-4567")));
}

// A stored number may come from elsewhere (an older release, the other program, a hand-edited
// file): it is folded as a paste is, and one that still holds other characters is not dialled,
// since leaving them out could call someone else.
TEST_F(Dialing, RedialFoldsTheStoredTextAndDialsNothingThatIsNotANumber) {
    // The first two rows mix full-width, Arabic-Indic and mathematical digits, which fold to plain
    // ones. The others are refused whole: "555", a direction override and "1234" opens nothing,
    // although a paste merely drops such an override.
    const std::pair<Text, Journal> cases[] = {
        {u"\uFF10\uFF13\uFF0D\uFF11\uFF12\uFF13\uFF14", {"open: tel:03-1234"}},
        {u"\uFF0B\u0664\u0664\u00A0\u0662\u0660\u2212\U0001D7D7", {"open: tel:+4420-9"}},
        {u"\u2232\u2231\u2232\u2235", {}},
        {u"555\u202E1234", {}},
        {u"555 \u0430\u0431", {}},
        {u"1-800-FLOWERS", {}},
    };
    for (const auto& [stored, opened] : cases) {
        SCOPED_TRACE(toUtf8(stored));
        fake.journal.clear();
        setLastNumber(stored);
        numText.setStringValue(u"999");
        delegate.redialAction(nullptr);
        EXPECT_EQ(fake.linesStartingWith("open: "), opened);
        // The refusal is silent, and the field is emptied as after a redial that dials.
        EXPECT_TRUE(fake.linesStartingWith("alert: ").empty());
        EXPECT_EQ(numText.stringValue(), u"");
        EXPECT_EQ(shared("lastNumber"), PreferenceValue(stored));
    }
}

TEST_F(Dialing, RedialWithNothingStoredPingsOpensNothingAndEmptiesTheField) {
    numText.setStringValue(u"999");
    delegate.redial();
    EXPECT_EQ(fake.journal, (Journal{"fetch: " + url("/redial.html")}));
    EXPECT_EQ(numText.stringValue(), u"");
}

TEST_F(Dialing, WithoutATelHandlerTheUserIsToldAndTheWindowAndTheNumberStay) {
    fake.hasTelHandler = false;
    numText.setStringValue(u"555-1234");
    delegate.call(nullptr);
    // No "open" line, since without a handler no URL is tried, and no "hide", so the alert is not
    // followed by a vanishing window. The number is stored and the fetch sent all the same.
    EXPECT_EQ(fake.journal,
              (Journal{"log: 555-1234",
                       "alert: No application on this computer can place calls. Install one that "
                       "opens tel: links, such as KDE Connect, GNOME Calls or Linphone. [OK]",
                       "set com.vantopadDefaults.lastNumber = \"555-1234\"", "log: 555-1234",
                       "fetch: " + url("/call.html")}));
    EXPECT_EQ(numText.stringValue(), u"555-1234");
    EXPECT_FALSE(backImageView.isHidden());
    EXPECT_TRUE(deleteButton.isEnabled());

    fake.journal.clear();
    // Redials the number that the failed call above stored, and meets the same alert.
    delegate.redial();
    EXPECT_EQ(fake.linesStartingWith("alert: ").size(), 1u);
    EXPECT_TRUE(fake.linesStartingWith("open: ").empty());
}

TEST_F(Dialing, AHandlerThatCannotBeStartedIsACallNotPlaced) {
    fake.openSucceeds = false;
    numText.setStringValue(u"(555) 123-4567");
    delegate.call(nullptr);
    // Here a handler exists, so the URL is tried first and the alert follows with its own wording.
    // What comes after matches the case without a handler: number stored, field kept, window open.
    EXPECT_EQ(fake.journal,
              (Journal{"log: 555-123-4567", "open: tel:555-123-4567",
                       "alert: The call could not be placed: the program that opens tel: links "
                       "could not be started. [OK]",
                       "set com.vantopadDefaults.lastNumber = \"555-123-4567\"",
                       "log: 555-123-4567", "fetch: " + url("/call.html")}));
    EXPECT_EQ(numText.stringValue(), u"(555) 123-4567");
    EXPECT_TRUE(deleteButton.isEnabled());

    fake.journal.clear();
    delegate.redial();
    EXPECT_EQ(fake.linesStartingWith("alert: ").size(), 1u);
    EXPECT_TRUE(fake.linesStartingWith("hide").empty());
}

TEST_F(Dialing, RedialBringsTheDeleteKeyInLineWithTheEmptiedField) {
    for (const bool stored : {true, false}) {
        if (stored) setLastNumber(u"555-1234");
        numText.setStringValue(u"999");
        delegate.handleDeleteButton();
        delegate.redial();
        EXPECT_EQ(numText.stringValue(), u"");
        EXPECT_TRUE(backImageView.isHidden());
        EXPECT_FALSE(deleteButton.isEnabled());
    }
}

TEST_F(Dialing, ASecondCallReplacesLastNumberAndRedialDialsIt) {
    numText.setStringValue(u"555-1234");
    delegate.call(nullptr);
    numText.setStringValue(u"(555) 987-6543");
    delegate.call(nullptr);
    // Drops the lines of both calls, so the one "open" line left is the redial's.
    fake.journal.clear();
    delegate.redial();
    EXPECT_EQ(fake.linesStartingWith("open: "), Journal{"open: tel:555-987-6543"});
}

}  // namespace
}  // namespace vp
