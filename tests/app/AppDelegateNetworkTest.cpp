// The flows that wait for the product web service, with answers that come late, fail or never
// come: each flow goes on only in its answer, in its order, and the keypad never waits for it.
#include "core/ProductWebService.h"
#include "tests/app/AppDelegateFixture.h"

namespace vp {
namespace {

using fake::Journal;

// Equals the 1.0.0 that the check logs as infoPlistVersion, so this answer takes the branch for
// equal versions. kNewer, with 2.0, takes the branch that leads to the update notice.
constexpr char kEqual[] = R"({"version":"1.0.0","whatsnew":""})";
constexpr char kNewer[] = R"({"version":"2.0","whatsnew":"Faster keys"})";

// The journal line of a sheet is its message followed by its buttons in brackets. The tests
// compare whole lines, so a change to the wording in the program must be made here too.
std::string releaseNote() {
    return "sheet: Welcome to Vantopad! Type a number with the keypad or your keyboard and press "
           "Call: your phone app places the call. Redial brings back the last number, here and in "
           "VPDialer, the dialer in your system tray. [OK]";
}

// Download is the first button and OK the second, which is why a test closes this sheet with
// kAlertSecondButtonReturn.
std::string notice(const std::string& message) { return "sheet: " + message + " [Download|OK]"; }

class Network : public AppDelegateFixture {
protected:
    // A build whose service base URL is empty requests nothing, so these need a service.
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so a build without a service
        // reports these tests as skipped instead of failed.
        if (!hasService()) {
            GTEST_SKIP() << "this build names no product web service "
                            "(VANTOPAD_SERVICE_BASE_URL is empty)";
        }
    }
    // The launch check and the later notice both fetch this same address. The tests therefore tell
    // the two requests apart by when they become pending, not by their URL.
    const std::string document = url("/nums.json");
    // The journal from the line at the index on.
    Journal since(std::size_t index) const {
        // The index must not be larger than the journal is now, so take it from journal.size() and
        // do not clear the journal in between.
        return Journal(fake.journal.begin() + static_cast<std::ptrdiff_t>(index),
                       fake.journal.end());
    }
};

// What the launch check does once its answer is in; before it, nothing.
struct LaunchAnswer {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores but no spaces.
    const char* name;
    std::optional<std::string> body;  // nothing: the fetch fails
    // The complete list of lines written from the answer on, in order. An additional line fails
    // the test just as a missing one does.
    Journal after;
};

// WithParamInterface adds just the parameter, because the fixture already brings testing::Test
// with it; TestWithParam would bring in a second copy.
class LaunchAnswers : public Network, public testing::WithParamInterface<LaunchAnswer> {};

TEST_P(LaunchAnswers, TheLaunchCheckGoesOnOnlyInItsAnswerAndTheKeysWorkMeanwhile) {
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(fake.journal.back(), "fetch: " + document);
    EXPECT_EQ(fake.pendingFetches(), Journal{document});
    EXPECT_TRUE(fake.openSheets.empty());

    press(5);
    fake.clock.advance(30);  // however long the answer takes
    EXPECT_EQ(numText.stringValue(), u"5");
    EXPECT_TRUE(fake.linesStartingWith("log: whats new").empty());

    // Taken after the key press, so that whatever the key logged stays out of the comparison
    // below.
    const std::size_t before = fake.journal.size();
    if (GetParam().body) {
        fake.answerFetch(document, *GetParam().body);
    } else {
        fake.failFetch(document);
    }
    EXPECT_EQ(since(before), GetParam().after);
}

// A failed fetch logs its notes as (null) but then goes the same way as an equal version: the flag
// is set and the release note appears. With a newer version neither happens yet, because the
// notice has to come first.
INSTANTIATE_TEST_SUITE_P(
    Network, LaunchAnswers,
    testing::Values(
        LaunchAnswer{"equalVersion",
                     kEqual,
                     {"log: whats new: ", "log: infoPlistVersion = 1.0.0",
                      "log: Version's are equal, do nothing.. everything is fine.. for now..",
                      "set com.vantopadDefaults.openedYet0556 = \"YES\"", releaseNote(),
                      "log: method finished running"}},
        LaunchAnswer{"failed",
                     std::nullopt,
                     {"log: whats new: (null)", "log: infoPlistVersion = 1.0.0",
                      "log: Version's are equal, do nothing.. everything is fine.. for now..",
                      "set com.vantopadDefaults.openedYet0556 = \"YES\"", releaseNote(),
                      "log: method finished running"}},
        LaunchAnswer{"newerVersion",
                     kNewer,
                     {"log: whats new: Faster keys", "log: infoPlistVersion = 1.0.0",
                      "log: method finished running"}}),
    [](const testing::TestParamInfo<LaunchAnswer>& test) { return std::string(test.param.name); });

TEST_F(Network, AnAnswerThatNeverArrivesLeavesTheLaunchCheckWaitingAndTheProgramWorking) {
    delegate.applicationDidFinishLaunching();
    fake.clock.advance(3600);
    pressKeys("5551234");
    delegate.call(nullptr);
    EXPECT_EQ(fake.linesStartingWith("open: "), Journal{"open: tel:555-1234"});
    EXPECT_TRUE(fake.linesStartingWith("log: whats new").empty());
    EXPECT_TRUE(fake.linesStartingWith("log: method finished running").empty());
    EXPECT_TRUE(fake.openSheets.empty());
    // The ping of the call is queued behind the document that was never answered, so one stuck
    // request does not hold back the next.
    EXPECT_EQ(fake.pendingFetches(), (Journal{document, url("/call.html")}));
}

TEST_F(Network, TheNoticeWaitsForTheDelayThenForItsOwnAnswer) {
    delegate.handleWebStuff();
    fake.answerFetch(document, kNewer);
    EXPECT_TRUE(fake.pendingFetches().empty());
    // 0.99 and 0.01 add up to the delay of one second, so the test checks both sides of the limit:
    // nothing is requested just before it, and the document is requested again right at it.
    fake.clock.advance(0.99);
    EXPECT_TRUE(fake.pendingFetches().empty());  // the second fetch waits for the delay
    fake.clock.advance(0.01);
    EXPECT_EQ(fake.pendingFetches(), Journal{document});
    fake.clock.advance(30);
    EXPECT_TRUE(fake.openSheets.empty());

    const std::size_t before = fake.journal.size();
    // This answer differs from the first one on purpose. The notice must show 2.1 and "Later
    // notes", which proves that it is built from the second fetch and not from values kept from
    // the first.
    fake.answerFetch(document, R"({"version":"2.1","whatsnew":"Later notes"})");
    EXPECT_EQ(since(before),
              Journal{notice("Update Available! \n Whats New in version 2.1 \n Later notes")});
    // OK on the notice is what brings up the release note, and it must come up once.
    fake.answerSheet(kAlertSecondButtonReturn);
    EXPECT_EQ(fake.linesStartingWith("sheet: Welcome").size(), 1u);
}

TEST_F(Network, AFailedSecondFetchGivesTheShortNoticeAndOneThatNeverArrivesGivesNone) {
    delegate.handleWebStuff();
    fake.answerFetch(document, kNewer);
    fake.clock.advance(1.0);
    fake.failFetch(document);
    EXPECT_EQ(fake.linesStartingWith("sheet: "), Journal{notice("Update Available!")});

    // The notice of the first half was never answered and its lines are still in the journal. Both
    // are cleared so that the checks below see the second run alone.
    fake.journal.clear();
    fake.openSheets.clear();
    delegate.handleWebStuff();
    fake.answerFetch(document, kNewer);
    fake.clock.advance(3600);
    EXPECT_EQ(fake.pendingFetches(), Journal{document});
    EXPECT_TRUE(fake.linesStartingWith("sheet: ").empty());
    EXPECT_FALSE(shared("openedYet0556"));  // the release note waits for the notice's OK
}

TEST_F(Network, LongNotesAreCutInTheNotice) {
    delegate.handleWebStuff();
    fake.answerFetch(document, kNewer);
    fake.clock.advance(1.0);
    std::string notes;
    // The doubled backslash puts a backslash and an n into the JSON, and parsing turns them into a
    // line break. A raw line break inside a JSON string would be invalid.
    for (int line = 0; line < 20000; ++line) notes += "line\\n";
    fake.answerFetch(document, R"({"version":"2.0","whatsnew":")" + notes + R"("})");
    ASSERT_EQ(fake.openSheets.size(), 1u);
    Text expected = u"Update Available! \n Whats New in version 2.0 \n ";
    for (int line = 0; line < 30; ++line) expected += line == 0 ? u"line" : u"\nline";
    EXPECT_TRUE(fake.openSheets[0].message == expected + u"\u2026");
}

TEST_F(Network, ACallDialsStoresAndHidesBeforeItsPingIsAnsweredAndTheAnswerChangesNothing) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "failed");
        // The filters below read the whole journal, so without this the second pass would find two
        // "open: " lines.
        fake.journal.clear();
        numText.setStringValue(u"(555) 123-4567");
        delegate.call(&callButton);
        EXPECT_EQ(fake.linesStartingWith("open: "), Journal{"open: tel:555-123-4567"});
        EXPECT_EQ(shared("lastNumber"), PreferenceValue(Text(u"555-123-4567")));
        EXPECT_EQ(fake.linesStartingWith("hide"), Journal{"hide"});
        EXPECT_EQ(numText.stringValue(), u"");
        EXPECT_FALSE(deleteButton.isEnabled());
        EXPECT_EQ(fake.pendingFetches(), Journal{url("/call.html")});

        // A copy, not a reference: the answer must add nothing to the journal, and only a copy can
        // show that.
        const Journal before = fake.journal;
        answered ? fake.answerFetch(url("/call.html"), "OK") : fake.failFetch(url("/call.html"));
        EXPECT_EQ(fake.journal, before);
    }
}

TEST_F(Network, ARedialDialsBeforeItsPingIsAnsweredAndTheAnswerChangesNothing) {
    setLastNumber(u"555-123-4567");
    // The 99 must not be dialed. It shows that redial takes the stored number and still empties
    // the field.
    numText.setStringValue(u"99");
    delegate.redial();
    EXPECT_EQ(fake.linesStartingWith("open: "), Journal{"open: tel:555-123-4567"});
    EXPECT_EQ(numText.stringValue(), u"");
    EXPECT_EQ(fake.pendingFetches(), Journal{url("/redial.html")});
    const Journal before = fake.journal;
    fake.answerFetch(url("/redial.html"), "OK");
    EXPECT_EQ(fake.journal, before);
}

// A controller of its own, destroyed while the service has not answered yet.
class Destroyed : public Network {
protected:
    // Members are initialized before the constructor body runs, so doomed already exists here
    // although it is declared below.
    Destroyed() { doomed->window = &window; }
    std::unique_ptr<AppDelegate> doomed = std::make_unique<AppDelegate>(fake.platform());
};

TEST_F(Destroyed, NothingRunsAfterTheControllerWithTheLaunchCheckPending) {
    doomed->handleWebStuff();
    doomed.reset();
    const Journal before = fake.journal;
    // The request outlives the controller, so its answer still arrives. It must find nothing left
    // to run, neither at once nor in the ten seconds after it.
    fake.answerFetch(document, kEqual);
    fake.clock.advance(10);
    EXPECT_EQ(fake.journal, before);
    EXPECT_TRUE(fake.openSheets.empty());
}

TEST_F(Destroyed, NothingRunsAfterTheControllerWithTheNoticeDelayOrItsFetchPending) {
    for (const bool fetchStarted : {false, true}) {
        SCOPED_TRACE(fetchStarted ? "second fetch pending" : "delay pending");
        fake.openSheets.clear();
        doomed = std::make_unique<AppDelegate>(fake.platform());
        doomed->handleWebStuff();
        fake.answerFetch(document, kNewer);
        // One second runs the delay out and starts the second fetch. Without this step the
        // controller is destroyed while the delay is still running.
        if (fetchStarted) fake.clock.advance(1.0);
        doomed.reset();
        fake.clock.advance(10);
        const Journal before = fake.journal;
        fake.answerPendingFetches();
        EXPECT_EQ(fake.journal, before);
        EXPECT_TRUE(fake.openSheets.empty());
    }
}

}  // namespace
}  // namespace vp
