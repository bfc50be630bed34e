// Copy and paste, contacts and feedback mail.
#include "tests/app/AppDelegateFixture.h"

namespace vp {
namespace {

using fake::Journal;
using Editing = AppDelegateFixture;

constexpr char kLetterAlert[] = "alert: You cannot paste in words, silly! [OK]";

// The text a percent-escaped URL part stands for.
std::string percentDecoded(const std::string& escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '%' && i + 2 < escaped.size()) {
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
    EXPECT_EQ(fake.clipboardItems, std::optional(std::vector<Text>{u""}));
    numText.setStringValue(u"+1 (555) 123-4567");
    delegate.copyButton(nullptr);
    EXPECT_EQ(fake.clipboardItems, std::optional(std::vector<Text>{u"+1 (555) 123-4567"}));
}

struct Paste {
    const char* name;
    Text item;
    bool accepted;
};

class Pasting : public AppDelegateFixture, public testing::WithParamInterface<Paste> {};

TEST_P(Pasting, TakesTextWithoutLettersUnchangedAndRefusesWords) {
    numText.setStringValue(u"12");
    fake.clipboardItems = std::vector<Text>{GetParam().item};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue(), GetParam().accepted ? GetParam().item : Text(u"12"));
    EXPECT_EQ(fake.linesStartingWith("alert: ").size(), GetParam().accepted ? 0u : 1u);
    EXPECT_EQ(deleteButton.isEnabled(), !numText.stringValue().empty());
    EXPECT_EQ(backImageView.isHidden(), numText.stringValue().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, Pasting,
    testing::Values(Paste{"separators", u"+1 (555) 123-4567", true},
                    Paste{"longerThanSixteen", u"123456789012345678901234567890", true},
                    Paste{"trailingSpace", u"555 1234 ", true},
                    Paste{"lineBreak", u"5551234\n", true},
                    Paste{"symbolsAndEmoji", u"#*+-./ \U0001F4DE $%", true},
                    Paste{"empty", u"", true},
                    Paste{"vanityNumber", u"1-800-FLOWERS", false},
                    Paste{"accentedLetter", u"555 caf\u00e9", false},
                    Paste{"combiningMark", u"555\u0301", false},
                    Paste{"ideograph", u"\u7535\u8bdd 555", false},
                    Paste{"ideographBeyondTheBasicPlane", u"555 \U00020000", false}),
    [](const testing::TestParamInfo<Paste>& test) { return std::string(test.param.name); });

TEST_F(Editing, OnlyTheFirstOfSeveralItemsIsTestedAndPasted) {
    fake.clipboardItems = std::vector<Text>{u"555-1234", u"words"};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue(), u"555-1234");
    EXPECT_EQ(fake.linesStartingWith("log: copiedItems = "),
              Journal{"log: copiedItems = (\"555-1234\", \"words\")"});
}

TEST_F(Editing, ARefusedPasteRefreshesTheDeleteKeyAfterTheAlert) {
    numText.setStringValue(u"");
    deleteButton.setEnabled(true);
    fake.clipboardItems = std::vector<Text>{u"abc"};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(fake.linesStartingWith("alert: "), Journal{kLetterAlert});
    EXPECT_FALSE(deleteButton.isEnabled());
}

TEST_F(Editing, AClipboardWithoutTextChangesNothing) {
    numText.setStringValue(u"12");
    fake.clipboardItems.reset();
    delegate.pasteButton(nullptr);
    fake.clipboardItems = std::vector<Text>{};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue(), u"12");
    EXPECT_EQ(fake.journal, Journal{"log: copiedItems = ()"});
}

TEST_F(Editing, AHugePasteIsKeptWholeAndLoggedShort) {
    const Text huge(4 << 20, u'5');
    fake.clipboardItems = std::vector<Text>{huge};
    delegate.pasteButton(nullptr);
    EXPECT_EQ(numText.stringValue().size(), huge.size());
    EXPECT_LT(fake.linesStartingWith("log: copiedItems").front().size(), 300u);
}

TEST_F(Editing, SaveAddsAContactWithTheNameAndTheDialTextAsMobile) {
    numText.setStringValue(u"(555) 123-4567");
    fake.textInputAnswers = {Text(u"Ann")};
    delegate.addContact(nullptr);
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
    EXPECT_EQ(ann.phones[0].value, u"555-123-4567");
    EXPECT_EQ(numText.stringValue(), u"(555) 123-4567");
    EXPECT_NE(delegate.addressBook, nullptr);
}

TEST_F(Editing, SaveWithNothingTypedAndTwiceTheSameNumberMakeTwoContacts) {
    numText.setStringValue(u"555-1234");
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
    fake.textInputAnswers = {std::nullopt};
    delegate.addContact(nullptr);
    EXPECT_EQ(fake.linesStartingWith("prompt: ").size(), 1u);
    EXPECT_TRUE(fake.linesStartingWith("contact: ").empty());
    EXPECT_EQ(delegate.addressBook, nullptr);
}

TEST_F(Editing, ARefusedRecordOrAFailedSaveEndsSilently) {
    numText.setStringValue(u"555-1234");
    fake.textInputAnswers = {Text(u"Ann"), Text(u"Bob")};
    fake.addRecordSucceeds = false;
    delegate.addContact(nullptr);
    EXPECT_TRUE(fake.linesStartingWith("save contacts").empty());
    fake.addRecordSucceeds = true;
    fake.saveSucceeds = false;
    delegate.addContact(nullptr);
    EXPECT_TRUE(fake.linesStartingWith("log: ").empty());
    EXPECT_TRUE(fake.linesStartingWith("alert: ").empty());
}

TEST_F(Editing, FeedbackOpensAMailWhoseSubjectAndBodyDecodeExactly) {
    fake.version = u"2.0 b\u00eata & #1";
    delegate.submitFeedback(nullptr);
    const auto opened = fake.linesStartingWith("open: ");
    ASSERT_EQ(opened.size(), 1u);
    const std::string url = opened[0].substr(6);
    const std::string address = build::kSupportAddress;
    ASSERT_EQ(url.rfind("mailto:" + address + "?SUBJECT=", 0), 0u) << url;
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

}  // namespace
}  // namespace vp
