/*
 * Runs the keypad window: control actions and launch events come in here, act on the number field
 * and go out through the Platform services. The text of numText is the number itself, read anew by
 * each operation, so the code that changes it also refreshes the delete controls with
 * handleDeleteButton where emptiness may have changed. Launch prepares the sound setting, then
 * fetches the version document, whose answer leads to either an update notice or the one-time
 * welcome note. The key-sound setting lives in the standard defaults, while the last number and
 * the note's flag live in the shared suite.
 */
#include "app/AppDelegate.h"

#include "BuildSettings.h"
#include "core/Defaults.h"
#include "core/Dialing.h"
#include "core/NumberEntry.h"
#include "core/PercentEncoding.h"
#include "core/PhoneNumberFormatter.h"
#include "core/ProductWebService.h"
#include "core/VersionDocument.h"

namespace vp {

namespace {

// Digit keys use their value, 0 to 9, as tag; these three mark the other keys. A tag is also part
// of file names: the star key's 210 leads to "210down.png" and "210.wav", so a changed tag needs
// renamed resources too.
constexpr std::int64_t kDeleteTag = 50;
constexpr std::int64_t kStarTag = 210;
constexpr std::int64_t kPoundTag = 550;
// Counted in UTF-16 units with separators included: "1 (555) 123-4567" is exactly 16.
constexpr std::size_t kFieldLengthLimit = 16;
// A number that begins with "+" carries its country code in front of the national pattern, so it
// takes one character more: "+1 (555) 123-4567" is 17.
constexpr std::size_t kInternationalFieldLengthLimit = 17;
constexpr double kPressPictureSeconds = 0.15;
constexpr double kUpdateNoticeDelaySeconds = 1.0;

// Decided from the current text at each key press, so the limit moves from 16 to 17 as soon as the
// field starts with "+". An empty field gets 16.
std::size_t fieldLengthLimit(TextView text) {
    return !text.empty() && text.front() == u'+' ? kInternationalFieldLengthLimit
                                                 : kFieldLengthLimit;
}

// The text without its last character; a character written as a surrogate pair goes whole, so
// no broken half is left behind.
Text withoutLastCharacter(TextView text) {
    // An empty text stays empty: 0 - 1 wraps round to the largest size, and substr takes no more
    // than there is. The size check keeps the index of the last two units from wrapping in the
    // same way.
    std::size_t drop = 1;
    if (text.size() >= 2 && startsSurrogatePair(text, text.size() - 2)) drop = 2;
    return Text(text.substr(0, text.size() - drop));
}

bool isWebAddress(TextView address) {
    Text lower;
    for (char16_t unit : address.substr(0, 8)) {
        lower += (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + 32) : unit;
    }
    return lower.starts_with(u"http://") || lower.starts_with(u"https://");
}

constexpr std::size_t kLoggedItemLength = 200;

// The clipboard's items for the log, each cut short so a huge paste does not flood it.
Text describeItems(const std::vector<Text>& items) {
    Text description = u"(";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) description += u", ";
        description += u"\"";
        // An item of 200 units is logged whole; one of 201 loses its last unit and gains the
        // ellipsis, which shows that the log holds only a part.
        description += items[i].substr(0, kLoggedItemLength);
        if (items[i].size() > kLoggedItemLength) description += u"\u2026";
        description += u"\"";
    }
    return description + u")";
}

// Mail texts keep only these besides letters and digits, so that "&", "?", "#", "=" and "+" in
// a text cannot change what the mailto: URL says.
constexpr char kMailCharacters[] = "-._~@/";

// Spaces and line breaks are escaped as well, while "/" stays: "Bug Report/Feedback" becomes
// "Bug%20Report/Feedback".
std::string percentEscaped(TextView text) { return percentEncoded(text, kMailCharacters); }

// Longer than any telephone number with its separators; refusing more keeps a pasted page of
// text (or 50 MB of it) out of the field.
constexpr std::size_t kPasteLengthLimit = 256;

// The address book may fail without giving a reason; the shorter sentence then avoids a message
// that ends in a colon and nothing after it.
Text contactNotSavedMessage(Translations& translations, TextView reason) {
    if (reason.empty())
        return translations.translate("AppDelegate", "The contact could not be saved.");
    return withArgument(
        translations.translate("AppDelegate", "The contact could not be saved: %1."), reason);
}

}  // namespace

AppDelegate::AppDelegate(Platform& platform) : platform_(platform) {}

// Gives the interface loader the address of each outlet member under the name the description
// uses. The result points into this object, so it must not be used after the controller is gone.
Outlets AppDelegate::outlets() {
    Outlets outlets;
    outlets.textFields = {{"numText", &numText}, {"captureField", &captureField}};
    outlets.views = {{"backgroundView", &backgroundView}};
    for (const auto& entry : {std::pair{"backgroundImageView", &backgroundImageView},
                              {"backImageView", &backImageView}}) {
        // Copied out of the loop variable because the setter runs later, when entry no longer
        // exists.
        ImageView** outlet = entry.second;
        outlets.imageViews[entry.first] = [this, outlet](ImageView* view,
                                                         const std::string& className) {
            if (view && className == "VPImageView") {
                // The outlet then points at the wrapper instead of the loaded view. Holding each
                // wrapper through unique_ptr keeps its address fixed when the vector grows for the
                // second image view; wrappers stored by value would move and leave the first
                // outlet dangling.
                movableImageViews_.push_back(std::make_unique<VPImageView>(*view));
                view = movableImageViews_.back().get();
            }
            *outlet = view;
        };
    }
    outlets.buttons = {{"deleteButton", &deleteButton},
                       {"one", &one},
                       {"two", &two},
                       {"three", &three},
                       {"four", &four},
                       {"five", &five},
                       {"six", &six},
                       {"seven", &seven},
                       {"eight", &eight},
                       {"nine", &nine},
                       {"star", &star},
                       {"pound", &pound},
                       {"zero", &zero},
                       {"callbutton", &callbutton}};
    outlets.menuItems = {{"soundSettingItem", &soundSettingItem}};
    outlets.window = &window;
    return outlets;
}

// The keys are the action names that controls in the interface description refer to, so renaming
// one here cuts off its control. The caller may add more: main puts "terminate" into the returned
// map before binding it.
Actions AppDelegate::actions() {
    return {
        {"addNum", [this](View* sender) { addNum(sender); }},
        {"addPlus", [this](View* sender) { addPlus(sender); }},
        {"deleteFromMenu", [this](View* sender) { deleteFromMenu(sender); }},
        {"clearFromMenu", [this](View* sender) { clearFromMenu(sender); }},
        {"call", [this](View* sender) { call(sender); }},
        {"redialAction", [this](View* sender) { redialAction(sender); }},
        {"changeSound", [this](View* sender) { changeSound(sender); }},
        {"gotoAppStore", [this](View* sender) { gotoAppStore(sender); }},
        {"captureTextAction", [this](View* sender) { captureTextAction(sender); }},
        {"copyButton", [this](View* sender) { copyButton(sender); }},
        {"pasteButton", [this](View* sender) { pasteButton(sender); }},
        {"addContact", [this](View* sender) { addContact(sender); }},
        {"submitFeedback", [this](View* sender) { submitFeedback(sender); }},
        {"showAbout", [this](View* sender) { showAbout(sender); }},
    };
}

// A missing field reads as empty, so operations take their empty-field path: call redials,
// addContact returns.
Text AppDelegate::numberText() const { return numText ? numText->stringValue() : Text(); }

void AppDelegate::setNumberText(TextView text) {
    if (numText) numText->setStringValue(text);
}

// Application shell.

void AppDelegate::awakeFromNib() {
    if (window) window->setTitlebarAppearsTransparent(true);
    if (backgroundView) {
        VisualEffect effect;
        effect.frame = backgroundView->frame();
        backgroundView->addVisualEffectView(effect, backgroundImageView);
    }
}

// Order matters at the start: the defaults are set up before setItemToDefaults reads the sound key
// for the menu item. handleDeleteButton then matches the delete controls to the field's starting
// text. The web request comes last, and its answer arrives through a callback.
void AppDelegate::applicationDidFinishLaunching() {
    setupUserDefaults();
    setItemToDefaults();
    handleDeleteButton();
    if (window) {
        // OR-ed into the present mask so the window keeps the style bits it already has.
        window->setStyleMask(window->styleMask() | Window::kFullSizeContentViewMask);
        window->setTitleVisibility(Window::kTitleVisible);
        window->setTitle(u"");
        window->setMovableByWindowBackground(true);
    }
    if (captureField) captureField->setHidden(true);
    handleWebStuff();
}

// Keypad and number field.

void AppDelegate::addNum(View* sender) {
    // The tag is the only thing that tells the keys apart, so a call without a sender has nothing
    // to act on.
    if (!sender) return;
    const std::int64_t tag = sender->tag();
    // The delete key has no press picture of its own here; deleteCharacter shows "backdown.png" on
    // the back image instead.
    if (tag != kDeleteTag) showPressPicture(tag);
    const Text text = numberText();
    // Measures the text before the key is added: at 15 units a plain number still takes a key, at
    // 16 it takes none. A refused key still shows its press picture, but adds nothing and plays no
    // tone.
    if (text.size() < fieldLengthLimit(text)) {
        View* keyView = backgroundView ? backgroundView->viewWithTag(tag) : nullptr;
        if (tag >= 0 && tag <= 9) {
            const std::string digit = std::to_string(tag);
            changeFieldWithValue(fromUtf8(digit));
            playSoundWithSoundName(keyView, digit);
        } else if (tag == kStarTag) {
            changeFieldWithValue(u"*");
            playSoundWithSoundName(keyView, "210");
        } else if (tag == kPoundTag) {
            changeFieldWithValue(u"#");
            playSoundWithSoundName(keyView, "550");
        } else if (tag == kDeleteTag) {
            deleteCharacter();
        }
        // Placed after all branches because any of them may have changed whether the field is
        // empty: the first digit brings the delete controls out, deleting the last one hides them.
        handleDeleteButton();
    } else if (tag == kDeleteTag) {
        // A full field must still accept delete, or the user could not correct it from the keypad.
        // At least 16 units are present and at most two go, so the field cannot become empty and
        // the delete controls need no refresh.
        setNumberText(withoutLastCharacter(text));
    }
}

void AppDelegate::addPlus(View* /*sender*/) {
    constexpr std::int64_t kZeroTag = 0;
    showPressPicture(kZeroTag);
    const Text text = numberText();
    // The picture has already been shown, as for a digit in a full field. The limit is taken from
    // the text before the "+", so an empty field is measured against 16.
    if (text.size() >= fieldLengthLimit(text)) return;
    View* keyView = backgroundView ? backgroundView->viewWithTag(kZeroTag) : nullptr;
    changeFieldWithValue(u"+");
    playSoundWithSoundName(keyView, "0");
    handleDeleteButton();
}

void AppDelegate::showPressPicture(std::int64_t tag) {
    // The picture's name is built from the tag: key 5 shows "5down.png". resetImage later puts
    // "phone.png" back.
    if (backgroundImageView) backgroundImageView->setImageNamed(std::to_string(tag) + "down.png");
    platform_.scheduler.performAfterDelay(kPressPictureSeconds, [this] { resetImage(); });
}

void AppDelegate::deleteFromMenu(View* /*sender*/) {
    deleteCharacter();
    handleDeleteButton();
}

void AppDelegate::clearFromMenu(View* /*sender*/) {
    setNumberText(u"");
    if (backImageView) backImageView->setImageNamed("backdown.png");
    platform_.scheduler.performAfterDelay(kPressPictureSeconds, [this] { resetImage(); });
    handleDeleteButton();
}

// Leaves the delete controls alone: callers must run handleDeleteButton afterwards, as
// deleteFromMenu and addNum do.
void AppDelegate::deleteCharacter() {
    const Text text = numberText();
    if (text.empty()) return;
    const PhoneNumberFormatter formatter;
    // The remaining text is formatted again for the user's region, since separators that suited
    // the longer number may not suit the shorter one.
    setNumberText(
        formatter.formatWithLocale(withoutLastCharacter(text), platform_.locale.regionCode()));
    if (backImageView) backImageView->setImageNamed("backdown.png");
    platform_.scheduler.performAfterDelay(kPressPictureSeconds, [this] { resetImage(); });
}

// Derives both delete controls from the field alone and keeps no state, so calling it once too
// often does no harm.
void AppDelegate::handleDeleteButton() {
    const bool empty = numberText().empty();
    if (backImageView) backImageView->setHidden(empty);
    if (deleteButton) deleteButton->setEnabled(!empty);
}

// Restores both pictures whichever was changed, so the key presses and the delete paths can share
// it.
void AppDelegate::resetImage() {
    if (backgroundImageView) backgroundImageView->setImageNamed("phone.png");
    if (backImageView) backImageView->setImageNamed("back.png");
}

void AppDelegate::playSoundWithSoundName(View* /*keyView*/, const std::string& soundName) {
    // Read from the defaults at each press, so a change made in the menu applies to the next key
    // without further notice.
    const bool soundOn =
        boolValue(platform_.preferences.standardUserDefaults()->objectForKey(kSoundKey));
    if (!soundOn) {
        platform_.log.log(u"sound turned off");
        return;
    }
    const Text file = fromUtf8(soundName + ".wav");
    const auto path = platform_.bundle.pathForResource(soundName, "wav");
    if (!path) {
        platform_.log.log(u"sound file missing: " + file);
        return;
    }
    // Logged once the player knows: a key the sound system then fails is not logged as played.
    platform_.sounds.play(*path, [this, file](bool played) {
        if (!played) {
            platform_.log.log(u"sound not played: " + file);
            return;
        }
        platform_.log.log(u"supposedly sound is turned on, played");
    });
}

void AppDelegate::changeFieldWithValue(TextView value) {
    updateFieldWithKeyValue(numText, value, platform_.locale, platform_.log);
}

// Key-sound setting.

void AppDelegate::setupUserDefaults() { vp::setupUserDefaults(platform_.preferences); }

void AppDelegate::changeSound(View* /*sender*/) {
    platform_.log.log(u"changingSoundSetting");
    changeSetting();
}

// The menu item is the source of the new value: its state is flipped first, and the state it then
// has is written to the defaults. An item that was on ends off and stores false. An item in a
// third state is neither flipped nor stored.
void AppDelegate::changeSetting() {
    platform_.log.log(u"changingSettingsInDefaults");
    const auto defaults = platform_.preferences.standardUserDefaults();
    if (soundSettingItem) {
        if (soundSettingItem->state() == MenuItem::kOnState) {
            soundSettingItem->setState(MenuItem::kOffState);
        } else if (soundSettingItem->state() == MenuItem::kOffState) {
            soundSettingItem->setState(MenuItem::kOnState);
        }
        if (soundSettingItem->state() == MenuItem::kOnState) {
            defaults->setObject(true, kSoundKey);
            platform_.log.log(u"defaults set to on");
        } else if (soundSettingItem->state() == MenuItem::kOffState) {
            defaults->setObject(false, kSoundKey);
            platform_.log.log(u"defaults set to off");
        }
    }
    defaults->synchronize();
}

// The opposite direction to changeSetting: the stored value sets the check mark. Run at launch, so
// that the first click flips from what is really stored.
void AppDelegate::setItemToDefaults() {
    platform_.log.log(u"settingItemToDefaults");
    const auto defaults = platform_.preferences.standardUserDefaults();
    if (soundSettingItem) {
        soundSettingItem->setState(boolValue(defaults->objectForKey(kSoundKey))
                                       ? MenuItem::kOnState
                                       : MenuItem::kOffState);
    }
    platform_.log.log(u"sound == " + describe(defaults->objectForKey(kSoundKey)));
}

// Dialing and redial.

void AppDelegate::call(View* /*sender*/) {
    const Text text = numberText();
    // Call on an empty field acts as redial, which sends its own ping and refreshes the delete
    // controls, so nothing below may run as well.
    if (text.empty()) {
        redial();
        return;
    }
    const Text dialText = takeFormatAwayFrom(text);
    platform_.log.log(dialText);
    const bool dialled = placeCall(platform_, dialText);
    // Stored whether or not the call was placed, and in the shared suite rather than the standard
    // defaults. The text is the one without formatting, the same that was dialled.
    platform_.preferences.suiteNamed(kSharedSuiteName)->setObject(dialText, kLastNumberKey);
    // A call that could not be placed keeps its number, to call again once a handler exists.
    if (dialled) setNumberText(u"");
    platform_.log.log(
        describe(platform_.preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey)));
    // With nothing to place the call, the window stays so the user can read why.
    if (dialled) platform_.application.hide();
    sendUsagePing(platform_.fetcher, kCallPingPath);
    // Has to follow the possible clearing above: after a placed call the field is empty and the
    // delete controls go, after a failed one they stay with the number.
    handleDeleteButton();
}

void AppDelegate::redial() {
    sendUsagePing(platform_.fetcher, kRedialPingPath);
    dialLastNumber(platform_);
    // Through redialAction the field may still hold a half-typed number; it is dropped, because
    // the call concerns the stored one.
    setNumberText(u"");
    handleDeleteButton();
}

void AppDelegate::redialAction(View* /*sender*/) { redial(); }

// Update notice and release note.

void AppDelegate::handleWebStuff() {
    // The answer may come after the controller has been destroyed. The callback holds this token
    // weakly and tests it before using any member; a strong copy would keep the token alive and
    // make the test useless.
    const std::weak_ptr<bool> alive = alive_;
    fetchServicePage(
        platform_.fetcher, platform_.scheduler, kVersionDocumentPath,
        [this, alive](std::optional<std::string> body) {
            if (alive.expired()) return;
            const auto document = parseVersionDocument(body);
            std::optional<Text> version;
            std::optional<Text> whatsnew;
            if (document) {
                version = document->version;
                whatsnew = document->whatsnew;
                // Kept for gotoAppStore. A failed fetch or an unreadable document leaves the
                // earlier value in place.
                appURL = document->appurl;
            }
            platform_.log.log(u"whats new: " + orNull(whatsnew));
            const Text ownVersion = platform_.bundle.version();
            platform_.log.log(u"infoPlistVersion = " + ownVersion);
            // Any difference counts, not only a higher number: with "1.2" installed, a published
            // "1.1" raises the notice too. A missing version, as after a failed fetch, takes the
            // other branch and so leads to the release note check.
            if (version && *version != ownVersion) {
                platform_.scheduler.performAfterDelay(kUpdateNoticeDelaySeconds, [this, alive] {
                    if (!alive.expired()) showUpdates();
                });
            } else {
                platform_.log.log(
                    u"Version's are equal, do nothing.. everything is fine.. for now..");
                checkIfReleaseNotes();
            }
            platform_.log.log(u"method finished running");
        });
}

// Fetches the document again rather than taking it from handleWebStuff, so the notes shown are
// those of this second answer. The versions are not compared again: the notice appears even if
// this fetch fails.
void AppDelegate::showUpdates() {
    const std::weak_ptr<bool> alive = alive_;
    fetchServicePage(
        platform_.fetcher, platform_.scheduler, kVersionDocumentPath,
        [this, alive](std::optional<std::string> body) {
            if (alive.expired()) return;
            const auto document = parseVersionDocument(body);
            const std::optional<Text> version = document ? document->version : std::nullopt;
            const std::optional<Text> whatsnew = document ? document->whatsnew : std::nullopt;
            // Without notes (empty, or the second fetch failed) the notice names no version either.
            Translations& translations = platform_.translations;
            const Text available = translations.translate("AppDelegate", "Update Available!");
            Text message = available;
            if (whatsnew && !whatsnew->empty()) {
                const Text notes = shownNotes(*whatsnew);
                // With version 2.0 the parts read "Update Available!", "Whats New in version 2.0"
                // and the notes, each on its own line; without a version the middle part is left
                // out.
                message = version ? available + u" \n " +
                                        withArgument(translations.translate(
                                                         "AppDelegate", "Whats New in version %1"),
                                                     *version) +
                                        u" \n " + notes
                                  : available + u" \n " + notes;
            }
            // The order of the buttons fixes the return codes: Download comes first and OK second,
            // and the handler tells them apart by position only. Swapping them here means swapping
            // the handler's branches.
            platform_.alerts.beginSheet(
                window, message,
                {translations.translate("AppDelegate", "Download"),
                 translations.translate("AppDelegate", "OK")},
                [this](int returnCode) { someMethodDidEndReturnCodeContextInfo(returnCode); });
        });
}

void AppDelegate::someMethodDidEndReturnCodeContextInfo(int returnCode) {
    if (returnCode == kAlertSecondButtonReturn) {
        platform_.log.log(
            u"You probably clicked ok, and are stupid because you didnt download the update");
        // The welcome note waits until the update notice is answered, so the two sheets do not
        // compete for the window. After Download it is not marked as shown, and a later launch can
        // still bring it.
        checkIfReleaseNotes();
    } else if (returnCode == kAlertFirstButtonReturn) {
        platform_.log.log(
            u"You probably clicked download, and will now be redirected to the website!");
        platform_.workspace.openURL(build::kSiteHomePage);
        platform_.application.hide();
    }
}

void AppDelegate::checkIfReleaseNotes() {
    const auto suite = platform_.preferences.suiteNamed(kSharedSuiteName);
    // Only the presence of a value counts, not what it says: storing "NO" would suppress the note
    // just as "YES" does.
    if (suite->objectForKey(kReleaseNoteShownKey)) {
        platform_.log.log(u"not null");
        platform_.log.log(describe(suite->objectForKey(kEarlierReleaseNoteShownKey)));
        return;
    }
    // Set before the sheet opens, so the note counts as shown even if the program ends while it is
    // still open.
    suite->setObject(Text(u"YES"), kReleaseNoteShownKey);
    Translations& translations = platform_.translations;
    platform_.alerts.beginSheet(
        window,
        translations.translate("AppDelegate",
                               "Welcome to Vantopad! Type a number with the keypad or your "
                               "keyboard and press Call: your phone app places the call. Redial "
                               "brings back the last number, here and in VPDialer, the dialer in "
                               "your system tray."),
        {translations.translate("AppDelegate", "OK")}, [this](int) { stuff(); });
}

// appURL is empty until the version document has arrived, so a click before that goes to the home
// page. The alert covers both failures: no handler, in which case opening is not tried, and a
// handler that could not be started.
void AppDelegate::gotoAppStore(View* /*sender*/) {
    // The address comes from a document fetched over the network: only a web page is opened,
    // never whatever program the desktop associates with another scheme. Without one the site's
    // home page stands in, so the command always shows something.
    const std::string address =
        appURL && isWebAddress(*appURL) ? toUtf8(*appURL) : std::string(build::kSiteHomePage);
    // Checked before opening: xdg-open answers as soon as it starts, and says that nothing
    // handles the link only on standard error. Browsers take http: and https: alike.
    if (!platform_.workspace.hasHandlerForScheme("https") ||
        !platform_.workspace.openURL(address)) {
        Translations& translations = platform_.translations;
        platform_.alerts.runModal(
            translations.translate("AppDelegate",
                                   "No web browser on this computer can open the store page. "
                                   "Install one that opens https: links, such as Firefox or "
                                   "Chromium."),
            {translations.translate("AppDelegate", "OK")});
    }
}

// Clipboard, contacts and feedback mail.

void AppDelegate::copyButton(View* /*sender*/) { platform_.clipboard.setString(numberText()); }

// Looks at the first clipboard item only. An accepted text replaces the whole field instead of
// being inserted, and a refused one leaves the field as it was.
void AppDelegate::pasteButton(View* /*sender*/) {
    const auto items = platform_.clipboard.readStrings();
    if (!items) return;
    platform_.log.log(u"copiedItems = " + describeItems(*items));
    if (items->empty()) return;
    const Text& item = items->front();
    Translations& translations = platform_.translations;
    const Text ok = translations.translate("AppDelegate", "OK");
    const auto isControlOrFormat = [this](char32_t c) {
        return platform_.letters.isControlOrFormat(c);
    };
    // Tested on the raw item, before folding, so an oversized text is never converted or searched.
    // 256 units pass, 257 do not.
    if (item.size() > kPasteLengthLimit) {
        platform_.alerts.runModal(
            translations.translate("AppDelegate", "That text is too long to be a phone number."),
            {ok});
    } else {
        // Digits of any script, full-width signs, Unicode spaces and dashes are read as the plain
        // characters the keypad and the formatter know. Letters have their own alert, which wins
        // over that of other characters that are not a phone number's.
        const Text folded = platform_.letters.foldedForDialling(item);
        if (platform_.letters.containsLetter(folded)) {
            platform_.alerts.runModal(
                translations.translate("AppDelegate", "You cannot paste in words, silly!"), {ok});
        } else if (!holdsOnlyDialCharacters(folded, isControlOrFormat)) {
            platform_.alerts.runModal(
                translations.translate("AppDelegate", "That text is not a phone number."), {ok});
        } else {
            // The keypad's length limit is not applied here. If the pasted number reaches it,
            // addNum takes no more digits but still deletes.
            setNumberText(pastedNumberText(folded, isControlOrFormat));
        }
    }
    handleDeleteButton();
}

void AppDelegate::addContact(View* /*sender*/) {
    if (numberText().empty()) return;
    const std::optional<Text> name = inputAlertDefaultValue(u"", u"");
    // No value from the prompt ends the action before the address book is asked for.
    if (!name) return;
    Translations& translations = platform_.translations;
    const Text ok = translations.translate("AppDelegate", "OK");
    addressBook = platform_.addressBooks.sharedAddressBook();
    if (!addressBook) {
        platform_.alerts.runModal(
            contactNotSavedMessage(
                translations, translations.translate("AppDelegate", "there is no address book")),
            {ok});
        return;
    }
    Person person;
    person.firstName = *name;
    person.lastName = u"";
    person.addresses = {};
    // The field is read again after the prompt, and its number is stored without the display
    // formatting.
    person.phones = {{kPhoneMobileLabel, takeFormatAwayFrom(numberText())}};
    // save runs only when the record was added. lastError then describes whichever of the two
    // steps failed.
    if (addressBook->addRecord(person) && addressBook->save()) {
        platform_.log.log(u"Contact was successfully saved to Address Book");
    } else {
        platform_.alerts.runModal(contactNotSavedMessage(translations, addressBook->lastError()),
                                  {ok});
    }
}

std::optional<Text> AppDelegate::inputAlertDefaultValue(TextView /*prompt*/,
                                                        TextView /*defaultValue*/) {
    Translations& translations = platform_.translations;
    return platform_.alerts.runTextInput(translations.translate("AppDelegate", "Add Contact"),
                                         translations.translate("AppDelegate", "Save"),
                                         translations.translate("AppDelegate", "Cancel"),
                                         translations.translate("AppDelegate", "Contact Name"),
                                         u"");
}

// Builds a mailto: URL from parts that are escaped one by one. The "?", "&" and "=" that give it
// structure are added outside the escaping; escaping the finished URL would turn them into plain
// text and lose the subject and body.
void AppDelegate::submitFeedback(View* /*sender*/) {
    Translations& translations = platform_.translations;
    const Text body =
        translations.translate("AppDelegate", "Please describe your comment or concern below:") +
        u" \n \n \n\n\n " +
        withArgument(translations.translate("AppDelegate", "Running app version: %1"),
                     platform_.bundle.version());
    // The subject stays English: it is what the support mailbox sorts by.
    const std::string subjectPart =
        "SUBJECT=" + percentEscaped(u"Bug Report/Feedback for Vantopad");
    const std::string bodyPart = "BODY=" + percentEscaped(body);
    const std::string address = percentEscaped(fromUtf8(build::kSupportAddress));
    if (!platform_.workspace.hasHandlerForScheme("mailto") ||
        !platform_.workspace.openURL("mailto:" + address + "?" + subjectPart + "&" + bodyPart)) {
        platform_.alerts.runModal(
            translations.translate("AppDelegate",
                                   "No mail program on this computer can open the feedback "
                                   "message. Install one that opens mailto: links, such as "
                                   "Thunderbird or Evolution."),
            {translations.translate("AppDelegate", "OK")});
    }
}

// The home page line goes over with its %1 still in place and the address beside it, whereas the
// other messages are completed by withArgument first.
void AppDelegate::showAbout(View* /*sender*/) {
    Translations& translations = platform_.translations;
    platform_.alerts.runAbout(
        u"Vantopad " + platform_.bundle.version() + u"\n\n" +
            translations.translate("AppDelegate", "A telephone keypad for the desktop.") + u"\n\n" +
            translations.translate("AppDelegate",
                                   "Licence: GNU General Public License, version 3 or later."),
        translations.translate("AppDelegate", "Home page: %1"), fromUtf8(build::kSiteHomePage),
        translations.translate("AppDelegate", "OK"));
}

}  // namespace vp
