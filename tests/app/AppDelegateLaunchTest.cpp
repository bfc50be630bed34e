/*
 * Checks what happens around launch: window styling, the sound preference, the version check, the
 * update notice, the release note and the store page. A test publishes a JSON document, starts the
 * check and then answers the pending fetch, since the fake service replies only when told to. A
 * differing version leads after one second to a second fetch and then the notice sheet; otherwise
 * the release note is shown. The button pressed on the notice decides whether the release note or
 * the web site comes next.
 */
#include "core/ProductWebService.h"
#include "tests/app/AppDelegateFixture.h"

// A build whose service base URL is empty requests nothing, so these need a service.
#define SKIP_WITHOUT_SERVICE()                                 \
    if (!hasService())                                         \
    GTEST_SKIP() << "this build names no product web service " \
                    "(VANTOPAD_SERVICE_BASE_URL is empty)"

namespace vp {
namespace {

using fake::Journal;

class Launch : public AppDelegateFixture {
protected:
    // Publishing again replaces the earlier document, which lets a test change the reply between
    // two fetches.
    void publish(const std::string& document) { fake.pages[url("/nums.json")] = document; }
    // The launch check with the service answering from what was published.
    void launchCheck() {
        delegate.handleWebStuff();
        fake.answerPendingFetches();
    }
    // The notice's delay, and its fetch answered.
    void awaitNotice() {
        // The order matters: the delay has to end before the second fetch exists to be answered.
        fake.clock.advance(1.0);
        fake.answerPendingFetches();
    }
    // Gives back the journal line itself, for use inside an expected journal. Without a release
    // note it is empty, which matches no line of the real journal, so the comparison fails.
    std::string releaseNoteSheet() const {
        for (const auto& line : fake.linesStartingWith("sheet: ")) {
            if (line.find("Welcome to Vantopad") != std::string::npos) return line;
        }
        return "";
    }
    int releaseNotesShown() const {
        int shown = 0;
        for (const auto& line : fake.linesStartingWith("sheet: ")) {
            // The comparison adds 1 for a match and 0 otherwise.
            shown += line.find("Welcome to Vantopad") != std::string::npos;
        }
        return shown;
    }
};

TEST_F(Launch, AwakeFromNibMakesTheTitleBarTransparentAndBlursBehindTheKeypad) {
    // Set before awakeFromNib(), because the effect view takes its size from the background view.
    backgroundView.setFrame({0, 0, 320, 480});
    delegate.awakeFromNib();
    EXPECT_TRUE(window.titlebarTransparent);
    ASSERT_EQ(backgroundView.effects.size(), 1u);
    EXPECT_EQ(backgroundView.effects[0].frame.height, 480);
    EXPECT_EQ(backgroundView.effects[0].material, VisualEffect::kMaterialDark);
    EXPECT_EQ(backgroundView.effects[0].blendingMode, VisualEffect::kBlendingBehindWindow);
    EXPECT_EQ(backgroundView.effects[0].state, VisualEffect::kStateActive);
    // The blur lies below the keypad picture; above it, it would cover the keys.
    EXPECT_EQ(backgroundView.effectsBelow[0], &backgroundImageView);
}

TEST_F(Launch, FirstLaunchSetsSoundOnStylesTheWindowAndChecksTheVersionLast) {
    // GTEST_SKIP returns only from the function it stands in, so the macro belongs in the test
    // body; inside a helper the test would carry on.
    SKIP_WITHOUT_SERVICE();
    // The same version as the running build's 1.0.0, so no notice is due and the release note
    // follows directly.
    publish(R"({"version": "1.0.0", "whatsnew": "", "appurl": "https://example.com/app"})");
    delegate.applicationDidFinishLaunching();
    fake.answerPendingFetches();
    EXPECT_EQ(fake.preferences.stores["standard"].at("sound"), PreferenceValue(true));
    EXPECT_EQ(soundSettingItem.state(), MenuItem::kOnState);
    EXPECT_TRUE(backImageView.isHidden());
    EXPECT_FALSE(deleteButton.isEnabled());
    EXPECT_EQ(window.mask, 0x8007u);
    EXPECT_EQ(window.titleVisibility, Window::kTitleVisible);
    EXPECT_EQ(window.title, u"");
    EXPECT_TRUE(window.movableByBackground);
    EXPECT_TRUE(captureField.isHidden());
    // The order is part of the check: the sound preference is stored before it is read back and
    // logged, and the lines after "fetch:" come only once the fetch is answered. The sheet line is
    // taken from the journal itself, so this checks its position and not its full wording.
    EXPECT_EQ(
        fake.journal,
        (Journal{"set standard.sound = true", "log: settingItemToDefaults", "log: sound == 1",
                 "fetch: " + url("/nums.json"), "log: whats new: ", "log: infoPlistVersion = 1.0.0",
                 "log: Version's are equal, do nothing.. everything is fine.. for now..",
                 "set com.vantopadDefaults.openedYet0556 = \"YES\"", releaseNoteSheet(),
                 "log: method finished running"}));
    EXPECT_TRUE(delegate.applicationShouldTerminateAfterLastWindowClosed());
    EXPECT_TRUE(delegate.applicationShouldHandleReopenHasVisibleWindows());
}

// The first call stores the flag and shows the note; the second finds the flag and shows nothing.
TEST_F(Launch, TheReleaseNoteIsShownOnceWhateverTheFlagHolds) {
    delegate.checkIfReleaseNotes();
    delegate.checkIfReleaseNotes();
    EXPECT_EQ(releaseNotesShown(), 1);
    fake.journal.clear();
    // Only the presence of the flag counts, so even "no!" keeps the note away. The value under the
    // other key is merely logged.
    fake.preferences.stores["com.vantopadDefaults"]["openedYet0556"] = Text(u"no!");
    fake.preferences.stores["com.vantopadDefaults"]["openedYet056"] = Text(u"old");
    delegate.checkIfReleaseNotes();
    EXPECT_EQ(fake.journal, (Journal{"log: not null", "log: old"}));
}

TEST_F(Launch, ASoundPreferenceTurnedOffStaysOffAcrossLaunches) {
    setSound(false);
    // Starts opposite to the preference, so the off state below proves that launch copied the
    // preference to the menu item.
    soundSettingItem.setState(MenuItem::kOnState);
    delegate.applicationDidFinishLaunching();
    fake.answerPendingFetches();
    EXPECT_EQ(soundSettingItem.state(), MenuItem::kOffState);
    EXPECT_EQ(fake.preferences.stores["standard"].at("sound"), PreferenceValue(false));
    EXPECT_EQ(fake.linesStartingWith("log: sound =="), (Journal{"log: sound == 0"}));
}

TEST_F(Launch, ChoosingTheSoundItemTwiceReturnsItAndThePreferenceToWhereTheyWere) {
    setSound(true);
    soundSettingItem.setState(MenuItem::kOnState);
    delegate.changeSound(nullptr);
    EXPECT_EQ(soundSettingItem.state(), MenuItem::kOffState);
    EXPECT_EQ(fake.preferences.stores["standard"].at("sound"), PreferenceValue(false));
    // Pressed between the two changes to show that a key follows the new preference at once, with
    // no relaunch.
    press(5);
    EXPECT_EQ(fake.linesStartingWith("log: sound turned off").size(), 1u);
    delegate.changeSound(nullptr);
    EXPECT_EQ(soundSettingItem.state(), MenuItem::kOnState);
    EXPECT_EQ(fake.preferences.stores["standard"].at("sound"), PreferenceValue(true));
    EXPECT_EQ(fake.linesStartingWith("log: defaults set"),
              (Journal{"log: defaults set to off", "log: defaults set to on"}));
    // One write-out for each change.
    EXPECT_EQ(fake.preferences.synchronizeCount, 2);
}

// A mixed state matches neither on nor off, so no preference is set, but the synchronize step
// still runs.
TEST_F(Launch, AMixedSoundItemChangesNothingButIsStillWrittenOut) {
    soundSettingItem.setState(MenuItem::kMixedState);
    delegate.changeSound(nullptr);
    EXPECT_EQ(soundSettingItem.state(), MenuItem::kMixedState);
    EXPECT_EQ(fake.journal, (Journal{"log: changingSoundSetting", "log: changingSettingsInDefaults",
                                     "synchronize standard"}));
}

struct VersionCheck {
    // Becomes the end of the test's name, where GoogleTest allows no spaces or punctuation such as
    // hyphens.
    const char* name;
    std::optional<std::string> document;  // nothing: the service cannot be reached
    bool offersUpdate;
};

class VersionChecks : public Launch, public testing::WithParamInterface<VersionCheck> {};

// The versions are compared for difference, not for order: with 1.0.0 running, 0.9 is offered just
// like 1.1.0. An unreachable service, malformed JSON, or a version that is absent or not a string
// counts as no update.
TEST_P(VersionChecks, OfferTheUpdateOnlyForAPublishedVersionThatDiffers) {
    SKIP_WITHOUT_SERVICE();
    if (GetParam().document) publish(*GetParam().document);
    launchCheck();
    // The one pending item is the notice's delay; without an update nothing is scheduled.
    EXPECT_EQ(fake.clock.pending(), GetParam().offersUpdate ? 1u : 0u);
    // With an update the release note must wait, since it comes only after the notice is answered.
    EXPECT_EQ(releaseNotesShown(), GetParam().offersUpdate ? 0 : 1);
    // Does no harm in the cases without an update, where nothing is waiting.
    awaitNotice();
    EXPECT_EQ(fake.openSheets.size(), 1u);  // the notice or the release note
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VersionChecks,
    testing::Values(VersionCheck{"equal", R"({"version":"1.0.0"})", false},
                    VersionCheck{"newer", R"({"version":"1.1.0","whatsnew":""})", true},
                    VersionCheck{"older", R"({"version":"0.9"})", true},
                    VersionCheck{"unreachable", std::nullopt, false},
                    VersionCheck{"notJson", "<html>502</html>", false},
                    VersionCheck{"notAnObject", R"(["1.1.0"])", false},
                    VersionCheck{"noVersion", R"({"whatsnew":"x"})", false},
                    VersionCheck{"versionNotAString", R"({"version":110})", false}),
    [](const testing::TestParamInfo<VersionCheck>& test) { return std::string(test.param.name); });

TEST_F(Launch, TheNoticeShowsWhatsNewWithTheVersionAfterOneSecond) {
    SKIP_WITHOUT_SERVICE();
    publish(R"({"version":"2.0","whatsnew":"Faster keys","appurl":"https://example.com/s"})");
    launchCheck();
    // Just short of the second: answering fetches now must not open a sheet, and only the first
    // fetch has been made.
    fake.clock.advance(0.99);
    fake.answerPendingFetches();
    EXPECT_TRUE(fake.openSheets.empty());
    EXPECT_EQ(fake.linesStartingWith("fetch: ").size(), 1u);
    fake.clock.advance(0.01);
    EXPECT_TRUE(fake.openSheets.empty());  // not before the second fetch is answered
    fake.answerPendingFetches();
    ASSERT_EQ(fake.openSheets.size(), 1u);
    EXPECT_EQ(fake.openSheets[0].message,
              u"Update Available! \n Whats New in version 2.0 \n Faster keys");
    // The order gives the buttons their codes: Download answers as the first button and OK as the
    // second.
    EXPECT_EQ(fake.openSheets[0].buttons, (std::vector<Text>{u"Download", u"OK"}));
    EXPECT_EQ(fake.openSheets[0].window, &window);
    EXPECT_EQ(fake.linesStartingWith("fetch: ").size(), 2u);
}

// The message text comes from the second fetch. The first document only has to name a different
// version, so the notes can be missing or the second reply unreadable and the notice still
// appears.
TEST_F(Launch, EmptyOrMissingNotesGiveTheShortMessage) {
    SKIP_WITHOUT_SERVICE();
    for (const char* second :
         {R"({"version":"2.0","whatsnew":""})", R"({"version":"2.0"})", "not json"}) {
        publish(R"({"version":"2.0"})");
        launchCheck();
        // Swapped in after the check but before the delay ends, so the second fetch receives it.
        publish(second);
        awaitNotice();
        ASSERT_FALSE(fake.openSheets.empty());
        // The sheets of earlier rounds are never answered and stay open, so the newest one is
        // last.
        EXPECT_EQ(fake.openSheets.back().message, u"Update Available!") << second;
    }
}

TEST_F(Launch, OkOnTheNoticeLeadsToTheReleaseNote) {
    SKIP_WITHOUT_SERVICE();
    publish(R"({"version":"2.0","whatsnew":""})");
    launchCheck();
    awaitNotice();
    fake.answerSheet(kAlertSecondButtonReturn);
    EXPECT_EQ(fake.linesStartingWith("log: You probably clicked ok").size(), 1u);
    EXPECT_EQ(releaseNotesShown(), 1);
    // Answering closes the notice, so the one sheet left open is the release note.
    EXPECT_EQ(fake.openSheets.size(), 1u);
    EXPECT_TRUE(fake.linesStartingWith("hide").empty());
}

TEST_F(Launch, DownloadOpensTheSiteHidesAndShowsNoReleaseNote) {
    SKIP_WITHOUT_SERVICE();
    publish(R"({"version":"2.0","whatsnew":"","appurl":"https://example.com/store"})");
    launchCheck();
    awaitNotice();
    // Drops the lines of the check, so the comparison sees only what the button causes.
    fake.journal.clear();
    fake.answerSheet(kAlertFirstButtonReturn);
    EXPECT_EQ(fake.journal,
              (Journal{"log: You probably clicked download, and will now be redirected to the "
                       "website!",
                       std::string("open: ") + build::kSiteHomePage, "hide"}));
    // The flag stays unset, so the release note is still due at a later check.
    EXPECT_FALSE(shared("openedYet0556"));
    fake.answerSheet(1002);  // any other code does nothing
}

// Only the scheme decides, whatever its letter case: HTTP: is accepted and opened as written,
// while file: and vantop: give way to the home page, as does a missing address.
TEST_F(Launch, TheStorePageOpensOnlyAWebAddressFromTheDocumentElseTheSiteHomePage) {
    SKIP_WITHOUT_SERVICE();
    const std::string home = build::kSiteHomePage;
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"({"version":"1.0.0","appurl":"https://example.com/store"})",
         "https://example.com/store"},
        {R"({"version":"1.0.0","appurl":"HTTP://example.com/s"})", "HTTP://example.com/s"},
        {R"({"version":"1.0.0","appurl":"file:///etc/passwd"})", home},
        {R"({"version":"1.0.0","appurl":"vantop://"})", home},
        {R"({"version":"1.0.0"})", home},
    };
    for (const auto& [document, opened] : cases) {
        publish(document);
        // The address is taken over even when the versions are equal, as they are in these cases.
        launchCheck();
        fake.journal.clear();
        delegate.gotoAppStore(nullptr);
        EXPECT_EQ(fake.linesStartingWith("open: "),
                  opened ? Journal{"open: " + *opened} : Journal{})
            << document;
    }
}

TEST_F(Launch, TheStorePageWithoutABrowserSaysWhatToInstall) {
    const std::string alert =
        "alert: No web browser on this computer can open the store page. Install one that opens "
        "https: links, such as Firefox or Chromium. [OK]";
    fake.hasWebHandler = false;
    // No launch check has run, so there is no stored address and the home page is the target.
    delegate.gotoAppStore(nullptr);
    // There is no "open:" line, because the lack of a browser is noticed before an attempt is
    // made.
    EXPECT_EQ(fake.journal, Journal{alert});

    // A browser that is registered but cannot be started says the same, after the attempt.
    fake.journal.clear();
    fake.hasWebHandler = true;
    fake.openSucceeds = false;
    delegate.gotoAppStore(nullptr);
    EXPECT_EQ(fake.journal, (Journal{std::string("open: ") + build::kSiteHomePage, alert}));

    fake.journal.clear();
    fake.openSucceeds = true;
    // The same action reached by name, as a menu item would; with a working browser there is no
    // alert.
    delegate.actions().at("gotoAppStore")(nullptr);
    EXPECT_EQ(fake.journal, Journal{std::string("open: ") + build::kSiteHomePage});
}

TEST_F(Launch, AFailedFetchKeepsTheStoreAddressItHad) {
    SKIP_WITHOUT_SERVICE();
    publish(R"({"version":"1.0.0","appurl":"https://example.com/store"})");
    launchCheck();
    // With no page published the next fetch fails, and a failure must not clear or replace the
    // address stored by the first check.
    fake.pages.clear();
    launchCheck();
    EXPECT_EQ(delegate.appURL, std::optional<Text>(u"https://example.com/store"));
}

}  // namespace
}  // namespace vp
