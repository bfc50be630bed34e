/*
 * Stands in for the platform in tests: requests are written to a shared journal and answered from
 * fields that the test sets. A single Services object fills the slots of the Platform other than
 * the preferences and the clock. Delayed calls, fetches and sheets wait in lists until the test
 * advances the clock or answers them. Their callbacks are taken out of the list before they run,
 * so a callback may add new entries to the same list.
 */
#include "tests/fake/FakePlatform.h"

#include <algorithm>

namespace vp::fake {

namespace {

// A flag is written bare and a text in quotes, so the journal tells the flag true from the text
// "true". The value must hold one of these two, as std::get throws for another type.
std::string describeValue(const PreferenceValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    std::string quoted = "\"";
    quoted.append(toUtf8(std::get<Text>(value))).append("\"");
    return quoted;
}

// Buttons "OK" and "Cancel" come out as OK|Cancel, which the alert and sheet lines put in square
// brackets.
std::string joined(const std::vector<Text>& texts) {
    std::string result;
    for (const Text& text : texts) {
        if (!result.empty()) result += '|';
        result.append(toUtf8(text));
    }
    return result;
}

}  // namespace

// Searches depth first, starting with the view itself and then its children in the order they were
// added; the first match wins. A view made without a tag has tag 0, so a search for 0 can stop at
// the view it starts from.
View* FakeView::viewWithTag(std::int64_t tag) {
    if (tag_ == tag) return this;
    for (View* child : children_) {
        if (View* found = child->viewWithTag(tag)) return found;
    }
    return nullptr;
}

// The two lists grow together: effectsBelow[i] is the view given with effects[i].
void FakeView::addVisualEffectView(const VisualEffect& effect, View* below) {
    effects.push_back(effect);
    effectsBelow.push_back(below);
}

// The text is set first so that a delegate which reads stringValue() sees the new one.
// setStringValue alone calls no delegate, so the program's own writes do not look like edits.
void FakeTextField::userEdit(TextView text) {
    setStringValue(text);
    if (delegate_) delegate_->controlTextDidChange(*this);
}

void FakeImageView::setImageNamed(const std::string& imageName) {
    image_ = imageName;
    journal_.push_back("image " + name_ + ": " + imageName);
}

// A handle keeps no values itself, just the store's name and a reference to its owner. That is why
// handles of one name share their values, and why the FakePreferences must outlive them.
class FakePreferenceStore : public PreferenceStore {
public:
    FakePreferenceStore(FakePreferences& owner, std::string store)
        : owner_(owner), store_(std::move(store)) {}
    std::optional<PreferenceValue> objectForKey(const std::string& key) override {
        // Indexing creates an empty store on first use, even for a read. The key is looked up with
        // find instead, so asking for a missing key does not create it.
        const auto& values = owner_.stores[store_];
        const auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void setObject(const PreferenceValue& value, const std::string& key) override {
        owner_.stores[store_][key] = value;
        owner_.journal_.push_back("set " + store_ + "." + key + " = " + describeValue(value));
    }
    // Nothing needs flushing, as setObject has already written to the shared map; the call is just
    // counted and journalled.
    void synchronize() override {
        ++owner_.synchronizeCount;
        owner_.journal_.push_back("synchronize " + store_);
    }

private:
    FakePreferences& owner_;
    std::string store_;
};

std::unique_ptr<PreferenceStore> FakePreferences::standardUserDefaults() {
    return std::make_unique<FakePreferenceStore>(*this, "standard");
}

// Counted so that a test can tell how often a suite was opened; standardUserDefaults is left out
// of the count.
std::unique_ptr<PreferenceStore> FakePreferences::suiteNamed(const std::string& suiteName) {
    ++suiteHandlesOpened;
    return std::make_unique<FakePreferenceStore>(*this, suiteName);
}

// The call does not run here, even with no delay: it waits for advance(). The rising order number
// lets calls due at the same moment run in the order they were scheduled.
void FakeClock::performAfterDelay(double seconds, std::function<void()> call) {
    pending_.push_back({now_ + seconds, nextOrder_++, std::move(call)});
}

// Looks for the earliest call again after each one, because a call may schedule others, and those
// run in the same advance if they fall due in time. A call that reschedules itself one second
// ahead, first due at 1, runs three times in advance(3) from 0.
void FakeClock::advance(double seconds) {
    const double until = now_ + seconds;
    for (;;) {
        auto next = std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        // A small tolerance so that advancing by exactly a delay runs the call.
        if (next == pending_.end() || next->due > until + 1e-9) break;
        // The clock shows the call's own due time while it runs, so a delay it asks for counts
        // from there and not from the end of the advance. The max keeps the clock from going back.
        now_ = std::max(now_, next->due);
        // Moved out and erased before it runs: the call may add to pending_, which can move the
        // elements and leave next dangling.
        auto call = std::move(next->call);
        pending_.erase(next);
        call();
    }
    now_ = until;
}

// As a nested type it may reach the private pendingFetches_. It reads the settings through fake at
// the time of a call, so a test can change them at any point.
struct FakePlatform::Services : Log,
                                Workspace,
                                Alerts,
                                SoundPlayer,
                                Clipboard,
                                AddressBooks,
                                UrlFetcher,
                                Locale,
                                Bundle,
                                Application,
                                LetterSet,
                                Translations {
    explicit Services(FakePlatform& owner) : fake(owner) {}
    FakePlatform& fake;
    Journal& journal() { return fake.journal; }

    void log(TextView line) override { journal().push_back("log: " + toUtf8(line)); }

    bool openURL(const std::string& url) override {
        // Journalled before the result is known, so an attempt that fails leaves a line too.
        journal().push_back("open: " + url);
        return fake.openSucceeds;
    }
    bool hasHandlerForScheme(const std::string& scheme) override {
        if (scheme == "tel") return fake.hasTelHandler;
        if (scheme == "mailto") return fake.hasMailHandler;
        if (scheme == "https" || scheme == "http") return fake.hasWebHandler;
        // Schemes without a switch of their own count as having a handler.
        return true;
    }

    // Returns at once instead of waiting for a user, so a test queues its answers before it
    // triggers the alert. An answer is used up when given.
    int runModal(TextView message, const std::vector<Text>& buttons) override {
        journal().push_back("alert: " + toUtf8(message) + " [" + joined(buttons) + "]");
        if (fake.modalAnswers.empty()) return kAlertFirstButtonReturn;
        const int answer = fake.modalAnswers.front();
        fake.modalAnswers.erase(fake.modalAnswers.begin());
        return answer;
    }
    void beginSheet(Window* window, TextView message, const std::vector<Text>& buttons,
                    std::function<void(int)> endHandler) override {
        journal().push_back("sheet: " + toUtf8(message) + " [" + joined(buttons) + "]");
        // The handler is kept with the sheet and runs later, from answerSheet.
        fake.openSheets.push_back({window, Text(message), buttons, std::move(endHandler)});
    }
    std::optional<Text> runTextInput(TextView message, TextView defaultButton,
                                     TextView alternateButton, TextView placeholder,
                                     TextView initialText) override {
        journal().push_back("prompt: " + toUtf8(message) + " [" + toUtf8(defaultButton) + "|" +
                            toUtf8(alternateButton) + "] placeholder \"" + toUtf8(placeholder) +
                            "\" text \"" + toUtf8(initialText) + "\"");
        // With no answer queued the prompt gives no text, the same result as a queued nullopt.
        if (fake.textInputAnswers.empty()) return std::nullopt;
        auto answer = fake.textInputAnswers.front();
        fake.textInputAnswers.erase(fake.textInputAnswers.begin());
        return answer;
    }

    void runAbout(TextView message, TextView linkLine, TextView url, TextView button) override {
        journal().push_back("about: " + toUtf8(message) + "\n" +
                            toUtf8(withArgument(linkLine, u"<" + Text(url) + u">")) + " [" +
                            toUtf8(button) + "]");
    }

    void play(const std::string& path, Played played) override {
        journal().push_back("sound: " + path);
        // The callback runs before play returns, so a caller must have its state ready before it
        // asks for the sound.
        played(fake.playSucceeds);
    }

    void setString(TextView text) override {
        // Replaces whatever was there with a single item. Until this runs or the test sets
        // clipboardItems, readStrings gives nullopt.
        fake.clipboardItems = std::vector<Text>{Text(text)};
        journal().push_back("clipboard: " + toUtf8(text));
    }
    std::optional<std::vector<Text>> readStrings() override { return fake.clipboardItems; }

    // Records live in the platform and not in the book, so the separate Book objects that
    // sharedAddressBook makes act as one.
    class Book : public AddressBook {
    public:
        explicit Book(FakePlatform& owner) : owner_(owner) {}
        bool addRecord(const Person& person) override {
            owner_.journal.push_back("contact: " + toUtf8(person.firstName));
            if (!owner_.addRecordSucceeds) return false;
            owner_.addedPeople.push_back(person);
            return true;
        }
        bool save() override {
            owner_.journal.push_back("save contacts");
            // A failed save leaves the added people waiting, and a later save can still store
            // them. After a successful one they are cleared, so that the next save does not store
            // them twice.
            if (!owner_.saveSucceeds) return false;
            owner_.savedPeople.insert(owner_.savedPeople.end(), owner_.addedPeople.begin(),
                                      owner_.addedPeople.end());
            owner_.addedPeople.clear();
            return true;
        }
        Text lastError() const override { return owner_.addressBookError; }

    private:
        FakePlatform& owner_;
    };
    std::shared_ptr<AddressBook> sharedAddressBook() override {
        return std::make_shared<Book>(fake);
    }

    void fetch(const std::string& url, Completion completion) override {
        journal().push_back("fetch: " + url);
        // The completion never runs inside fetch. The same URL may wait here more than once.
        fake.pendingFetches_.push_back({url, std::move(completion)});
    }

    std::optional<Text> regionCode() override { return fake.regionCode; }
    std::optional<Text> displayNameForRegion(const std::optional<Text>& code) override {
        if (!code) return std::nullopt;
        if (*code == u"US") return u"United States";
        if (*code == u"JP") return u"Japan";
        if (*code == u"DE") return u"Germany";
        return std::nullopt;
    }

    Text version() override { return fake.version; }
    std::optional<std::string> pathForResource(const std::string& name,
                                               const std::string& type) override {
        const auto found = fake.resources.find(name + "." + type);
        if (found == fake.resources.end()) return std::nullopt;
        return found->second;
    }

    void hide() override { journal().push_back("hide"); }

    // Enough of Unicode's letters and marks for the controller tests: Latin, Greek to the CJK
    // blocks but the Arabic-Indic and Devanagari digits, Hangul, and the ideographs beyond the
    // Basic Multilingual Plane.
    bool containsLetter(TextView text) override {
        // The loop has no step of its own because nextCodePoint moves i past the character it
        // reads, which may be two code units.
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = nextCodePoint(text, i);
            // Tested first because these digits lie inside the range 0x300 to 0x1FFF, which counts
            // as letters below.
            if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9) ||
                (c >= 0x966 && c <= 0x96F)) {
                continue;
            }
            // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the
            // accented Latin letters.
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
                (c >= 0x300 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0x9FFF) ||
                (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x20000 && c <= 0x3FFFF)) {
                return true;
            }
        }
        return false;
    }
    // The controls, and the format characters a pasted number is likely to carry.
    bool isControlOrFormat(char32_t c) override {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
               (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
               (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || c == 0xE0001 ||
               (c >= 0xE0020 && c <= 0xE007F);
    }
    // The foldings the controller tests meet: the full-width forms, the Arabic-Indic, Extended
    // Arabic-Indic and Devanagari digits, the mathematical digits, the spaces and the dashes.
    Text foldedForDialling(TextView text) override {
        Text folded;
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = nextCodePoint(text, i);
            char32_t plain = c;
            // Full-width forms stand 0xFEE0 above their ASCII twins: 0xFF11 becomes 0x31, the
            // digit 1.
            if (c >= 0xFF01 && c <= 0xFF5E) plain = c - 0xFEE0;
            // Each value is the zero of a run of ten digits, so 0x663 is three past 0x660 and
            // becomes 3.
            for (const char32_t zero : {0x660, 0x6F0, 0x966}) {
                if (c >= zero && c <= zero + 9) plain = u'0' + (c - zero);
            }
            // The range holds five styles of ten digits in a row, hence the remainder: 0x1D7D9 is
            // 11 past the start and becomes 1.
            if (c >= 0x1D7CE && c <= 0x1D7FF) plain = u'0' + (c - 0x1D7CE) % 10;
            if (c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
                c == 0x3000) {
                plain = u' ';
            }
            if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212) plain = u'-';
            // A character that no test matched is appended unchanged. The tests look at c and not
            // at plain, so one folding never feeds another.
            appendCodePoint(folded, plain);
        }
        return folded;
    }

    // The English source, so that the tests read as the flows do.
    Text translate(const char* /*scope*/, const char* source) override { return fromUtf8(source); }
};

// Members are initialised in the order of their declaration: preferences, clock and services_ come
// before platform_, which is built from them.
FakePlatform::FakePlatform()
    : services_(std::make_unique<Services>(*this)), platform_{*services_, preferences, *services_,
                                                              *services_, *services_,  *services_,
                                                              *services_, *services_,  *services_,
                                                              clock,      *services_,  *services_,
                                                              *services_, *services_} {}

// Defined here, where Services is complete, because unique_ptr cannot destroy a type that is
// merely declared in the header.
FakePlatform::~FakePlatform() = default;

std::vector<std::string> FakePlatform::linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : journal) {
        // Searching backwards from position 0 can match at the start of the line alone. An empty
        // prefix matches every line.
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> FakePlatform::pendingFetches() const {
    std::vector<std::string> urls;
    for (const PendingFetch& pending : pendingFetches_) urls.push_back(pending.url);
    return urls;
}

// The shared path of answerFetch and failFetch. The entry is removed before its completion runs,
// since that may start a new fetch and change the list. An empty completion is skipped, yet the
// fetch still counts as answered.
bool FakePlatform::finishFetch(const std::string& url, std::optional<std::string> body) {
    const auto found =
        std::find_if(pendingFetches_.begin(), pendingFetches_.end(),
                     [&url](const PendingFetch& pending) { return pending.url == url; });
    if (found == pendingFetches_.end()) return false;
    UrlFetcher::Completion completion = std::move(found->completion);
    pendingFetches_.erase(found);
    if (completion) completion(std::move(body));
    return true;
}

bool FakePlatform::answerFetch(const std::string& url, std::string body) {
    return finishFetch(url, std::move(body));
}

// A completion learns of a failure by getting no body.
bool FakePlatform::failFetch(const std::string& url) { return finishFetch(url, std::nullopt); }

void FakePlatform::answerPendingFetches() {
    std::vector<PendingFetch> answering;
    // Swapping leaves pendingFetches_ empty, so fetches begun by these completions collect there
    // and the loop walks a list that does not change.
    answering.swap(pendingFetches_);
    for (PendingFetch& pending : answering) {
        const auto found = pages.find(pending.url);
        if (!pending.completion) continue;
        pending.completion(found == pages.end() ? std::nullopt : std::optional(found->second));
    }
}

void FakePlatform::answerSheet(int returnCode) {
    if (openSheets.empty()) return;
    // The sheet leaves the list before its handler runs, so the handler can begin another one.
    // With no sheet open the call does nothing.
    Sheet sheet = std::move(openSheets.front());
    openSheets.erase(openSheets.begin());
    sheet.endHandler(returnCode);
}

}  // namespace vp::fake
