/*
 * Turns the panel's actions into calls on the platform: dialling, storing the last number,
 * pinging, logging and alerts. The loader fills the outlets and wires the actions, then the update
 * makes the controller the number field's delegate, from which point edits are formatted. Call and
 * redial share one stored number, which call writes and redial reads.
 */
#include "widget/TodayViewController.h"

#include "core/Defaults.h"
#include "core/Dialing.h"
#include "core/NumberEntry.h"
#include "core/ProductWebService.h"

namespace vp {

TodayViewController::TodayViewController(Platform& platform) : platform_(platform) {}

// Hands out the addresses of the pointer members so the loader can fill them in, so the controller
// must stay in place while they are used.
Outlets TodayViewController::outlets() {
    Outlets outlets;
    outlets.textFields = {{"numTextField", &numTextField}, {"nameField", &nameField}};
    outlets.buttons = {{"addButton", &addButton}};
    return outlets;
}

// The closures capture this, so they must not run after the controller is destroyed.
Actions TodayViewController::actions() {
    return {
        {"call", [this](View* sender) { call(sender); }},
        {"return", [this](View* sender) { returnAction(sender); }},
        {"redial", [this](View* sender) { redial(sender); }},
        {"clear", [this](View* sender) { clear(sender); }},
        {"openApp", [this](View* sender) { openApp(sender); }},
        {"addToContacts", [this](View* sender) { addToContacts(sender); }},
        {"returnNameField", [this](View* sender) { returnNameField(sender); }},
    };
}

void TodayViewController::widgetPerformUpdateWithCompletionHandler(
    std::function<void(WidgetUpdateResult)> completionHandler) {
    // Called first, so the host gets its answer without waiting for the steps below.
    if (completionHandler) completionHandler(WidgetUpdateResult::NoData);
    const auto lastNumber =
        platform_.preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey);
    platform_.log.log(describe(lastNumber) + u" is last one called");
    if (numTextField) numTextField->setDelegate(this);
    if (nameField) nameField->setHidden(true);
    if (addButton) addButton->setHidden(true);
}

void TodayViewController::controlTextDidChange(TextField& object) {
    updateFieldAfterEdit(numTextField, object, platform_.letters, platform_.locale, platform_.log);
}

void TodayViewController::controlTextWasRefused(TextField& object) {
    // A refusal from another field is ignored.
    if (&object != numTextField) return;
    Translations& translations = platform_.translations;
    // The same alert as Vantopad's paste of a text that long.
    platform_.alerts.runModal(
        translations.translate("AppDelegate", "That text is too long to be a phone number."),
        {translations.translate("AppDelegate", "OK")});
}

void TodayViewController::call(View* /*sender*/) {
    platform_.log.log(u"Call ran");
    const Text text = numTextField ? numTextField->stringValue() : Text();
    // An absent field also reads as empty, so past this point numTextField is not null.
    if (text.empty()) return;
    const Text dialText = takeFormatAwayFrom(text);
    sendUsagePing(platform_.fetcher, kWidgetCallPingPath);
    const bool dialled = placeCall(platform_, dialText);
    // Stored whether or not the call was placed, so redial can try it again.
    platform_.preferences.suiteNamed(kSharedSuiteName)->setObject(dialText, kLastNumberKey);
    platform_.log.log(
        describe(platform_.preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey)));
    // A call that could not be placed keeps its number, to be called again once it can.
    if (dialled) numTextField->setStringValue(u"");
}

void TodayViewController::returnAction(View* /*sender*/) { call(nullptr); }

void TodayViewController::redial(View* /*sender*/) {
    // Sent before the stored number is looked up, so it goes out even when none exists.
    sendUsagePing(platform_.fetcher, kWidgetRedialPingPath);
    dialLastNumber(platform_);
    if (numTextField) numTextField->setStringValue(u"");
}

void TodayViewController::clear(View* /*sender*/) {
    if (numTextField) numTextField->setStringValue(u"");
}

void TodayViewController::openApp(View* /*sender*/) {
    platform_.workspace.openURL("vantop://");
    platform_.log.log(u"Update! Sending to main app!");
}

void TodayViewController::returnNameField(View* /*sender*/) { saveContact(); }

}  // namespace vp
