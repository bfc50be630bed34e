#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace vp::fake {

// Everything the fake platform and its controls were asked to do, in order, one line each:
// "log: …", "open: …", "fetch: …", "set <store>.<key> = …", "image <outlet>: …", "sound: …",
// "alert: …", "sheet: …", "hide", "clipboard: …", "contact: …", "save contacts".
using Journal = std::vector<std::string>;

class FakeView : public virtual View {
public:
    FakeView(Journal& journal, std::string name, std::int64_t tag = 0)
        : journal_(journal), name_(std::move(name)), tag_(tag) {}
    std::int64_t tag() const override { return tag_; }
    void setHidden(bool hidden) override { hidden_ = hidden; }
    bool isHidden() const override { return hidden_; }
    Rect frame() const override { return frame_; }
    View* viewWithTag(std::int64_t tag) override;
    void addVisualEffectView(const VisualEffect& effect, View* below) override;

    void addSubview(View* child) { children_.push_back(child); }
    void setFrame(Rect frame) { frame_ = frame; }
    const std::string& name() const { return name_; }

    std::vector<VisualEffect> effects;
    std::vector<View*> effectsBelow;

protected:
    Journal& journal_;
    std::string name_;

private:
    std::int64_t tag_;
    bool hidden_ = false;
    Rect frame_;
    std::vector<View*> children_;
};

class FakeTextField : public FakeView, public TextField {
public:
    using FakeView::FakeView;
    Text stringValue() const override { return text_; }
    void setStringValue(TextView text) override { text_ = Text(text); }
    void setDelegate(TextFieldDelegate* delegate) override { delegate_ = delegate; }

    TextFieldDelegate* delegate() const { return delegate_; }
    // The user edits the field: its text changes, then its delegate is told.
    void userEdit(TextView text);

private:
    Text text_;
    TextFieldDelegate* delegate_ = nullptr;
};

class FakeImageView : public FakeView, public ImageView {
public:
    using FakeView::FakeView;
    void setImageNamed(const std::string& imageName) override;
    void setMovesWindow(bool moves) override { movesWindow = moves; }
    const std::string& image() const { return image_; }
    bool movesWindow = false;

private:
    std::string image_;
};

class FakeButton : public FakeView, public Button {
public:
    using FakeView::FakeView;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }

private:
    bool enabled_ = true;
};

class FakeMenuItem : public MenuItem {
public:
    int state() const override { return state_; }
    void setState(int state) override { state_ = state; }

private:
    int state_ = kOffState;
};

class FakeWindow : public Window {
public:
    void setTitlebarAppearsTransparent(bool transparent) override {
        titlebarTransparent = transparent;
    }
    unsigned styleMask() const override { return mask; }
    void setStyleMask(unsigned newMask) override { mask = newMask; }
    void setTitleVisibility(int visibility) override { titleVisibility = visibility; }
    void setTitle(TextView newTitle) override { title = Text(newTitle); }
    void setMovableByWindowBackground(bool movable) override { movableByBackground = movable; }

    bool titlebarTransparent = false;
    unsigned mask = 0x7;
    int titleVisibility = 1;
    Text title = u"Vantopad";
    bool movableByBackground = false;
};

// A key-value store kept in memory; each handle sees the others' writes at once.
class FakePreferences : public Preferences {
public:
    explicit FakePreferences(Journal& journal) : journal_(journal) {}
    std::unique_ptr<PreferenceStore> standardUserDefaults() override;
    std::unique_ptr<PreferenceStore> suiteNamed(const std::string& suiteName) override;

    using Values = std::map<std::string, PreferenceValue>;
    std::map<std::string, Values> stores;  // "standard" or the suite's name
    int synchronizeCount = 0;
    int suiteHandlesOpened = 0;

private:
    friend class FakePreferenceStore;
    Journal& journal_;
};

// Delayed calls run when the test advances the clock past their time, in time order.
class FakeClock : public Scheduler {
public:
    void performAfterDelay(double seconds, std::function<void()> call) override;
    void advance(double seconds);
    double now() const { return now_; }
    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        double due;
        long order;
        std::function<void()> call;
    };
    double now_ = 0;
    long nextOrder_ = 0;
    std::vector<Pending> pending_;
};

// A complete platform for controller tests. Services answer what the test sets up.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    Platform& platform() { return platform_; }

    // Lines of the journal that start with the prefix, in order.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;

    Journal journal;
    FakePreferences preferences{journal};
    FakeClock clock;

    // What the services answer.
    std::optional<Text> regionCode = u"US";
    std::map<std::string, std::string> pages;  // URL to body, for answerPendingFetches
    bool hasTelHandler = true;
    bool hasMailHandler = true;
    bool hasWebHandler = true;      // for https: (and http:)
    bool openSucceeds = true;       // false: the handler could not be started
    bool playSucceeds = true;       // false: the sound player does not take the sound
    std::vector<int> modalAnswers;  // answers of runModal in turn; OK (1000) when none left
    std::vector<std::optional<Text>> textInputAnswers;  // answers of runTextInput in turn
    std::optional<std::vector<Text>> clipboardItems;
    std::map<std::string, std::string> resources;  // "name.type" to path
    Text version = u"1.0.0";
    bool addRecordSucceeds = true;
    bool saveSucceeds = true;
    Text addressBookError;  // the address book's reason for a failure

    // Sheets begun and not yet answered, oldest first.
    struct Sheet {
        Window* window;
        Text message;
        std::vector<Text> buttons;
        std::function<void(int)> endHandler;
    };
    std::vector<Sheet> openSheets;
    // Answers the oldest open sheet with the code.
    void answerSheet(int returnCode);

    // Fetches are answered only when the test says so, each at most once, in any order.
    std::vector<std::string> pendingFetches() const;  // URLs not answered yet, oldest first
    // Answers the oldest pending fetch of the URL; false when none is pending.
    bool answerFetch(const std::string& url, std::string body);
    bool failFetch(const std::string& url);
    // Answers every fetch pending now from pages (a URL missing there fails); fetches that the
    // answers start stay pending.
    void answerPendingFetches();

    std::vector<Person> savedPeople;
    std::vector<Person> addedPeople;

private:
    struct PendingFetch {
        std::string url;
        UrlFetcher::Completion completion;
    };
    bool finishFetch(const std::string& url, std::optional<std::string> body);
    std::vector<PendingFetch> pendingFetches_;

    struct Services;
    std::unique_ptr<Services> services_;
    Platform platform_;
};

}  // namespace vp::fake
