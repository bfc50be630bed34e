// Copy and paste, contacts and feedback mail.
#include "tests/app/AppDelegateFixture.h"

namespace vp {
namespace {

using fake::Journal;
using Editing = AppDelegateFixture;

// The alerts as the journal words them, button included. The tests compare whole lines, so a
// change to a message has to be made here too.
constexpr char kLetterAlert[] = "alert: You cannot paste in words, silly! [OK]";
constexpr char kTooLongAlert[] = "alert: That text is too long to be a phone number. [OK]";
constexpr char kNotANumberAlert[] = "alert: That text is not a phone number. [OK]";

// The text a percent-escaped URL part stands for.
std::string percentDecoded(const std::string& escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // An escape needs two characters after the "%"; a shorter tail is copied as it stands.
        if (escaped[i] == '%' && i + 2 < escaped.size()) {
            // Gives one byte at a time, so a UTF-8 letter comes back from several escapes: %C3%AA
            // yields the two bytes of one letter. Characters that are not hex digits make stoi
            // throw, which fails the test.
            text += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += escaped[i];
        }
    }
    return text;
}

TEST_F(Editing, CopyPutsExactlyTheShownTextOnTheClipboard) {
    fake.clipboardItems = std::vector<Text>{u"old", u"items"};
    delegate.copyButton(nullptr);
    // An empty field still replaces the old items, with one empty text rather than an empty list.
    EXPECT_EQ(fake.clipboardItems, std::optional(std::vector<Text>{u""}));
    numText.setStringValue(u"+1 (555) 123-4567");
    delegate.copyButton(nullptr);
    EXPECT_EQ(fake.clipboardItems, std::optional(std::vector<Text>{u"+1 (555) 123-4567"}));
}

// One row of the paste table: what the clipboard holds and what the field and the user get to see.
struct Paste {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    Text item;
    std::optional<Text> shown;  // the field afterwards; nothing when the paste is refused
    // Null when no alert is expected.
    const char* alert = nullptr;
};

class Pasting : public AppDelegateFixture, public testing::WithParamInterface<Paste> {};

TEST_P(Pasting, TakesTheFirstLineWithoutControlsAndRefusesWordsAndPages) {
    // Text already in the field tells a refusal from an empty paste: a refused item leaves "12",
    // while an accepted one that holds only controls leaves nothing.
    numText.setStringValue(u"12");
    fake.clipboardItems = std::vector<Text>{GetParam().item};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue(), GetParam().shown.value_or(u"12"));
    EXPECT_EQ(fake.linesStartingWith("alert: "),
              GetParam().alert ? Journal{GetParam().alert} : Journal{});
    // The delete key and its picture follow the field's final text, whether the paste was taken or
    // not.
    EXPECT_EQ(deleteButton.isEnabled(), !numText.stringValue().empty());
    EXPECT_EQ(backImageView.isHidden(), numText.stringValue().empty());
}

// The rows also fix which rule wins. Length comes first: "call " with 300 digits is too long, not
// wordy, and the limit lies between 256 and 257. Letters come before symbols, so a telephone sign
// with "call 555" gets the letters alert. Later lines are never shown but still count: "555-1234"
// above a line of stars is refused. Blank lines are skipped, and a lone carriage return ends a
// line. The text with NULs needs its length of 14, or it would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Items, Pasting,
    testing::Values(
        Paste{"separators", u"+1 (555) 123-4567", u"+1 (555) 123-4567"},
        Paste{"longerThanSixteen", u"123456789012345678901234567890",
              u"123456789012345678901234567890"},
        Paste{"trailingSpace", u"555 1234 ", u"555 1234 "},
        Paste{"everySeparator", u"#*+-./ ()", u"#*+-./ ()"},
        Paste{"pathLike", u"//127.0.0.1/../../", u"//127.0.0.1/../../"},
        Paste{"fullWidth",
              u"\uFF10\uFF13\uFF0D\uFF11\uFF12\uFF13\uFF14\uFF0D\uFF15\uFF16\uFF17\uFF18",
              u"03-1234-5678"},
        Paste{"fullWidthSigns", u"\uFF0B\uFF08\uFF18\uFF11\uFF09\uFF03\uFF0A", u"+(81)#*"},
        Paste{"arabicIndic", u"\u0660\u0661\u0662\u0663\u0664\u0665", u"012345"},
        Paste{"extendedArabicIndic", u"\u06F0\u06F4\u06F9", u"049"},
        Paste{"devanagari", u"\u0969\u0966\u0967", u"301"},
        Paste{"mathematicalBoldBeyondTheBasicPlane", u"\U0001D7CE\U0001D7D7 5", u"09 5"},
        Paste{"noBreakSpaces", u"+44\u00A020\u00A07946\u00A00958", u"+44 20 7946 0958"},
        Paste{"narrowAndThinSpaces", u"020\u202F7946\u20090958", u"020 7946 0958"},
        Paste{"enDashAndMinusSign", u"020\u20137946\u22120958", u"020-7946-0958"},
        Paste{"foldedOnLaterLinesToo", u"\n\uFF15\uFF15\uFF15\n\u0661", u"555"},
        Paste{"integralSigns", u"\u2232\u2231\u2232\u2235\u2235\u2235\u2231\u2232\u2233",
              std::nullopt, kNotANumberAlert},
        Paste{"emoji", u"555 \U0001F4DE", std::nullopt, kNotANumberAlert},
        Paste{"currencyAndPercent", u"#*+-./ $%", std::nullopt, kNotANumberAlert},
        Paste{"hostAndPort", u"//127.0.0.1:80/", std::nullopt, kNotANumberAlert},
        Paste{"symbolOnALaterLine", u"555-1234\n\u2605\u2605\u2605", std::nullopt,
              kNotANumberAlert},
        Paste{"cyrillic", u"\u0430\u0431\u0432\u0433\u0434\u0435\u0436", std::nullopt,
              kLetterAlert},
        Paste{"greek", u"\u03B1\u03B2\u03B3 555", std::nullopt, kLetterAlert},
        Paste{"lettersAndSymbolsGetTheLettersAlert", u"\u260E call 555", std::nullopt,
              kLetterAlert},
        Paste{"empty", u"", u""}, Paste{"trailingLineBreak", u"5551234\n", u"5551234"},
        Paste{"twoLines", u"5551234567\n9005550000", u"5551234567"},
        Paste{"blankLinesFirst", u"\r\n  \n\t\r5551234\r\n666", u"5551234"},
        Paste{"unicodeLineSeparator", u"555\u20281234", u"555"},
        Paste{"bidiOverride", u"\u202E5551234567", u"5551234567"},
        Paste{"zeroWidthAndByteOrderMark", u"\uFEFF555\u200B12\u200D34\u2060", u"5551234"},
        Paste{"nulsEscapeAndDelete",
              Text(u"555\0"
                   u"123\0"
                   u"4567\x1b\x7f",
                   14),
              u"5551234567"},
        Paste{"tagCharacterBeyondTheBasicPlane", u"555\U000E0041", u"555"},
        Paste{"onlyControls", u"\n\t\r\n\u202E", u""},
        Paste{"longestAccepted", Text(256, u'5'), Text(256, u'5')},
        Paste{"tooLong", Text(257, u'5'), std::nullopt, kTooLongAlert},
        Paste{"tooLongWithWords", u"call " + Text(300, u'5'), std::nullopt, kTooLongAlert},
        Paste{"vanityNumber", u"1-800-FLOWERS", std::nullopt, kLetterAlert},
        Paste{"wordsOnALaterLine", u"555-1234\nCall after five", std::nullopt, kLetterAlert},
        Paste{"accentedLetter", u"555 caf\u00e9", std::nullopt, kLetterAlert},
        Paste{"combiningMark", u"555\u0301", std::nullopt, kLetterAlert},
        Paste{"ideograph", u"\u7535\u8bdd 555", std::nullopt, kLetterAlert},
        Paste{"ideographBeyondTheBasicPlane", u"555 \U00020000", std::nullopt, kLetterAlert}),
    [](const testing::TestParamInfo<Paste>& test) { return std::string(test.param.name); });

TEST_F(Editing, WhatAPasteShowsIsWhatACallDials) {
    // The text with NULs is split into pieces because "\0" directly followed by 123 would be read
    // as the octal escape \012. Its length of 12 counts both NULs. Slashes have to reach the URL
    // as %2F, and no-break spaces vanish like plain ones.
    const std::pair<Text, std::string> cases[] = {
        {u"\u202E5551234567", "open: tel:5551234567"},
        {u"5551234567\n9005550000", "open: tel:5551234567"},
        {Text(u"555\0"
              u"123\0"
              u"4567",
              12),
         "open: tel:5551234567"},
        {u"//127.0.0.1/../../", "open: tel:%2F%2F127.0.0.1%2F..%2F..%2F"},
        {u"\uFF10\uFF13\uFF0D\uFF11\uFF12\uFF13\uFF14\uFF0D\uFF15\uFF16\uFF17\uFF18",
         "open: tel:03-1234-5678"},
        {u"+44\u00A020\u00A07946\u00A00958", "open: tel:+442079460958"},
        {u"+44\u202F20\u20137946\u22120958", "open: tel:+4420-7946-0958"},
    };
    for (const auto& [pasted, opened] : cases) {
        fake.journal.clear();
        fake.clipboardItems = std::vector<Text>{pasted};
        // Paste and call run back to back, so the URL is built from what the paste left in the
        // field.
        delegate.pasteButton(nullptr);
        delegate.call(nullptr);
        EXPECT_EQ(fake.linesStartingWith("open: "), Journal{opened});
    }
}

// What is pasted is what the next key formats, so the formatter reads only characters a phone
// pad dials.
TEST_F(Editing, APastedNumberGoesOnWithTheNextKey) {
    // A paste followed by one key press, with the field's text after both.
    struct Case {
        const char* region;
        Text pasted;
        int key;
        Text shown;
    };
    // The first row pastes nine full-width digits, 031234567; key 8 completes the number, which is
    // then grouped the Japanese way. In the last row the integral signs are refused, so the key's
    // 4 stands alone.
    const Case cases[] = {
        {"JP", u"\uFF10\uFF13\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17", 8, u"(03) 1234 5678"},
        {"US", u"\u0660\u0661\u0662\u0663\u0664\u0665", 5, u"012-3455"},
        {"US", u"\u2232\u2231\u2232\u2235\u2235\u2235\u2231\u2232\u2233", 4, u"4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.pasted));
        fake.regionCode = fromUtf8(c.region);
        // Without this, the refused paste in the last case would leave the previous number, and
        // the key would add to that.
        numText.setStringValue(u"");
        fake.clipboardItems = std::vector<Text>{c.pasted};
        delegate.pasteButton(nullptr);
        press(c.key);
        EXPECT_EQ(numText.stringValue(), c.shown);
    }
}

TEST_F(Editing, OnlyTheFirstOfSeveralItemsIsTestedAndPasted) {
    // The second item would bring the letters alert if it were tested. It still shows up in the
    // log, which lists the items as found.
    fake.clipboardItems = std::vector<Text>{u"555-1234", u"words"};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue(), u"555-1234");
    EXPECT_EQ(fake.linesStartingWith("log: copiedItems = "),
              Journal{"log: copiedItems = (\"555-1234\", \"words\")"});
}

TEST_F(Editing, ARefusedPasteRefreshesTheDeleteKeyAfterTheAlert) {
    numText.setStringValue(u"");
    // Puts the key out of step with the empty field by hand, so the check at the end can only pass
    // if the refused paste sets it again.
    deleteButton.setEnabled(true);
    fake.clipboardItems = std::vector<Text>{u"abc"};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(fake.linesStartingWith("alert: "), Journal{kLetterAlert});
    EXPECT_FALSE(deleteButton.isEnabled());
}

TEST_F(Editing, AClipboardWithoutTextChangesNothing) {
    numText.setStringValue(u"12");
    // No list of items and a list without items are separate states, and neither may touch the
    // field. Between them the two pastes leave a single log line and no alert.
    fake.clipboardItems.reset();
    delegate.pasteButton(nullptr);
    fake.clipboardItems = std::vector<Text>{};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue(), u"12");
    EXPECT_EQ(fake.journal, Journal{"log: copiedItems = ()"});
}

TEST_F(Editing, AHugePasteIsRefusedAndLoggedShort) {
    numText.setStringValue(u"12");
    // 4 << 20 is 4,194,304 characters. The log line has to stay below 300 bytes, so the item
    // cannot be logged in full.
    const Text huge(4 << 20, u'5');
    fake.clipboardItems = std::vector<Text>{huge};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue(), u"12");
    EXPECT_EQ(fake.linesStartingWith("alert: "), Journal{kTooLongAlert});
    EXPECT_LT(fake.linesStartingWith("log: copiedItems").front().size(), 300u);
}

TEST_F(Editing, SaveAddsAContactWithTheNameAndTheDialTextAsMobile) {
    numText.setStringValue(u"(555) 123-4567");
    fake.textInputAnswers = {Text(u"Ann")};
    delegate.addContact(nullptr);
    // The order matters: the record is added before the book is saved, and success is logged last.
    EXPECT_EQ(fake.journal,
              (Journal{"prompt: Add Contact [Save|Cancel] placeholder \"Contact Name\" text \"\"",
                       "contact: Ann", "save contacts",
                       "log: Contact was successfully saved to Address Book"}));
    ASSERT_EQ(fake.savedPeople.size(), 1u);
    const Person& ann = fake.savedPeople[0];
    EXPECT_EQ(ann.firstName, u"Ann");
    EXPECT_EQ(ann.lastName, u"");
    EXPECT_TRUE(ann.addresses.empty());
    ASSERT_EQ(ann.phones.size(), 1u);
    EXPECT_EQ(ann.phones[0].label, u"mobile");
    // The contact gets the dial text, without the brackets that the field goes on showing.
    EXPECT_EQ(ann.phones[0].value, u"555-123-4567");
    EXPECT_EQ(numText.stringValue(), u"(555) 123-4567");
    EXPECT_NE(delegate.addressBook, nullptr);
}

TEST_F(Editing, SaveWithNothingTypedAndTwiceTheSameNumberMakeTwoContacts) {
    numText.setStringValue(u"555-1234");
    // One answer for each of the two prompts. An empty name is an answer and still makes a
    // contact, and the repeated number is not merged with the first.
    fake.textInputAnswers = {Text(u""), Text(u"")};
    delegate.addContact(nullptr);
    delegate.addContact(nullptr);
    ASSERT_EQ(fake.savedPeople.size(), 2u);
    EXPECT_EQ(fake.savedPeople[0].firstName, u"");
    EXPECT_EQ(fake.savedPeople[1].phones[0].value, u"555-1234");
}

TEST_F(Editing, CancelOrAnEmptyFieldAddsNothing) {
    delegate.addContact(nullptr);  // empty field: no prompt at all
    EXPECT_TRUE(fake.journal.empty());
    numText.setStringValue(u"555-1234");
    // No value stands for Cancel, unlike the empty text of the test above, which saves.
    fake.textInputAnswers = {std::nullopt};
    delegate.addContact(nullptr);
    EXPECT_EQ(fake.linesStartingWith("prompt: ").size(), 1u);
    EXPECT_TRUE(fake.linesStartingWith("contact: ").empty());
    // Neither attempt got as far as needing the address book, so none was created.
    EXPECT_EQ(delegate.addressBook, nullptr);
}

TEST_F(Editing, ARefusedRecordOrAFailedSaveSaysSoAndWhy) {
    struct Case {
        bool addSucceeds;
        bool saveSucceeds;
        Text reason;
        std::string alert;
    };
    // The fake's reason follows a colon in the alert; with an empty reason the colon goes too and
    // the sentence simply ends.
    const Case cases[] = {
        {false, true, u"it has no phone number",
         "alert: The contact could not be saved: it has no phone number. [OK]"},
        {true, false, u"the folder ~/.local/share/contacts/vantopad cannot be written",
         "alert: The contact could not be saved: the folder ~/.local/share/contacts/vantopad "
         "cannot be written. [OK]"},
        {true, false, u"", "alert: The contact could not be saved. [OK]"},
    };
    numText.setStringValue(u"555-1234");
    for (const Case& c : cases) {
        fake.journal.clear();
        fake.textInputAnswers = {Text(u"Ann")};
        fake.addRecordSucceeds = c.addSucceeds;
        fake.saveSucceeds = c.saveSucceeds;
        fake.addressBookError = c.reason;
        delegate.addContact(nullptr);
        EXPECT_EQ(fake.linesStartingWith("alert: "), Journal{c.alert});
        // A refused record ends the attempt, so the book is saved only when the record was added.
        EXPECT_EQ(fake.linesStartingWith("save contacts").size(), c.addSucceeds ? 1u : 0u);
        // The success message must not be logged after either failure.
        EXPECT_TRUE(fake.linesStartingWith("log: ").empty());
        EXPECT_EQ(numText.stringValue(), u"555-1234");
    }
}

TEST_F(Editing, FeedbackOpensAMailWhoseSubjectAndBodyDecodeExactly) {
    // Chosen to break a careless URL: a space, a letter outside ASCII, an "&" that would start a
    // new field and a "#" that would cut the body off.
    fake.version = u"2.0 b\u00eata & #1";
    delegate.submitFeedback(nullptr);
    const auto opened = fake.linesStartingWith("open: ");
    ASSERT_EQ(opened.size(), 1u);
    // Takes off the journal's "open: ", six characters.
    const std::string url = opened[0].substr(6);
    const std::string address = build::kSupportAddress;
    // Searching backwards from position 0 can only match there, which makes this a test of how the
    // URL starts.
    ASSERT_EQ(url.rfind("mailto:" + address + "?SUBJECT=", 0), 0u) << url;
    // 9 is the length of "?SUBJECT=", so this is where the value starts; the 6 added to bodyAt
    // below does the same for "&BODY=".
    const std::size_t subjectAt = url.find("?SUBJECT=") + 9;
    const std::size_t bodyAt = url.find("&BODY=");
    ASSERT_NE(bodyAt, std::string::npos);
    EXPECT_EQ(url.find('&', subjectAt), bodyAt);  // the version's "&" is escaped
    EXPECT_EQ(url.find('#'), std::string::npos);
    EXPECT_EQ(percentDecoded(url.substr(subjectAt, bodyAt - subjectAt)),
              "Bug Report/Feedback for Vantopad");
    EXPECT_EQ(percentDecoded(url.substr(bodyAt + 6)),
              "Please describe your comment or concern below: \n \n \n\n\n Running app version: "
              "2.0 b\xc3\xaata & #1");
}

TEST_F(Editing, FeedbackWithoutAMailProgramSaysWhatToInstall) {
    const std::string alert =
        "alert: No mail program on this computer can open the feedback message. Install one that "
        "opens mailto: links, such as Thunderbird or Evolution. [OK]";
    fake.hasMailHandler = false;
    delegate.submitFeedback(nullptr);
    // Without a handler the mail URL is not even tried, so the alert is the only line.
    EXPECT_EQ(fake.journal, Journal{alert});

    fake.journal.clear();
    fake.hasMailHandler = true;
    // Now a handler exists but does not start: the attempt is recorded first, and the user gets
    // the same advice. Calls, in contrast, word these two failures differently.
    fake.openSucceeds = false;
    delegate.submitFeedback(nullptr);
    ASSERT_EQ(fake.journal.size(), 2u);
    EXPECT_EQ(fake.journal[0].rfind("open: mailto:", 0), 0u);
    EXPECT_EQ(fake.journal[1], alert);
}

TEST_F(Editing, PastingBringsTheDeleteKeyInLineEitherWay) {
    // Full and empty results alternate, so each paste has to change the delete key's state and a
    // stale one shows up.
    for (const Text& item : {Text(u"5551234"), Text(u"\n"), Text(u"5551234"), Text(u"")}) {
        fake.clipboardItems = std::vector<Text>{item};
        delegate.pasteButton(nullptr);
        const bool empty = numText.stringValue().empty();
        // Only the line break and the empty text are shorter than two characters, and both empty
        // the field.
        EXPECT_EQ(empty, item.size() < 2);
        EXPECT_EQ(backImageView.isHidden(), empty);
        EXPECT_EQ(deleteButton.isEnabled(), !empty);
    }
}

}  // namespace
}  // namespace vp
