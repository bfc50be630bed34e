/*
 * Drives a TodayViewController through a fake platform and fake controls, then checks what was
 * opened, stored, logged and left in the field. Effects outside the controls land as text lines in
 * one shared journal, so comparing the whole journal also checks the order of the steps. Tests
 * that only want one kind of line filter it by prefix, which lets them pass whether or not the
 * build sends pings; those that name a ping skip without a service. Typing is formatted once the
 * update has made the controller the field's delegate, so tests of formatting run the update
 * first.
 */
#include "widget/TodayViewController.h"

#include <gtest/gtest.h>

#include <functional>

#include "BuildSettings.h"
#include "core/ProductWebService.h"
#include "tests/fake/FakePlatform.h"

// A build whose service base URL is empty requests nothing, so these need a service.
#define SKIP_WITHOUT_SERVICE()                                 \
    if (!hasService())                                         \
    GTEST_SKIP() << "this build names no product web service " \
                    "(VANTOPAD_SERVICE_BASE_URL is empty)"

namespace vp {
namespace {

using fake::Journal;

class TodayView : public testing::Test {
protected:
    // Stands in for the loader that would bind the outlets. No delegate is set here, so the number
    // field stays unformatted until a test runs the update.
    TodayView() {
        controller.numTextField = &numTextField;
        controller.nameField = &nameField;
        controller.addButton = &addButton;
    }
    static std::string url(const std::string& path) { return build::kServiceBaseUrl + path; }
    // Writes straight into the fake's store, so the setup adds no line to the journal and opens no
    // suite handle that a test would count.
    void setLastNumber(const Text& number) {
        fake.preferences.stores["com.vantopadDefaults"]["lastNumber"] = number;
    }
    // An empty optional means no value is stored, which differs from a stored empty text.
    std::optional<PreferenceValue> lastNumber() {
        auto& values = fake.preferences.stores["com.vantopadDefaults"];
        const auto found = values.find("lastNumber");
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    // Each unit is appended to what the field shows at that moment, so the formatter gets its own
    // earlier output plus one unit, as with real typing.
    void type(const std::u16string& typed) {
        for (char16_t character : typed)
            numTextField.userEdit(numTextField.stringValue() + character);
    }

    // Declared first because the controls take its journal and the controller its platform.
    // Members are destroyed in reverse order, so the fake outlives them.
    fake::FakePlatform fake;
    fake::FakeTextField numTextField{fake.journal, "numTextField"};
    fake::FakeTextField nameField{fake.journal, "nameField"};
    fake::FakeButton addButton{fake.journal, "addButton"};
    TodayViewController controller{fake.platform()};
};

TEST_F(TodayView, AnUpdateCallsTheHandlerOnceFirstThenLogsListensAndHides) {
    setLastNumber(u"555-123-4567");
    numTextField.setStringValue(u"12");
    std::vector<WidgetUpdateResult> results;
    // The checks inside the handler run during the update, so they prove that it is called before
    // the log line and before the delegate is set.
    controller.widgetPerformUpdateWithCompletionHandler([&](WidgetUpdateResult result) {
        results.push_back(result);
        EXPECT_TRUE(fake.journal.empty());  // before anything else
        EXPECT_EQ(numTextField.delegate(), nullptr);
    });
    EXPECT_EQ(results, std::vector<WidgetUpdateResult>{WidgetUpdateResult::NoData});
    // Comparing the whole journal also shows that setting the delegate and hiding the controls
    // write no line.
    EXPECT_EQ(fake.journal, Journal{"log: 555-123-4567 is last one called"});
    EXPECT_EQ(numTextField.delegate(), &controller);
    EXPECT_TRUE(nameField.isHidden());
    EXPECT_TRUE(addButton.isHidden());
    EXPECT_EQ(numTextField.stringValue(), u"12");
    EXPECT_EQ(controller.preferredContentSize().width, 320);
    EXPECT_EQ(controller.preferredContentSize().height, 150);
}

TEST_F(TodayView, AnUpdateWithNothingStoredRunsEveryStepToo) {
    // Shown on purpose, so that the later check proves the update hid it. The null handler must be
    // skipped without cutting the update short.
    nameField.setHidden(false);
    controller.widgetPerformUpdateWithCompletionHandler(nullptr);
    EXPECT_EQ(fake.journal, Journal{"log: (null) is last one called"});
    EXPECT_TRUE(nameField.isHidden());
    EXPECT_EQ(numTextField.delegate(), &controller);
}

TEST_F(TodayView, TypingFormatsAsItGoesOnceTheUpdateHasRun) {
    type(u"55");
    EXPECT_EQ(numTextField.stringValue(), u"55");  // no delegate yet: nothing formats
    numTextField.setStringValue(u"");
    controller.widgetPerformUpdateWithCompletionHandler(nullptr);
    type(u"1800flowers");
    // The letters f, l, o, w, e, r, s become 3569377, which follow 1800.
    EXPECT_EQ(numTextField.stringValue(), u"1 (800) 356-9377");
    // Eleven typed units give eleven lines: the two typed before the update logged nothing, and
    // the formatter's own rewriting of the field does not count as an edit.
    EXPECT_EQ(fake.linesStartingWith("log: changed").size(), 11u);
}

struct Entry {
    // Becomes the end of the generated test's name, so it must be unique here and hold no spaces
    // or punctuation.
    const char* name;
    // Selects the grouping; under JP, for example, ten digits show as (03) 1234 5678.
    const char* region;
    Text text;
    bool pasted;  // the whole text in one edit; otherwise typed a code unit at a time
    Text shown;
    const char* dialled;  // nothing when the field ends empty
};

class TodayViewEntry : public TodayView, public testing::WithParamInterface<Entry> {};

// Whatever script the text is written in, the field shows only what a phone pad dials: digits
// and signs folded to their plain forms, letters a-z made digits, and every other letter or
// symbol left out, never read as a digit.
TEST_P(TodayViewEntry, TheFieldHoldsOnlyWhatAPhonePadDials) {
    const Entry& entry = GetParam();
    fake.regionCode = fromUtf8(entry.region);
    controller.widgetPerformUpdateWithCompletionHandler(nullptr);
    entry.pasted ? numTextField.userEdit(entry.text) : type(entry.text);
    EXPECT_EQ(numTextField.stringValue(), entry.shown);
    fake.journal.clear();
    controller.call(nullptr);
    // Compares open lines alone, as the ping depends on the build. The dialled form differs from
    // the shown one: 1 (800) 356-9377 opens tel:1800-356-9377, and # is escaped as %23 while * and
    // + stay. A field that ends empty makes call return before it dials.
    EXPECT_EQ(fake.linesStartingWith("open: "),
              entry.dialled ? Journal{std::string("open: ") + entry.dialled} : Journal{});
}

// In latinAmongCyrillic the capital C gives no digit, so "Call" yields 255 and the typed 555 makes
// 255-555. Characters that need two code units, the emoji and the mathematical digits, are pasted
// so that they arrive whole.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TodayViewEntry,
    testing::Values(
        Entry{"vanityLetters", "US", u"1800flowers", false, u"1 (800) 356-9377",
              "tel:1800-356-9377"},
        Entry{"latinAmongCyrillic", "US", u"Call \u0415\u0432\u0430 555", false, u"255-555",
              "tel:255-555"},
        Entry{"cyrillic", "US", u"\u0430\u0431\u0432\u0433\u0434\u0435\u0436", false, u"", nullptr},
        Entry{"greek", "US", u"\u03B1\u03B2\u03B3555", false, u"555", "tel:555"},
        Entry{"integralSigns", "US", u"\u2232\u2231\u2232\u2235\u2235\u2235\u2231\u2232\u22334",
              false, u"4", "tel:4"},
        Entry{"emojiPasted", "US", u"\U0001F4DE 5551234", true, u"555-1234", "tel:555-1234"},
        Entry{"fullWidthTyped", "JP",
              u"\uFF10\uFF13\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18", false,
              u"(03) 1234 5678", "tel:03-12345678"},
        Entry{"fullWidthSignsPasted", "DE", u"\uFF03\uFF13\uFF11\uFF03\uFF0A\uFF0B\uFF14\uFF19",
              true, u"#31#*+49", "tel:%2331%23*+49"},
        Entry{"arabicIndicTyped", "US",
              u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669", false,
              u"(012) 345-6789", "tel:012-345-6789"},
        Entry{"devanagariPasted", "DE", u"\u0966\u0969\u0966 \u096B\u096B", true, u"030 55",
              "tel:03055"},
        Entry{"mathematicalDigitsPasted", "DE", u"\U0001D7CE\U0001D7D8\U0001D7E2", true, u"000",
              "tel:000"},
        Entry{"noBreakSpacesPasted", "GB", u"+44\u00A020\u00A07946\u00A00958", true,
              u"+44 2079460958", "tel:+442079460958"},
        Entry{"dashesAndSpacesPasted", "DE", u"030\u2009\u2013\u202F7946\u22120958", true,
              u"030 - 7946-0958", "tel:030-7946-0958"}),
    [](const testing::TestParamInfo<Entry>& test) { return std::string(test.param.name); });

TEST_F(TodayView, RedialFoldsTheStoredTextAndDialsNothingThatIsNotANumber) {
    // The first text mixes full-width digits, an en dash and Arabic-Indic digits, and folds to
    // 03-12. The second is made of integral signs, which leave nothing to dial.
    const std::pair<Text, Journal> cases[] = {
        {u"\uFF10\uFF13\u2013\u0661\u0662", {"open: tel:03-12"}},
        {u"\u2232\u2231", {}},
    };
    for (const auto& [stored, opened] : cases) {
        fake.journal.clear();
        setLastNumber(stored);
        controller.redial(nullptr);
        EXPECT_EQ(fake.linesStartingWith("open: "), opened) << toUtf8(stored);
    }
}

TEST_F(TodayView, ACallPingsFirstThenDialsStoresLogsAndEmpties) {
    SKIP_WITHOUT_SERVICE();
    numTextField.setStringValue(u"(555) 123-4567");
    controller.call(nullptr);
    // The number is stored after the open, and the last line logs the value read back from the
    // store.
    EXPECT_EQ(
        fake.journal,
        (Journal{"log: Call ran", "fetch: " + url("/callnotif.html"), "open: tel:555-123-4567",
                 "set com.vantopadDefaults.lastNumber = \"555-123-4567\"", "log: 555-123-4567"}));
    EXPECT_EQ(numTextField.stringValue(), u"");
}

TEST_F(TodayView, CallAndRedialDoNotWaitForTheirPingAndItsAnswerChangesNothing) {
    SKIP_WITHOUT_SERVICE();
    setLastNumber(u"555-1234");
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string ping;
    };
    const Case cases[] = {
        {"call", [this] { controller.call(nullptr); }, url("/callnotif.html")},
        {"redial", [this] { controller.redial(nullptr); }, url("/redialnotif.html")},
    };
    for (const Case& c : cases) {
        for (const bool answered : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (answered ? ", answered" : ", failed"));
            fake.journal.clear();
            // Refilled on each pass because both actions empty the field.
            numTextField.setStringValue(u"555-1234");
            c.act();
            // Exactly one fetch is pending, since each pass settles its own below; one left open
            // would show up in the next pass.
            EXPECT_EQ(fake.pendingFetches(), std::vector<std::string>{c.ping});
            EXPECT_EQ(fake.linesStartingWith("open: "), Journal{"open: tel:555-1234"});
            EXPECT_EQ(numTextField.stringValue(), u"");
            // Taken after the action, so any line the answer or failure adds makes the comparison
            // fail.
            const Journal before = fake.journal;
            answered ? fake.answerFetch(c.ping, "OK") : fake.failFetch(c.ping);
            EXPECT_EQ(fake.journal, before);
        }
    }
}

TEST_F(TodayView, APingThatNeverAnswersOutlivesTheControllerHarmlessly) {
    SKIP_WITHOUT_SERVICE();
    numTextField.setStringValue(u"555-1234");
    {
        // Runs no update, so the shared field is not left with a delegate that has been destroyed.
        TodayViewController gone(fake.platform());
        gone.numTextField = &numTextField;
        gone.call(nullptr);
    }
    const Journal before = fake.journal;
    // A true result shows the request was still pending after its controller had gone, so its
    // completion must not rely on the controller.
    EXPECT_TRUE(fake.answerFetch(url("/callnotif.html"), "OK"));
    EXPECT_EQ(fake.journal, before);
}

TEST_F(TodayView, ReturnIsACall) {
    numTextField.setStringValue(u"555-1234");
    controller.returnAction(nullptr);
    EXPECT_EQ(fake.linesStartingWith("open: "), Journal{"open: tel:555-1234"});
    EXPECT_EQ(lastNumber(), PreferenceValue(Text(u"555-1234")));
}

TEST_F(TodayView, ACallWithAnEmptyFieldOnlyLogs) {
    controller.call(nullptr);
    EXPECT_EQ(fake.journal, Journal{"log: Call ran"});
    // An empty field returns before the preferences are reached, so the last number is kept.
    EXPECT_EQ(fake.preferences.suiteHandlesOpened, 0);
}

TEST_F(TodayView, RedialPingsThenDialsTheStoredTextUnchangedAndEmpties) {
    SKIP_WITHOUT_SERVICE();
    setLastNumber(u"+1 555-123-4567");
    numTextField.setStringValue(u"99");
    controller.redial(nullptr);
    // The 99 in the field is ignored. The space is dropped from the opened address only, and no
    // set line appears because redial does not write the number back.
    EXPECT_EQ(fake.journal,
              (Journal{"fetch: " + url("/redialnotif.html"), "open: tel:+1555-123-4567"}));
    EXPECT_EQ(numTextField.stringValue(), u"");
    EXPECT_EQ(lastNumber(), PreferenceValue(Text(u"+1 555-123-4567")));
}

TEST_F(TodayView, RedialWithNothingStoredPingsAndOpensNothing) {
    SKIP_WITHOUT_SERVICE();
    numTextField.setStringValue(u"99");
    controller.redial(nullptr);
    // The ping goes out even when there is nothing to dial, and no alert follows.
    EXPECT_EQ(fake.journal, Journal{"fetch: " + url("/redialnotif.html")});
    EXPECT_EQ(numTextField.stringValue(), u"");
}

TEST_F(TodayView, WithoutATelHandlerTheUserIsToldAndTheNumberIsStillStored) {
    fake.hasTelHandler = false;
    numTextField.setStringValue(u"555-1234");
    controller.call(nullptr);
    EXPECT_EQ(fake.linesStartingWith("alert: ").size(), 1u);
    // With no handler, opening is not even attempted, unlike a handler that fails to start, which
    // leaves one open line.
    EXPECT_TRUE(fake.linesStartingWith("open: ").empty());
    EXPECT_EQ(lastNumber(), PreferenceValue(Text(u"555-1234")));
    EXPECT_EQ(numTextField.stringValue(), u"555-1234");  // kept, to call again
}

TEST_F(TodayView, AHandlerThatCannotStartKeepsTheNumberInTheField) {
    fake.openSucceeds = false;
    numTextField.setStringValue(u"(555) 123-4567");
    controller.call(nullptr);
    EXPECT_EQ(fake.linesStartingWith("alert: ").size(), 1u);
    EXPECT_EQ(fake.linesStartingWith("open: ").size(), 1u);
    // The stored text has lost its parentheses, while the field keeps the formatted text the user
    // saw.
    EXPECT_EQ(lastNumber(), PreferenceValue(Text(u"555-123-4567")));
    EXPECT_EQ(numTextField.stringValue(), u"(555) 123-4567");
}

TEST_F(TodayView, ClearEmptiesTheFieldAndTouchesNothingElse) {
    numTextField.setStringValue(u"(555) 123");
    controller.clear(nullptr);
    EXPECT_EQ(numTextField.stringValue(), u"");
    EXPECT_TRUE(fake.journal.empty());
    EXPECT_EQ(fake.preferences.suiteHandlesOpened, 0);
}

TEST_F(TodayView, OpenAppOpensTheApplicationsSchemeThenLogs) {
    controller.openApp(nullptr);
    EXPECT_EQ(fake.journal, (Journal{"open: vantop://", "log: Update! Sending to main app!"}));
}

TEST_F(TodayView, TheContactControlsDoNothing) {
    controller.addToContacts(nullptr);
    controller.returnNameField(nullptr);
    EXPECT_TRUE(fake.journal.empty());
}

TEST_F(TodayView, AbsentOutletsAreIgnored) {
    TodayViewController bare(fake.platform());
    bare.widgetPerformUpdateWithCompletionHandler(nullptr);
    bare.call(nullptr);
    bare.redial(nullptr);
    bare.clear(nullptr);
    // With no field, call sees an empty text and stops, and redial finds no stored number. Only
    // open lines are counted because redial may still ping.
    EXPECT_EQ(fake.linesStartingWith("open: ").size(), 0u);
}

}  // namespace
}  // namespace vp
