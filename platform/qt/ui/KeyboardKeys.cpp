#include "platform/qt/ui/KeyboardKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>

namespace vp {

namespace {

bool usable(const QAbstractButton* button) {
    return button && button->isEnabled() && button->isVisible();
}

bool isReturnOrEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The letter A to Z that a typed text is, in either case; a null character for anything else
// (other scripts' letters, whose upper case may be an ASCII letter, included).
QChar asciiLetterOf(const QString& text) {
    if (text.size() != 1) return {};
    const char16_t unit = text[0].unicode();
    if (unit >= u'a' && unit <= u'z') return QChar(char16_t(unit - u'a' + u'A'));
    if (unit >= u'A' && unit <= u'Z') return QChar(unit);
    return {};
}

}  // namespace

KeyboardKeys::KeyboardKeys(QWidget* window) : window_(window) {
    if (!window_) return;
    window_->installEventFilter(this);
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        addShortcuts(button);
        if (!button->property("longPressAction").toString().isEmpty()) addLongPress(button);
        button->installEventFilter(this);
    }
    for (QLineEdit* field : window_->findChildren<QLineEdit*>()) field->installEventFilter(this);
    // Where the keyboard starts; without it the window's first tab stop would take the focus
    // when the window is shown, and with it Return.
    const QString first = window_->property("initialFocus").toString();
    if (QWidget* focus = first.isEmpty() ? nullptr : window_->findChild<QWidget*>(first)) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

KeyboardKeys::~KeyboardKeys() = default;

void KeyboardKeys::addShortcuts(QAbstractButton* button) {
    // The button's own shortcut would wait for a press animation and drop a second press of the
    // same key that comes within it, so its keys become shortcuts of the window that click it.
    // The keys are dynamic properties rather than the button's shortcut, which a translated
    // text would replace with its mnemonic.
    QList<QKeySequence> keys;
    for (const char* property : {"keyShortcut", "alternateShortcut"}) {
        const QString key = button->property(property).toString();
        if (!key.isEmpty()) keys << QKeySequence(key);
    }
    const bool repeats = button->property("shortcutAutoRepeat").toBool();
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window_);
        shortcut->setAutoRepeat(repeats);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (usable(button)) button->click();
        });
    }
}

void KeyboardKeys::addLongPress(QAbstractButton* button) {
    auto press = std::make_unique<LongPress>();
    press->button = button;
    press->timer.setSingleShot(true);
    press->timer.setInterval(kLongPressMilliseconds);
    LongPress* held = press.get();
    connect(&held->timer, &QTimer::timeout, this, [this, held] {
        // Dragged off the button, the press no longer counts.
        if (!held->button || !held->button->isDown()) return;
        held->reported = true;
        // Up again, the press makes no click.
        held->button->setDown(false);
        emit longPressed(held->button);
    });
    longPresses_.push_back(std::move(press));
}

KeyboardKeys::LongPress* KeyboardKeys::longPressOf(const QObject* button) const {
    for (const auto& press : longPresses_) {
        if (press->button == button) return press.get();
    }
    return nullptr;
}

bool KeyboardKeys::typed(const QString& text, bool autoRepeat) {
    const QChar letter = asciiLetterOf(text);
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        const bool carriesLetter =
            !letter.isNull() && button->property("letters").toString().contains(letter);
        const QString longPressKey = button->property("longPressKey").toString();
        const bool isLongPressKey = !longPressKey.isEmpty() && text == longPressKey;
        if (!carriesLetter && !isLongPressKey) continue;
        // Held down, a typed key enters one character, as the digits do.
        if (autoRepeat || !usable(button)) return true;
        if (carriesLetter) {
            button->click();
        } else {
            emit longPressed(button);
        }
        return true;
    }
    return false;
}

bool KeyboardKeys::filterButton(QAbstractButton* button, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!isReturnOrEnter(key) || !button->hasFocus()) return false;
            // Taken before the window's shortcut for the same key (the call key's) sees it.
            key->accept();
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) button->click();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (LongPress* held = longPressOf(button);
                held && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                held->reported = false;
                held->timer.start();
            }
            return false;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            LongPress* held = longPressOf(button);
            if (!held) return false;
            const bool released = event->type() == QEvent::MouseButtonRelease;
            if (released) held->timer.stop();
            if (!held->reported) return false;
            if (released) held->reported = false;
            return true;  // the rest of a long press is not the button's
        }
        default:
            return false;
    }
}

bool KeyboardKeys::filterReadOnlyField(QEvent* event) const {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : window_->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            // Left unaccepted, the shortcut goes to the action.
            key->ignore();
            return true;
        }
    }
    return false;
}

bool KeyboardKeys::eventFilter(QObject* watched, QEvent* event) {
    if (!window_) return false;
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        // What no control of the window took on its way up.
        auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        return modifiers == Qt::NoModifier && typed(key->text(), key->isAutoRepeat());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) return filterButton(button, event);
    if (auto* field = qobject_cast<QLineEdit*>(watched);
        field && field->isReadOnly() && event->type() == QEvent::ShortcutOverride) {
        return filterReadOnlyField(event);
    }
    return false;
}

}  // namespace vp
