/*
 * Builds an AppDelegate on a fake platform and points its outlets at fake controls, so a test can
 * press keys and then read what happened. The fakes write pictures, sounds, logs and fetches as
 * text lines into one shared journal, and delayed work waits on a fake clock until the test
 * advances it. Tests set preferences directly in the fake stores, act through the delegate, then
 * compare the journal and the controls.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "BuildSettings.h"
#include "app/AppDelegate.h"
#include "tests/fake/FakePlatform.h"

namespace vp {

// Vantopad's controller with every outlet made of fakes, as the interface description would.
class AppDelegateFixture : public testing::Test {
protected:
    AppDelegateFixture() {
        for (const auto& [tag, outlet] : {std::pair{1, &delegate.one},
                                          {2, &delegate.two},
                                          {3, &delegate.three},
                                          {4, &delegate.four},
                                          {5, &delegate.five},
                                          {6, &delegate.six},
                                          {7, &delegate.seven},
                                          {8, &delegate.eight},
                                          {9, &delegate.nine},
                                          {0, &delegate.zero},
                                          {210, &delegate.star},
                                          {550, &delegate.pound}}) {
            // The tag is what tells the delegate which key was pressed: digits use their own
            // value, star 210 and pound 550.
            keys.push_back(std::make_unique<fake::FakeButton>(fake.journal, "key", tag));
            backgroundView.addSubview(keys.back().get());
            *outlet = keys.back().get();
        }
        backgroundView.addSubview(&deleteButton);
        backgroundView.addSubview(&backgroundImageView);
        delegate.numText = &numText;
        delegate.backgroundView = &backgroundView;
        delegate.backgroundImageView = &backgroundImageView;
        delegate.backImageView = &backImageView;
        delegate.soundSettingItem = &soundSettingItem;
        delegate.deleteButton = &deleteButton;
        delegate.captureField = &captureField;
        delegate.callbutton = &callButton;
        delegate.window = &window;
        // Only these four sounds exist at first; a test that needs another, such as 0.wav, adds it
        // itself.
        fake.resources = {{"5.wav", ":/sounds/5.wav"},
                          {"210.wav", ":/sounds/210.wav"},
                          {"550.wav", ":/sounds/550.wav"},
                          {"1.wav", ":/sounds/1.wav"}};
    }

    // A control that sends addNum: with this tag.
    fake::FakeButton& keyWithTag(std::int64_t tag) {
        // Held by pointer, so a reference returned earlier stays valid when the vector grows.
        senders.push_back(std::make_unique<fake::FakeButton>(fake.journal, "sender", tag));
        return *senders.back();
    }
    void press(std::int64_t tag) { delegate.addNum(&keyWithTag(tag)); }
    void pressKeys(const std::string& typed) {
        // Expects digits, star and pound only: "5*#" presses tags 5, 210 and 550.
        for (char key : typed) press(key == '*' ? 210 : key == '#' ? 550 : key - '0');
    }

    static std::string url(const std::string& path) { return build::kServiceBaseUrl + path; }
    // Writes to the store directly, so no journal line appears and the menu item keeps its state.
    void setSound(bool on) { fake.preferences.stores["standard"]["sound"] = on; }
    void setLastNumber(const Text& number) {
        fake.preferences.stores["com.vantopadDefaults"]["lastNumber"] = number;
    }
    std::optional<PreferenceValue> shared(const std::string& key) {
        auto& values = fake.preferences.stores["com.vantopadDefaults"];
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    fake::FakePlatform fake;
    fake::FakeTextField numText{fake.journal, "numText"};
    fake::FakeView backgroundView{fake.journal, "backgroundView"};
    fake::FakeImageView backgroundImageView{fake.journal, "backgroundImageView"};
    fake::FakeImageView backImageView{fake.journal, "backImageView"};
    fake::FakeMenuItem soundSettingItem;
    fake::FakeButton deleteButton{fake.journal, "deleteButton", 50};
    fake::FakeTextField captureField{fake.journal, "captureField"};
    fake::FakeButton callButton{fake.journal, "callbutton"};
    fake::FakeWindow window;
    std::vector<std::unique_ptr<fake::FakeButton>> keys;
    std::vector<std::unique_ptr<fake::FakeButton>> senders;
    // Declared last, so it is built after the fakes it uses and destroyed before the outlets it
    // points to.
    AppDelegate delegate{fake.platform()};
};

}  // namespace vp
