#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>

#include "platform/Alerts.h"

class QMessageBox;
class QWidget;

namespace vp {

// Alerts as QMessageBox, sheets as window-modal boxes, the text prompt as a small dialog.
// Every text is shown as plain text, exactly as given; an empty list of buttons shows one "OK".
// Each one has the programs' dark look (a palette, so the style draws it), sits centred over the
// window it belongs to (the active window for alerts and prompts) and carries the standard icon
// of its kind: alerts warn, sheets with one button inform, sheets with a choice and prompts ask;
// the about box carries the application's icon and its one link opens through the desktop.
// A message too tall for the screen scrolls inside its box.
// Sheets on one window are shown one at a time, in the order they were begun; the sheets of a
// window destroyed before they end are dropped without calling their end handlers.
class QtAlerts : public Alerts {
public:
    // Maps a window to the widget its sheets attach to; null when it has none.
    using WidgetOfWindow = std::function<QWidget*(Window*)>;

    explicit QtAlerts(WidgetOfWindow widgetOfWindow);
    ~QtAlerts() override;
    QtAlerts(const QtAlerts&) = delete;
    QtAlerts& operator=(const QtAlerts&) = delete;

    int runModal(TextView message, const std::vector<Text>& buttons) override;
    void beginSheet(Window* window, TextView message, const std::vector<Text>& buttons,
                    std::function<void(int returnCode)> endHandler) override;
    std::optional<Text> runTextInput(TextView message, TextView defaultButton,
                                     TextView alternateButton, TextView placeholder,
                                     TextView initialText) override;
    void runAbout(TextView message, TextView linkLine, TextView url, TextView button) override;

private:
    struct PendingSheet {
        Text message;
        std::vector<Text> buttons;
        std::function<void(int)> endHandler;
    };
    // The sheets of one window (of no window under the null key): whether one is showing or
    // running its end handler, and those waiting behind it.
    struct SheetQueue {
        bool busy = false;
        QPointer<QMessageBox> showing;
        std::deque<PendingSheet> waiting;
    };

    void showNextSheet(QWidget* window);
    void endSheet(QWidget* window, const std::function<void(int)>& endHandler, int returnCode);

    WidgetOfWindow widgetOfWindow_;
    std::map<QWidget*, SheetQueue> sheetQueues_;
    // Receiver of every connection made here, so none outlives this object.
    QObject connectionContext_;
};

}  // namespace vp
