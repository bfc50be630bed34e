#include "platform/qt/ui/QtAlerts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

namespace vp {

namespace {

constexpr const char* kReturnCodeProperty = "vpReturnCode";
constexpr int kTextFieldWidth = 200;
// A contact name longer than this is no name; it only makes a huge vCard.
constexpr int kLongestTextInput = 1000;
// A message taller than this share of the screen scrolls inside its box.
constexpr double kMessageShareOfScreenHeight = 0.6;
constexpr int kIconSize = 48;

QString toQString(TextView text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Shown as given: a button's "&" would otherwise mark a keyboard mnemonic and vanish.
QString buttonLabel(TextView text) { return toQString(text).replace(u'&', QStringLiteral("&&")); }

// The dark look of the windows the alerts belong to, as a palette, so that the style draws every
// part of a box (text, buttons, fields, scroll bars) in it.
QPalette darkPaletteColours() {
    const QColor window(0x1c, 0x1c, 0x1e);
    const QColor raised(0x2c, 0x2c, 0x30);
    const QColor button(0x3a, 0x3a, 0x3c);
    const QColor text(0xf2, 0xf2, 0xf7);
    const QColor muted(0x8e, 0x8e, 0x93);
    const QColor accent(0x0a, 0x84, 0xff);
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? muted : text);
        palette.setColor(group, QPalette::Base, raised);
        palette.setColor(group, QPalette::AlternateBase, button);
        palette.setColor(group, QPalette::Text, disabled ? muted : text);
        palette.setColor(group, QPalette::PlaceholderText, muted);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, disabled ? muted : text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Highlight, disabled ? button : accent);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, accent);
        palette.setColor(group, QPalette::ToolTipBase, raised);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Light, button.lighter(130));
        palette.setColor(group, QPalette::Midlight, button.lighter(115));
        palette.setColor(group, QPalette::Mid, raised);
        palette.setColor(group, QPalette::Dark, window.darker(130));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    return palette;
}

// Given once the dialog and its controls are polished: a style sheet anywhere above the dialog
// (the main window has one) replaces palettes set before the polish.
void giveDarkLook(QWidget& dialog) {
    dialog.ensurePolished();
    const QPalette palette = darkPaletteColours();
    dialog.setPalette(palette);
    for (QWidget* child : dialog.findChildren<QWidget*>()) child->setPalette(palette);
}

// The window an application-modal alert belongs to: the one the user works in, else the first
// window on screen.
QWidget* ownerWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !qobject_cast<QDialog*>(widget) &&
            widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip) {
            return widget;
        }
    }
    return nullptr;
}

// Keeps a dialog's centre on its owner's, inside the owner's screen: when it is shown, when it
// takes its final size, and when the owner moves or resizes, since a window the window manager
// has not placed yet reports where it will not stay. Once the user has moved the dialog, it
// stays where it was put.
class CentringOverOwner : public QObject {
    Q_OBJECT

public:
    CentringOverOwner(QWidget& dialog, QWidget& owner)
        : QObject(&dialog), dialog_(dialog), owner_(&owner) {
        dialog.installEventFilter(this);
        owner.installEventFilter(this);
        centre();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &dialog_ && (type == QEvent::Show || type == QEvent::Resize)) {
            if (!movedByUser()) centre();
        } else if (watched == owner_ && (type == QEvent::Move || type == QEvent::Resize)) {
            if (!movedByUser()) centre();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool movedByUser() const {
        return dialog_.isVisible() && centredAt_ && dialog_.pos() != *centredAt_;
    }

    void centre() {
        if (!owner_ || !owner_->isVisible()) return;
        QRect frame(QPoint(), dialog_.frameGeometry().size().expandedTo(dialog_.size()));
        frame.moveCenter(owner_->frameGeometry().center());
        if (const QScreen* screen = owner_->screen()) {
            const QRect available = screen->availableGeometry();
            frame.moveLeft(
                qMax(available.left(), qMin(frame.left(), available.right() + 1 - frame.width())));
            frame.moveTop(
                qMax(available.top(), qMin(frame.top(), available.bottom() + 1 - frame.height())));
        }
        centredAt_ = frame.topLeft();
        dialog_.move(frame.topLeft());
    }

    QWidget& dialog_;
    QPointer<QWidget> owner_;
    std::optional<QPoint> centredAt_;
};

void centreOverOwner(QWidget& dialog) {
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (owner) new CentringOverOwner(dialog, *owner);
}

// A message too tall for the screen goes into a scroll area of the box, so the box and its
// buttons stay on screen whatever the message holds.
void boundMessageHeight(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !grid || !screen) return;
    const int limit = int(screen->availableGeometry().height() * kMessageShareOfScreenHeight);
    const int width = qMin(screen->availableGeometry().width() / 2, 500);
    label->setWordWrap(true);
    if (label->heightForWidth(width) <= limit) return;
    const int index = grid->indexOf(label);
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("vpMessageScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumSize(width + area->verticalScrollBar()->sizeHint().width(), limit);
    area->setMaximumHeight(limit);
    grid->removeWidget(label);
    area->setWidget(label);
    grid->addWidget(area, row, column, rowSpan, columnSpan);
}

// The buttons keep the order given; the first is the default, the last answers Escape and a close.
void fillMessageBox(QMessageBox& box, TextView message, const std::vector<Text>& buttons,
                    QMessageBox::Icon icon) {
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(message));
    const std::vector<Text> labels =
        buttons.empty()
            ? std::vector<Text>{QCoreApplication::translate("QtAlerts", "OK").toStdU16String()}
            : buttons;
    int returnCode = kAlertFirstButtonReturn;
    QPushButton* button = nullptr;
    for (const Text& label : labels) {
        button = box.addButton(buttonLabel(label), QMessageBox::ActionRole);
        button->setProperty(kReturnCodeProperty, returnCode);
        if (returnCode == kAlertFirstButtonReturn) box.setDefaultButton(button);
        ++returnCode;
    }
    box.setEscapeButton(button);
    boundMessageHeight(box);
    giveDarkLook(box);
}

// Alerts that need the user's attention carry the warning icon; sheets tell (one button) or ask
// (a choice of buttons), as do prompts.
QMessageBox::Icon sheetIcon(const std::vector<Text>& buttons) {
    return buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Information;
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
    sheetQueues_.clear();
    for (const auto& [window, queue] : queues) delete queue.showing.data();
}

int QtAlerts::runModal(TextView message, const std::vector<Text>& buttons) {
    QMessageBox box(ownerWindow());
    box.setWindowModality(Qt::ApplicationModal);
    fillMessageBox(box, message, buttons, QMessageBox::Warning);
    centreOverOwner(box);
    box.exec();
    return returnCodeOf(box);
}

void QtAlerts::beginSheet(Window* window, TextView message, const std::vector<Text>& buttons,
                          std::function<void(int returnCode)> endHandler) {
    QWidget* widget = window && widgetOfWindow_ ? widgetOfWindow_(window) : nullptr;
    const auto [queue, added] = sheetQueues_.try_emplace(widget);
    if (added && widget) {
        QObject::connect(widget, &QObject::destroyed, &connectionContext_,
                         [this, widget] { sheetQueues_.erase(widget); });
    }
    queue->second.waiting.push_back({Text(message), buttons, std::move(endHandler)});
    if (!queue->second.busy) showNextSheet(widget);
}

void QtAlerts::showNextSheet(QWidget* window) {
    const auto queue = sheetQueues_.find(window);
    if (queue == sheetQueues_.end() || queue->second.waiting.empty()) return;
    PendingSheet sheet = std::move(queue->second.waiting.front());
    queue->second.waiting.pop_front();

    auto* box = new QMessageBox(window);
    fillMessageBox(*box, sheet.message, sheet.buttons, sheetIcon(sheet.buttons));
    queue->second.busy = true;
    queue->second.showing = box;
    QObject::connect(
        box, &QDialog::finished, &connectionContext_,
        [this, window, box, endHandler = std::move(sheet.endHandler)](int) {
            const int returnCode = returnCodeOf(*box);
            box->deleteLater();
            endSheet(window, endHandler, returnCode);
        },
        Qt::SingleShotConnection);
    if (window) {
        centreOverOwner(*box);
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
    const auto queue = sheetQueues_.find(window);
    if (queue == sheetQueues_.end()) return;  // the handler closed the window
    queue->second.busy = false;
    queue->second.showing = nullptr;
    showNextSheet(window);
}

std::optional<Text> QtAlerts::runTextInput(TextView message, TextView defaultButton,
                                           TextView alternateButton, TextView placeholder,
                                           TextView initialText) {
    QDialog dialog(ownerWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dialog);

    auto* heading = new QHBoxLayout;
    // The message first among the children, the icon before it on screen.
    auto* label = new QLabel(toQString(message), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* icon = new QLabel(&dialog);
    icon->setObjectName(QStringLiteral("vpIcon"));
    icon->setPixmap(dialog.style()
                        ->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, &dialog)
                        .pixmap(kIconSize, kIconSize));
    heading->addWidget(icon, 0, Qt::AlignTop);
    heading->addWidget(label, 1);
    layout->addLayout(heading);

    auto* field = new QLineEdit;
    field->setMaxLength(kLongestTextInput);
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
    giveDarkLook(dialog);
    centreOverOwner(dialog);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return field->text().toStdU16String();
}

void QtAlerts::runAbout(TextView message, TextView linkLine, TextView url, TextView button) {
    QMessageBox box(ownerWindow());
    box.setWindowModality(Qt::ApplicationModal);
    fillMessageBox(box, message, {Text(button)}, QMessageBox::NoIcon);
    // Rich text only for the link: every given text is escaped, so it still shows as given.
    const QString link = toQString(url).toHtmlEscaped();
    box.setTextFormat(Qt::RichText);
    box.setText(toQString(message).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
                QStringLiteral("<br>") +
                toQString(linkLine).toHtmlEscaped().replace(
                    QStringLiteral("%1"), QStringLiteral("<a href=\"%1\">%1</a>").arg(link)));
    // A link in the label opens through QDesktopServices, as the desktop's links do.
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setOpenExternalLinks(true);
    }
    const QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull()) box.setIconPixmap(icon.pixmap(kIconSize, kIconSize));
    centreOverOwner(box);
    box.exec();
}

}  // namespace vp

#include "QtAlerts.moc"
