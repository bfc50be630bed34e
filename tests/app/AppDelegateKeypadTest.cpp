/*
 * Drives the keypad actions and checks the field text, the key pictures, the sounds, the logs and
 * the state of the delete key. A press shows a pressed picture at once and schedules a reset 0.15
 * seconds later, while the text change depends on the field's length and the sound on the
 * preference. Exact journal comparisons also fix the order of effects and rule out extra ones;
 * prefix filters look at one kind of line where the rest doesn't matter.
 */
#include "tests/app/AppDelegateFixture.h"

namespace vp {
namespace {

using Keypad = AppDelegateFixture;
using fake::Journal;

// Delete starts disabled and its picture hidden, so the checks below show that the press itself
// brings both back.
TEST_F(Keypad, AKeyFormatsShowsItsPicturePlaysItsSoundAndEnablesDelete) {
    setSound(true);
    deleteButton.setEnabled(false);
    backImageView.setHidden(true);
    press(5);
    EXPECT_EQ(numText.stringValue(), u"5");
    EXPECT_EQ(fake.journal,
              (Journal{"image backgroundImageView: 5down.png", "log: countryCode = US",
                       "log: countryName = United States", "sound: :/sounds/5.wav",
                       "log: supposedly sound is turned on, played"}));
    EXPECT_TRUE(deleteButton.isEnabled());
    EXPECT_FALSE(backImageView.isHidden());

    fake.journal.clear();
    // 0.149 and 0.001 seconds bracket the 0.15 second delay: nothing may happen before it, and the
    // reset must happen at it.
    fake.clock.advance(0.149);
    EXPECT_TRUE(fake.journal.empty());
    fake.clock.advance(0.001);
    // The reset restores both pictures, although only the keypad picture was changed by this
    // press.
    EXPECT_EQ(fake.journal,
              (Journal{"image backgroundImageView: phone.png", "image backImageView: back.png"}));
}

TEST_F(Keypad, StarAndPoundAppendTheirSymbolsAndPlayTheirSounds) {
    setSound(true);
    numText.setStringValue(u"011");
    press(210);
    press(550);
    // The space after 011 comes from formatting; the star and pound signs survive it.
    EXPECT_EQ(numText.stringValue(), u"011 *#");
    EXPECT_EQ(fake.linesStartingWith("image "),
              (Journal{"image backgroundImageView: 210down.png",
                       "image backgroundImageView: 550down.png"}));
    EXPECT_EQ(fake.linesStartingWith("sound: "),
              (Journal{"sound: :/sounds/210.wav", "sound: :/sounds/550.wav"}));
}

// The length is tested before the key is added: at 15 characters the key goes in and makes 16, and
// at 16 the next one is refused.
TEST_F(Keypad, TheFieldTakesKeysUpToFifteenCharactersAndIgnoresThemFromSixteen) {
    setSound(true);
    numText.setStringValue(u"123456789012345");  // 15
    press(1);
    EXPECT_EQ(numText.stringValue(), u"1234567890123451");
    fake.journal.clear();
    for (std::int64_t tag : {2, 210, 550}) press(tag);
    EXPECT_EQ(numText.stringValue(), u"1234567890123451");
    EXPECT_TRUE(fake.linesStartingWith("sound").empty());
    EXPECT_EQ(fake.linesStartingWith("image ").size(), 3u);  // the pictures still flash
    // One reset from the accepted press and three from the refused ones; the clock has not moved,
    // so none has run.
    EXPECT_EQ(fake.clock.pending(), 4u);
}

// Eighteen characters become seventeen. This path neither regroups the text nor schedules a reset,
// unlike deletion in a short field.
TEST_F(Keypad, DeleteOnALongFieldRemovesExactlyTheLastCharacterUnformatted) {
    numText.setStringValue(u"+1 (555) 123-4567-");  // 18, ends with a separator
    press(50);
    EXPECT_EQ(numText.stringValue(), u"+1 (555) 123-4567");
    EXPECT_TRUE(fake.journal.empty());  // no picture, no sound, no log
    EXPECT_EQ(fake.clock.pending(), 0u);
}

TEST_F(Keypad, DeleteOnAShortFieldReformatsAndFlashesTheDeleteKey) {
    numText.setStringValue(u"(555) 123-45");
    press(50);
    // The digits 55512345 lose the final 5, and the remaining seven are regrouped as 555-1234.
    EXPECT_EQ(numText.stringValue(), u"555-1234");
    // Deletion reformats without the country log lines that a digit key writes.
    EXPECT_EQ(fake.journal, (Journal{"image backImageView: backdown.png"}));
    fake.clock.advance(0.15);
    EXPECT_EQ(backImageView.image(), "back.png");
    EXPECT_EQ(backgroundImageView.image(), "phone.png");
}

TEST_F(Keypad, DeletingTheLastCharacterWithTheKeyOrTheMenuHidesDelete) {
    numText.setStringValue(u"5");
    press(50);
    EXPECT_EQ(numText.stringValue(), u"");
    EXPECT_TRUE(backImageView.isHidden());
    EXPECT_FALSE(deleteButton.isEnabled());

    numText.setStringValue(u"5");
    delegate.handleDeleteButton();
    delegate.deleteFromMenu(nullptr);
    EXPECT_EQ(numText.stringValue(), u"");
    EXPECT_TRUE(backImageView.isHidden());
    EXPECT_FALSE(deleteButton.isEnabled());
}

// The empty field is noticed before the flash, so no picture changes and no reset is scheduled.
// Clearing an empty field behaves differently and does flash.
TEST_F(Keypad, MenuDeletionOfAnEmptyFieldDoesNothing) {
    delegate.deleteFromMenu(nullptr);
    EXPECT_TRUE(fake.journal.empty());
    EXPECT_EQ(fake.clock.pending(), 0u);
}

TEST_F(Keypad, DeletingRemovesAWholeSurrogatePair) {
    fake.regionCode = u"DE";
    // The symbol takes two UTF-16 units. Removing a single unit would leave half a pair, which is
    // not valid text.
    numText.setStringValue(u"5\U0001F4DE");
    press(50);
    EXPECT_EQ(numText.stringValue(), u"5");
}

TEST_F(Keypad, ClearingEvenAnEmptyFieldFlashesDeleteThenDisablesIt) {
    delegate.clearFromMenu(nullptr);
    EXPECT_EQ(fake.journal, (Journal{"image backImageView: backdown.png"}));
    EXPECT_EQ(fake.clock.pending(), 1u);
    // The picture was switched to its pressed form and then hidden, because the field is empty.
    EXPECT_TRUE(backImageView.isHidden());
    EXPECT_FALSE(deleteButton.isEnabled());

    numText.setStringValue(u"(555) 123-4567");
    delegate.clearFromMenu(nullptr);
    EXPECT_EQ(numText.stringValue(), u"");
}

TEST_F(Keypad, AnUnknownTagFlashesItsPictureAndChangesNothingElse) {
    setSound(true);
    numText.setStringValue(u"555");
    deleteButton.setEnabled(false);
    // The picture name is built from the tag, so 77 gives 77down.png even though no key has that
    // tag. No country line is logged and no sound is tried.
    press(77);
    EXPECT_EQ(numText.stringValue(), u"555");
    EXPECT_EQ(fake.journal, (Journal{"image backgroundImageView: 77down.png"}));
    EXPECT_TRUE(deleteButton.isEnabled());  // the delete state is refreshed
    fake.clock.advance(0.15);
    EXPECT_EQ(backgroundImageView.image(), "phone.png");
}

TEST_F(Keypad, WithSoundsOffKeysLogSoundTurnedOffAndDeleteLogsNothing) {
    setSound(false);
    pressKeys("5*#");
    EXPECT_EQ(fake.linesStartingWith("log: sound"),
              (Journal{"log: sound turned off", "log: sound turned off", "log: sound turned off"}));
    // The prefix is matched from the start of the line, so the "log: sound turned off" lines do
    // not count here.
    EXPECT_TRUE(fake.linesStartingWith("sound").empty());
    fake.journal.clear();
    press(50);
    EXPECT_TRUE(fake.linesStartingWith("log:").empty());
}

// The fixture stores no sound preference, so this press finds no value at all rather than false.
TEST_F(Keypad, AnAbsentSoundPreferenceCountsAsOff) {
    press(5);
    EXPECT_EQ(fake.linesStartingWith("log: sound"), (Journal{"log: sound turned off"}));
    EXPECT_TRUE(fake.linesStartingWith("sound").empty());
}

// Covers a sound that plays, one the player refuses and one with no file. The file is looked up
// first, so a missing one never reaches the player.
TEST_F(Keypad, ThePlayedLineIsLoggedOnlyForASoundThePlayerTook) {
    setSound(true);
    struct Case {
        std::int64_t tag;
        bool playerTakes;
        Journal sound;  // what reached the player, and what was logged of it
    };
    for (const Case& test : {
             Case{5, true, {"sound: :/sounds/5.wav", "log: supposedly sound is turned on, played"}},
             Case{550, false, {"sound: :/sounds/550.wav", "log: sound not played: 550.wav"}},
             Case{7, true, {"log: sound file missing: 7.wav"}},  // no 7.wav among the resources
             Case{210,
                  true,
                  {"sound: :/sounds/210.wav", "log: supposedly sound is turned on, played"}},
         }) {
        SCOPED_TRACE(test.tag);
        fake.playSucceeds = test.playerTakes;
        fake.journal.clear();
        press(test.tag);
        Journal sound = fake.linesStartingWith("sound");
        // The prefix "log: s" takes both "supposedly" and "sound" lines but leaves out the country
        // ones. They are appended after the player lines, so the order between the two kinds is
        // not checked.
        for (const std::string& line : fake.linesStartingWith("log: s")) sound.push_back(line);
        EXPECT_EQ(sound, test.sound);
        // The key works all the same.
        EXPECT_EQ(fake.linesStartingWith("log: countryCode").size(), 1u);
    }
}

// Each press schedules its own reset and cancels none. With presses at 0 and 0.1 seconds the
// resets fall at 0.15 and 0.25, so the second picture shows for only 0.05 seconds.
TEST_F(Keypad, TwoPressesWithinTheDelayShareTheFirstReset) {
    press(1);
    fake.clock.advance(0.1);
    press(2);
    EXPECT_EQ(backgroundImageView.image(), "2down.png");
    fake.clock.advance(0.05);  // 0.15 s after the first press
    EXPECT_EQ(backgroundImageView.image(), "phone.png");
    fake.journal.clear();
    fake.clock.advance(0.1);  // the second press's own reset runs too
    EXPECT_EQ(fake.linesStartingWith("image backgroundImageView").size(), 1u);
}

TEST_F(Keypad, PlusGoesThroughTheNumberFieldUpdateWithTheZeroKeysPictureAndTone) {
    setSound(true);
    // The fixture has no 0.wav, and without it the press would log a missing file instead of
    // playing.
    fake.resources["0.wav"] = ":/sounds/0.wav";
    deleteButton.setEnabled(false);
    backImageView.setHidden(true);
    delegate.addPlus(nullptr);
    EXPECT_EQ(numText.stringValue(), u"+");
    EXPECT_EQ(fake.linesStartingWith("image "), (Journal{"image backgroundImageView: 0down.png"}));
    EXPECT_EQ(fake.linesStartingWith("sound: "), (Journal{"sound: :/sounds/0.wav"}));
    EXPECT_EQ(fake.linesStartingWith("log: country"),
              (Journal{"log: countryCode = US", "log: countryName = United States"}));
    EXPECT_TRUE(deleteButton.isEnabled());
    EXPECT_FALSE(backImageView.isHidden());
    fake.clock.advance(0.15);
    EXPECT_EQ(backgroundImageView.image(), "phone.png");

    // The field text before it passes through letters to digits, as it does for a key.
    numText.setStringValue(u"00flowers");
    // Letters become their keypad digits: "flowers" gives 3569377, which follows the two zeros,
    // and the plus is added at the end.
    delegate.addPlus(nullptr);
    EXPECT_EQ(numText.stringValue(), u"003569377+");
}

// Fields of 14 and 15 characters take the plus; those of 16 and 17 stay as they are.
TEST_F(Keypad, PlusKeepsTheFieldLengthLimitOfTheKeys) {
    setSound(true);
    fake.resources["0.wav"] = ":/sounds/0.wav";
    struct Case {
        Text before;
        Text after;
    };
    fake.regionCode = u"DE";
    for (const Case& test : {Case{u"12345678901234", u"12345678901234+"},          // 14
                             Case{u"123456789012345", u"123456789012345+"},        // 15
                             Case{u"1234567890123456", u"1234567890123456"},       // 16
                             Case{u"12345678901234567", u"12345678901234567"}}) {  // 17
        numText.setStringValue(test.before);
        fake.journal.clear();
        delegate.addPlus(nullptr);
        EXPECT_EQ(numText.stringValue(), test.after);
        // The picture flashes whatever the field holds; the tone only with the character.
        EXPECT_EQ(fake.linesStartingWith("image ").size(), 1u);
        // An unchanged field means the plus was refused, and then no tone may sound.
        EXPECT_EQ(fake.linesStartingWith("sound: ").size(), test.after == test.before ? 0u : 1u);
    }
}

// A leading plus raises the limit from 16 to 17 characters. "+1 (555) 123-456" has 16 and still
// takes the 7; the 17 characters that result refuse the 8.
TEST_F(Keypad, AFieldThatBeginsWithPlusTakesOneCharacterMore) {
    fake.regionCode = u"US";
    struct Case {
        Text before;
        std::int64_t tag;
        Text after;
    };
    for (const Case& test : {
             // A US number keyed with its country code is 17 characters formatted.
             Case{u"+1 (555) 123-456", 7, u"+1 (555) 123-4567"},
             Case{u"+1 (555) 123-4567", 8, u"+1 (555) 123-4567"},
             // Without "+" the 16-character rule stays.
             Case{u"1234567890123456", 7, u"1234567890123456"},
             Case{u"123456789012345", 6, u"1234567890123456"},
         }) {
        numText.setStringValue(test.before);
        delegate.addNum(&keyWithTag(test.tag));
        EXPECT_EQ(numText.stringValue(), test.after) << toUtf8(test.before);
    }
    // The "+" itself comes in under the same rule.
    numText.setStringValue(u"+123456789012345");
    delegate.addPlus(nullptr);
    EXPECT_EQ(numText.stringValue(), u"+123456789012345+");
}

TEST_F(Keypad, PlusIsAnActionOfTheDescription) {
    const Actions actions = delegate.actions();
    ASSERT_TRUE(actions.count("addPlus"));
    // The sender's tag is 0, yet the field gets a plus: the action, not the tag, decides the
    // character.
    actions.at("addPlus")(&keyWithTag(0));
    EXPECT_EQ(numText.stringValue(), u"+");
}

TEST_F(Keypad, AbsentOutletsAreIgnored) {
    // This delegate shares the fake platform but has no outlets set, so each call has to cope with
    // null controls.
    AppDelegate bare(fake.platform());
    bare.addNum(&keyWithTag(5));
    bare.addNum(&keyWithTag(50));
    bare.clearFromMenu(nullptr);
    bare.deleteFromMenu(nullptr);
    bare.handleDeleteButton();
    // Goes well past the 0.15 second delay, so a scheduled reset would also run without outlets.
    fake.clock.advance(1);
    bare.addNum(nullptr);
    bare.addPlus(nullptr);
    EXPECT_TRUE(fake.linesStartingWith("image").empty());
}

}  // namespace
}  // namespace vp
