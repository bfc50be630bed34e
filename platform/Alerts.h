#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Text.h"

namespace vp {

class Window;

// Return codes of alert buttons: the first button answers 1000, the second 1001, and so on.
constexpr int kAlertFirstButtonReturn = 1000;
constexpr int kAlertSecondButtonReturn = 1001;

class Alerts {
public:
    virtual ~Alerts() = default;
    // Shows an application-modal alert and waits; answers the code of the button pressed.
    virtual int runModal(TextView message, const std::vector<Text>& buttons) = 0;
    // Shows a window-modal alert on the window and returns at once; the end handler receives the
    // button's code later, on the main thread. Without a window it is shown application-modal.
    virtual void beginSheet(Window* window, TextView message, const std::vector<Text>& buttons,
                            std::function<void(int returnCode)> endHandler) = 0;
    // Shows an application-modal prompt with one text field; answers the field's text (with an
    // edit in progress taken) when the default button is pressed, nothing otherwise.
    virtual std::optional<Text> runTextInput(TextView message, TextView defaultButton,
                                             TextView alternateButton, TextView placeholder,
                                             TextView initialText) = 0;
    // Shows the application's about box, application-modal, and waits: the application's icon,
    // the message, and under it linkLine with its "%1" a link to url, which opens through the
    // desktop; one button closes it.
    virtual void runAbout(TextView message, TextView linkLine, TextView url, TextView button) = 0;
};

}  // namespace vp
