#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

namespace vp {

// How the keyboard and the mouse reach the buttons of a window made from an interface
// description, whatever has focus in it. What each button takes is told by its properties:
// - its shortcut (and "alternateShortcut") clicks it at once; held down, the key clicks it once,
//   unless "shortcutAutoRepeat" is true, when it repeats at the keyboard's rate;
// - "letters": typing one of them, in either case, clicks it;
// - "longPressAction": held down with the mouse for kLongPressMilliseconds it reports
//   longPressed instead of clicking, and so does typing its "longPressKey";
// - with keyboard focus, Return or Enter clicks it, as Space does.
// A read-only line edit leaves the shortcuts of the window's actions (Copy, Delete …) to the
// actions instead of taking them for itself.
class KeyboardKeys : public QObject {
    Q_OBJECT
public:
    static constexpr int kLongPressMilliseconds = 600;

    explicit KeyboardKeys(QWidget* window);
    ~KeyboardKeys() override;

signals:
    void longPressed(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LongPress {
        QPointer<QAbstractButton> button;
        QTimer timer;
        bool reported = false;
    };

    void addShortcuts(QAbstractButton* button);
    void addLongPress(QAbstractButton* button);
    bool typed(const QString& text, bool autoRepeat);
    bool filterButton(QAbstractButton* button, QEvent* event);
    bool filterReadOnlyField(QEvent* event) const;
    LongPress* longPressOf(const QObject* button) const;

    QPointer<QWidget> window_;
    std::vector<std::unique_ptr<LongPress>> longPresses_;
};

}  // namespace vp
