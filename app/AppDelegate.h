#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "app/VPImageView.h"
#include "platform/Outlets.h"
#include "platform/Platform.h"

namespace vp {

// Vantopad's only controller: it holds the window's controls and carries every operation of the
// keypad window and its menus. The outlets are set by whoever loads the interface description,
// which keeps the controls alive as long as the controller; an outlet left null is absent and
// every operation on it does nothing.
class AppDelegate {
public:
    explicit AppDelegate(Platform& platform);

    // Where an interface description puts the controls, and what its actions do.
    Outlets outlets();
    Actions actions();

    // Outlets.
    TextField* numText = nullptr;
    View* backgroundView = nullptr;
    ImageView* backgroundImageView = nullptr;
    ImageView* backImageView = nullptr;
    MenuItem* soundSettingItem = nullptr;
    Button* deleteButton = nullptr;
    TextField* captureField = nullptr;
    std::optional<Text> appURL;
    Button* one = nullptr;
    Button* two = nullptr;
    Button* three = nullptr;
    Button* four = nullptr;
    Button* five = nullptr;
    Button* six = nullptr;
    Button* seven = nullptr;
    Button* eight = nullptr;
    Button* nine = nullptr;
    Button* star = nullptr;
    Button* pound = nullptr;
    Button* zero = nullptr;
    Button* callbutton = nullptr;
    Window* window = nullptr;
    std::shared_ptr<AddressBook> addressBook;

    // Application shell.
    void awakeFromNib();
    void applicationDidFinishLaunching();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
    bool applicationShouldHandleReopenHasVisibleWindows() const { return true; }
    void applicationWillTerminate() {}
    void captureTextAction(View* /*sender*/) {}

    // Keypad and number field.
    void addNum(View* sender);
    void deleteFromMenu(View* sender);
    void clearFromMenu(View* sender);
    void deleteCharacter();
    void handleDeleteButton();
    void resetImage();
    void playSoundWithSoundName(View* keyView, const std::string& soundName);
    void changeFieldWithValue(TextView value);
    // "+", as a long press of the 0 key gives it on a phone: the 0 key's press picture and tone,
    // under the same length limit as a key.
    void addPlus(View* sender);

    // Key-sound setting.
    void setupUserDefaults();
    void changeSound(View* sender);
    void changeSetting();
    void setItemToDefaults();

    // Dialing and redial.
    void call(View* sender);
    void redial();
    void redialAction(View* sender);

    // Update notice and release note.
    void handleWebStuff();
    void showUpdates();
    void someMethodDidEndReturnCodeContextInfo(int returnCode);
    void checkIfReleaseNotes();
    void stuff() {}
    void gotoAppStore(View* sender);

    // Clipboard, contacts and feedback mail.
    void copyButton(View* sender);
    void pasteButton(View* sender);
    void addContact(View* sender);
    std::optional<Text> inputAlertDefaultValue(TextView prompt, TextView defaultValue);
    void submitFeedback(View* sender);

    // Help › About Vantopad: the version, the licence and the home page.
    void showAbout(View* sender);

private:
    // The key's press picture, reset 0.15 s later.
    void showPressPicture(std::int64_t tag);
    Text numberText() const;
    void setNumberText(TextView text);

    Platform& platform_;
    std::vector<std::unique_ptr<VPImageView>> movableImageViews_;
    // Answers of fetches and the notice's timer hold it weakly and do nothing once it is gone,
    // so none of them runs after the controller.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vp
