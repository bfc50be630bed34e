/*
 * Asks the user questions in message boxes and a one-line text prompt. The modal calls run a
 * nested event loop and return the answer, while beginSheet returns at once and answers through a
 * handler. Sheets queue per widget, those without one sharing the null key: beginSheet appends,
 * showNextSheet opens the front one, and endSheet runs the handler before opening the next. A
 * queue's busy flag stays set until that handler has returned, so one sheet at a time is on show
 * in each queue.
 */
#include "platform/qt/QtAlerts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace vp {

namespace {

// Each button carries its own return code in this dynamic property, so returnCodeOf needs no table
// of buttons.
constexpr const char* kReturnCodeProperty = "vpReturnCode";
constexpr int kTextFieldWidth = 200;

QString toQString(TextView text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Shown as given: a button's "&" would otherwise mark a keyboard mnemonic and vanish.
QString buttonLabel(TextView text) { return toQString(text).replace(u'&', QStringLiteral("&&")); }

// The buttons keep the order given; the first is the default, the last answers Escape and a close.
void fillMessageBox(QMessageBox& box, TextView message, const std::vector<Text>& buttons) {
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(message));
    // An empty list still gets one button, so the box always has a default and an escape button.
    const std::vector<Text> labels = buttons.empty() ? std::vector<Text>{u"OK"} : buttons;
    // Codes count up in button order: three buttons answer kAlertFirstButtonReturn, then that plus
    // 1, then plus 2.
    int returnCode = kAlertFirstButtonReturn;
    QPushButton* button = nullptr;
    for (const Text& label : labels) {
        button = box.addButton(buttonLabel(label), QMessageBox::ActionRole);
        button->setProperty(kReturnCodeProperty, returnCode);
        if (returnCode == kAlertFirstButtonReturn) box.setDefaultButton(button);
        ++returnCode;
    }
    // After the loop this is the last button added; a lone button is both default and escape.
    box.setEscapeButton(button);
}

// A close leaves no button clicked and answers as Escape does.
int returnCodeOf(const QMessageBox& box) {
    const QAbstractButton* pressed = box.clickedButton() ? box.clickedButton() : box.escapeButton();
    return pressed ? pressed->property(kReturnCodeProperty).toInt() : kAlertFirstButtonReturn;
}

}  // namespace

QtAlerts::QtAlerts(WidgetOfWindow widgetOfWindow) : widgetOfWindow_(std::move(widgetOfWindow)) {}

QtAlerts::~QtAlerts() {
    // Taken out first, so that nothing reached from a box's deletion finds a queue half gone.
    const std::map<QWidget*, SheetQueue> queues = std::move(sheetQueues_);
    // A moved-from map is valid but not guaranteed to be empty.
    sheetQueues_.clear();
    for (const auto& [window, queue] : queues) delete queue.showing.data();
}

int QtAlerts::runModal(TextView message, const std::vector<Text>& buttons) {
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    fillMessageBox(box, message, buttons);
    box.exec();
    return returnCodeOf(box);
}

void QtAlerts::beginSheet(Window* window, TextView message, const std::vector<Text>& buttons,
                          std::function<void(int returnCode)> endHandler) {
    QWidget* widget = window && widgetOfWindow_ ? widgetOfWindow_(window) : nullptr;
    // An existing queue is left as it is, so the destroyed signal is connected only when the
    // widget's queue is new.
    const auto [queue, added] = sheetQueues_.try_emplace(widget);
    if (added && widget) {
        // Sheets still waiting are dropped with their window, and a later widget at the same
        // address cannot inherit the queue.
        QObject::connect(widget, &QObject::destroyed, &connectionContext_,
                         [this, widget] { sheetQueues_.erase(widget); });
    }
    // The message is copied because the sheet may be shown long after the caller's text has gone.
    queue->second.waiting.push_back({Text(message), buttons, std::move(endHandler)});
    if (!queue->second.busy) showNextSheet(widget);
}

void QtAlerts::showNextSheet(QWidget* window) {
    const auto queue = sheetQueues_.find(window);
    if (queue == sheetQueues_.end() || queue->second.waiting.empty()) return;
    PendingSheet sheet = std::move(queue->second.waiting.front());
    queue->second.waiting.pop_front();

    auto* box = new QMessageBox(window);
    fillMessageBox(*box, sheet.message, sheet.buttons);
    queue->second.busy = true;
    queue->second.showing = box;
    // The lambda holds a raw this, so the connection hangs on connectionContext_ and ends with it.
    QObject::connect(
        box, &QDialog::finished, &connectionContext_,
        [this, window, box, endHandler = std::move(sheet.endHandler)](int) {
            const int returnCode = returnCodeOf(*box);
            // The box is still emitting finished here, so its deletion has to wait for the event
            // loop.
            box->deleteLater();
            endSheet(window, endHandler, returnCode);
        },
        Qt::SingleShotConnection);
    if (window) {
        // Blocks only the parent window and returns at once; with no parent, the branch below
        // blocks the whole application instead, also without waiting.
        box->open();
    } else {
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    }
}

void QtAlerts::endSheet(QWidget* window, const std::function<void(int)>& endHandler,
                        int returnCode) {
    // Sheets begun by the handler wait behind the queue, so that they come after this one.
    if (endHandler) endHandler(returnCode);
    // Looked up afresh, since the handler may have begun other sheets or destroyed the window, and
    // with it this queue.
    const auto queue = sheetQueues_.find(window);
    if (queue == sheetQueues_.end()) return;  // the handler closed the window
    queue->second.busy = false;
    queue->second.showing = nullptr;
    showNextSheet(window);
}

std::optional<Text> QtAlerts::runTextInput(TextView message, TextView defaultButton,
                                           TextView alternateButton, TextView placeholder,
                                           TextView initialText) {
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dialog);

    auto* label = new QLabel(toQString(message));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);

    auto* field = new QLineEdit;
    // Must come before setText: QLineEdit's default limit of 32767 characters would cut a longer
    // initial text.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(toQString(initialText));
    field->setPlaceholderText(toQString(placeholder));
    field->setFixedWidth(kTextFieldWidth);
    layout->addWidget(field);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(buttonLabel(defaultButton), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(buttonLabel(alternateButton), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
        // An input method's composition still under way in the field belongs to the answer.
        QGuiApplication::inputMethod()->commit();
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Rejecting, Escape and closing all give nullopt, which stays distinct from an accepted empty
    // text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return field->text().toStdU16String();
}

}  // namespace vp
