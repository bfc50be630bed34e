#pragma once

#include "platform/Outlets.h"
#include "platform/Platform.h"
#include "platform/WidgetProviding.h"

namespace vp {

// VPDialer's only controller: the panel's number field with call, redial, clear and open-app.
// The outlets are set by whoever loads the panel's description; a null one is absent.
class TodayViewController : public WidgetProviding, public TextFieldDelegate {
public:
    explicit TodayViewController(Platform& platform);

    Outlets outlets();
    Actions actions();

    TextField* numTextField = nullptr;
    // Not owned.
    TextField* nameField = nullptr;
    Button* addButton = nullptr;

    void widgetPerformUpdateWithCompletionHandler(
        std::function<void(WidgetUpdateResult)> completionHandler) override;
    Size preferredContentSize() const override { return {320, 150}; }
    void controlTextDidChange(TextField& object) override;
    void controlTextWasRefused(TextField& object) override;

    void call(View* sender);
    void returnAction(View* sender);  // "return:" in the panel's description
    void redial(View* sender);
    void clear(View* sender);
    void openApp(View* sender);
    void addToContacts(View* /*sender*/) {}
    void returnNameField(View* sender);
    void saveContact() {}

private:
    Platform& platform_;
};

}  // namespace vp
