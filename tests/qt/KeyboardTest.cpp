// The keyboard and accessibility clients at Vantopad's window (and VPDialer's panel), from the
// real descriptions under the offscreen display, with the controller on the recording platform.
// Keys go in through the window system's path, so shortcuts and focus decide as they do on a
// desktop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "core/NumberEntry.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/KeyboardKeys.h"
#include "platform/qt/ui/QtImageView.h"
#include "resources/Resources.h"
#include "tests/fake/FakePlatform.h"
#include "widget/TodayViewController.h"

namespace vp {
namespace {

// Fully opaque, and compared exactly with the pixels of a grabbed widget.
constexpr QRgb kFocusRing = 0xff409cff;

struct Described {
    QString name;
    QAccessible::Role role;
    QObject* object;
};

// Every interface below the root, depth first, as an accessibility client walks the tree.
std::vector<Described> accessibleTree(QWidget* root) {
    std::vector<Described> found;
    // A std::function, so that the lambda can call itself by name.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child) continue;
            // A node is recorded before its children are walked, so the list keeps the order in
            // which a client meets them. The test of the button names depends on that.
            found.push_back({child->text(QAccessible::Name), child->role(), child->object()});
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return found;
}

int pixelsOfColour(QWidget* widget, QRgb colour) {
    // One fixed format makes the comparison exact. Pixels blended at a smooth edge do not match,
    // so the result can be lower than the area drawn.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    }
    return count;
}

class Keyboard : public testing::Test {
protected:
    Keyboard() {
        initResources();
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "210", "550"}) {
            // Maps a name such as "5.wav" to ":/sounds/5.wav", the path that later appears in the
            // journal's "sound: " lines.
            fake.resources[std::string(name) + ".wav"] = std::string(":/sounds/") + name + ".wav";
        }
        // The tests look for tones in the journal, so the sound preference is switched on before
        // the delegate wakes.
        fake.preferences.stores["standard"]["sound"] = true;
        description.load(InterfaceLoader::Vantopad);
        description.bind(delegate.outlets(), delegate.actions());
        delegate.awakeFromNib();  // lays the painted background panel into the keypad
        window()->show();
        QApplication::setActiveWindow(window());
        // Focus and shortcuts depend on the window being active, so no test starts before it is.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    QWidget* window() { return description.rootWidget(); }
    QLineEdit* numberField() { return window()->findChild<QLineEdit*>("numText"); }
    QAbstractButton* button(const char* name) {
        return window()->findChild<QAbstractButton*>(name);
    }
    std::string picture() {
        // The outlet is the general interface; the image's name is available only from the Qt
        // class behind it.
        return dynamic_cast<QtImageView*>(description.outlet<ImageView>("backgroundImageView"))
            ->imageName();
    }
    QString focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // One key as the window system delivers it: a press (then, held, auto-repeated presses) and
    // a release, to whatever has focus, shortcuts first.
    void key(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {},
             int repeats = 0) {
        QWindow* handle = window()->windowHandle();
        qt_handleKeyEvent(handle, QEvent::KeyPress, code, modifiers, text);
        // Each repeat is a release and a press, both marked as auto-repeated, so repeats = 2 makes
        // three presses in all.
        for (int i = 0; i < repeats; ++i) {
            qt_handleKeyEvent(handle, QEvent::KeyRelease, code, modifiers, text, true);
            qt_handleKeyEvent(handle, QEvent::KeyPress, code, modifiers, text, true);
        }
        qt_handleKeyEvent(handle, QEvent::KeyRelease, code, modifiers, text);
        QCoreApplication::processEvents();
    }
    void typeText(const QString& text) {
        for (QChar c : text) {
            const ushort unit = c.unicode();
            // Qt numbers letter keys by their capitals: 'f' is 5 after 'a' and so becomes Key_A +
            // 5, which is Key_F. Digits, capitals and the other ASCII signs already equal their
            // key codes.
            const int code = unit >= 'a' && unit <= 'z' ? unit - 'a' + Qt::Key_A : unit;
            key(code, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
    void tab(int times, bool backwards = false) {
        for (int i = 0; i < times; ++i) {
            // Qt reports Shift+Tab as a key of its own, Backtab, with the shift modifier still
            // set.
            key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, {},
                backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
    // Gives the focus to one of the window's widgets, or to none of them.
    void focusOn(const char* name) {
        // A null name and a name that is not found both lead to the second branch and take the
        // focus away.
        if (QWidget* target = name ? window()->findChild<QWidget*>(name) : nullptr) {
            target->setFocus(Qt::TabFocusReason);
        } else if (QWidget* current = QApplication::focusWidget()) {
            current->clearFocus();
        }
    }
    void clear() {
        numberField()->clear();
        // Clearing the field from code leaves the delete key as it was, so it is brought up to
        // date here. The journal is emptied last, so that nothing these steps wrote is counted by
        // the test.
        delegate.handleDeleteButton();
        fake.journal.clear();
    }

    fake::FakePlatform fake;
    InterfaceLoader description;
    AppDelegate delegate{fake.platform()};
};

// Where the focus may be when a key is typed: the number field (where the window starts), a key,
// or nowhere.
const std::vector<const char*> kFocusPlaces{"numText", "five", nullptr};

TEST_F(Keyboard, TheWindowStartsWithTheNumberFieldFocusedSoReturnCalls) {
    EXPECT_EQ(focused(), "numText");
    typeText("5551234");
    key(Qt::Key_Return, "\r");
    // The URL carries the number as the field formats it, with the hyphen, and not the bare digits
    // typed.
    EXPECT_EQ(fake.linesStartingWith("open: "), (fake::Journal{"open: tel:555-1234"}));
}

TEST_F(Keyboard, PlusEntersPlusWithTheZeroKeysPictureAndToneWhereverTheFocusIs) {
    for (const char* place : kFocusPlaces) {
        SCOPED_TRACE(place ? place : "no focus");
        clear();
        focusOn(place);
        key(Qt::Key_Plus, "+");
        EXPECT_EQ(numberField()->text(), "+");
        // Checked before more digits are typed, since each of those shows its own key's picture.
        EXPECT_EQ(picture(), "0down.png");
        EXPECT_EQ(fake.linesStartingWith("sound: "), (fake::Journal{"sound: :/sounds/0.wav"}));
        typeText("15551234567");
        // A field that begins with "+" takes 17 characters: the number comes in whole.
        EXPECT_EQ(numberField()->text(), "+1 (555) 123-4567");
    }
}

TEST_F(Keyboard, PlusKeepsTheSixteenCharacterRule) {
    // This text does not begin with "+", so the limit is 16 characters and the field is full. The
    // key still shows its picture, but enters nothing and makes no sound.
    numberField()->setText("1234567890123456");
    key(Qt::Key_Plus, "+");
    EXPECT_EQ(numberField()->text(), "1234567890123456");
    EXPECT_EQ(picture(), "0down.png");
    EXPECT_TRUE(fake.linesStartingWith("sound: ").empty());
}

TEST_F(Keyboard, EveryLetterPressesTheKeyThatCarriesItInEitherCase) {
    fake.regionCode = u"DE";  // no patterns: the field shows the digits as entered
    for (char16_t lower = u'a'; lower <= u'z'; ++lower) {
        // The expected digit comes from the program's own letter table, so "j" expects "5", the
        // picture "5down.png" and the tone "5.wav".
        const Text digit = replaceLettersWithNumbers(Text(1, lower));
        for (const QChar typed : {QChar(lower), QChar(lower).toUpper()}) {
            SCOPED_TRACE(QString(typed).toStdString());
            clear();
            typeText(typed);
            EXPECT_EQ(numberField()->text().toStdU16String(), digit);
            EXPECT_EQ(picture(), toUtf8(digit) + "down.png");
            EXPECT_EQ(fake.linesStartingWith("sound: "),
                      (fake::Journal{"sound: :/sounds/" + toUtf8(digit) + ".wav"}));
        }
    }
}

TEST_F(Keyboard, AVanityNumberTypedOnTheKeyboardIsFormattedAsDigitsWhereverTheFocusIs) {
    for (const char* place : kFocusPlaces) {
        SCOPED_TRACE(place ? place : "no focus");
        clear();
        focusOn(place);
        typeText("1800FLOWERS");
        // F, L, O, W, E, R, S stand on the keys 3, 5, 6, 9, 3, 7, 7, so the digits are
        // 18003569377, formatted as they would be if typed directly.
        EXPECT_EQ(numberField()->text(), "1 (800) 356-9377");
    }
}

TEST_F(Keyboard, OtherCharactersPressNoKey) {
    // Other scripts' letters, even those whose upper case is an ASCII letter, and Ctrl+letter.
    typeText(QString::fromUtf16(u"\u00e4\u0131\u017f\u00df!"));
    key(Qt::Key_B, "\x02", Qt::ControlModifier);
    EXPECT_EQ(numberField()->text(), "");
    EXPECT_TRUE(fake.linesStartingWith("sound: ").empty());
}

TEST_F(Keyboard, HeldKeysEnterOneCharacterButBackspaceRepeats) {
    fake.regionCode = u"DE";
    key(Qt::Key_5, "5", {}, 4);
    key(Qt::Key_J, "j", {}, 4);
    key(Qt::Key_Plus, "+", {}, 4);
    key(Qt::Key_Asterisk, "*", {}, 4);
    // Each key was pressed five times counting the repeats, yet entered one character; the second
    // 5 is the letter J.
    EXPECT_EQ(numberField()->text(), "55+*");

    typeText("1234");
    key(Qt::Key_Backspace, "\b", {}, 2);  // the press and two repeats
    // Three presses take 4, 3 and 2 off "55+*1234".
    EXPECT_EQ(numberField()->text(), "55+*1");
    key(Qt::Key_Backspace, "\b", {}, 20);  // stops at the empty field
    EXPECT_EQ(numberField()->text(), "");
    EXPECT_FALSE(button("deleteButton")->isEnabled());
}

TEST_F(Keyboard, MenuShortcutsWorkWhereverTheFocusIs) {
    for (const char* place : kFocusPlaces) {
        SCOPED_TRACE(place ? place : "no focus");
        clear();
        // Text set from code does not update the delete key, which has to be enabled for the
        // Delete shortcut, hence the call that follows.
        numberField()->setText("(555) 123-4567");
        delegate.handleDeleteButton();
        focusOn(place);
        // Selects the "123" in the middle. Copying must still take the whole number, and Delete
        // must remove the last character and not the selection.
        numberField()->setSelection(6, 3);  // a selection of the field's own does not count

        key(Qt::Key_C, "\x03", Qt::ControlModifier);
        EXPECT_EQ(fake.linesStartingWith("clipboard: "),
                  (fake::Journal{"clipboard: (555) 123-4567"}));

        key(Qt::Key_Delete, "\x7f");
        EXPECT_EQ(numberField()->text(), "(555) 123-456");

        key(Qt::Key_Escape, "\x1b");
        EXPECT_EQ(numberField()->text(), "");

        fake.clipboardItems = std::vector<Text>{u"555 0100"};
        key(Qt::Key_V, "\x16", Qt::ControlModifier);
        EXPECT_EQ(numberField()->text(), "555 0100");
    }
}

TEST_F(Keyboard, HoldingTheZeroKeyEntersPlusAndAShortPressZero) {
    QAbstractButton* zero = button("zero");
    QTest::mouseClick(zero, Qt::LeftButton);
    EXPECT_EQ(numberField()->text(), "0");

    // Removes the 0 and its journal lines, so that the single tone expected below belongs to the
    // "+".
    clear();
    QElapsedTimer held;
    held.start();
    QTest::mousePress(zero, Qt::LeftButton);
    QTest::qWait(KeyboardKeys::kLongPressMilliseconds / 2);
    // A busy machine may oversleep the half period, so the check is made only if the long press
    // cannot have been due yet.
    if (held.elapsed() < KeyboardKeys::kLongPressMilliseconds) {
        EXPECT_EQ(numberField()->text(), "");  // nothing yet while it is held
    }
    // The "+" has to appear with the button still down; the release comes only afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return numberField()->text() == "+"; }, 5000));
    EXPECT_EQ(picture(), "0down.png");
    EXPECT_EQ(fake.linesStartingWith("sound: "), (fake::Journal{"sound: :/sounds/0.wav"}));
    QTest::mouseMove(zero, QPoint(10, 10));
    QTest::mouseRelease(zero, Qt::LeftButton);
    EXPECT_EQ(numberField()->text(), "+");  // the release adds no 0

    // A short press right after is a 0 again.
    QTest::mouseClick(zero, Qt::LeftButton);
    EXPECT_EQ(numberField()->text(), "+0");
}

TEST_F(Keyboard, HoldingAnotherKeyIsAClick) {
    QAbstractButton* five = button("five");
    QTest::mousePress(five, Qt::LeftButton);
    // Well past the long-press time. The key has no second character, so one 5 is expected and no
    // repeats.
    QTest::qWait(KeyboardKeys::kLongPressMilliseconds + 200);
    QTest::mouseRelease(five, Qt::LeftButton);
    EXPECT_EQ(numberField()->text(), "5");
}

TEST_F(Keyboard, TabAndShiftTabGoThroughTheKeysInReadingOrder) {
    typeText("5");  // so the delete key is enabled
    const QStringList readingOrder{"deleteButton", "one",  "two",   "three",     "four",
                                   "five",         "six",  "seven", "eight",     "nine",
                                   "star",         "zero", "pound", "callbutton"};
    QStringList visited;
    // Starting at the number field, 14 steps visit the 14 controls and end on the call key, so the
    // next one wraps round.
    for (int i = 0; i < readingOrder.size(); ++i) {
        tab(1);
        visited << focused();
    }
    EXPECT_EQ(visited, readingOrder);
    tab(1);
    EXPECT_EQ(focused(), "deleteButton");  // round again, past the number field

    QStringList back;
    for (int i = 0; i < readingOrder.size(); ++i) {
        tab(1, true);
        // Going backwards from the delete key, the call key comes first. Prepending turns the
        // visits round, so the list can be compared with the same reading order.
        back.prepend(focused());
    }
    EXPECT_EQ(back, readingOrder);

    // With an empty field the disabled delete key is passed over.
    clear();
    focusOn("numText");
    tab(1);
    EXPECT_EQ(focused(), "one");
}

TEST_F(Keyboard, SpaceOrEnterPressesTheFocusedKeyAndOnTheCallKeyCalls) {
    // No number patterns apply for this region, so three presses read plainly as "888".
    fake.regionCode = u"DE";
    focusOn("eight");
    key(Qt::Key_Space, " ");
    key(Qt::Key_Return, "\r");
    key(Qt::Key_Enter, "\r", Qt::KeypadModifier);
    EXPECT_EQ(numberField()->text(), "888");
    EXPECT_EQ(picture(), "8down.png");
    EXPECT_TRUE(fake.linesStartingWith("open: ").empty());  // Return went to the key, no call

    focusOn("callbutton");
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(fake.linesStartingWith("open: "), (fake::Journal{"open: tel:888"}));
}

TEST_F(Keyboard, TheFocusedKeyShowsARing) {
    for (const char* name : {"five", "deleteButton", "callbutton"}) {
        SCOPED_TRACE(name);
        // Puts something in the field, because an empty one disables the delete key and it could
        // not take the focus.
        typeText("5");
        QWidget* control = button(name);
        focusOn("numText");
        EXPECT_EQ(pixelsOfColour(control, kFocusRing), 0);
        focusOn(name);
        ASSERT_TRUE(control->hasFocus());
        // At least a ring 2 px wide around the key's smaller side.
        const int side = std::min(control->width(), control->height());
        // For a key 60 px on its smaller side the bound is 2 x 2 x 60 = 240 pixels, the area of
        // two such sides. A full square ring would have nearly twice that, which leaves room for
        // rounded, blended corners.
        EXPECT_GT(pixelsOfColour(control, kFocusRing), 2 * 2 * side) << name;
    }
}

TEST_F(Keyboard, TheAccessibilityTreeNamesEveryControlAndLeavesOutDecoration) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window());
    EXPECT_EQ(root->text(QAccessible::Name), "Vantopad");
    EXPECT_EQ(root->role(), QAccessible::Window);

    const std::vector<Described> tree = accessibleTree(window());
    QStringList buttons;
    for (const Described& node : tree) {
        // Separators are the one kind of node allowed to have no name.
        if (node.role != QAccessible::Separator) {
            EXPECT_FALSE(node.name.isEmpty()) << node.object->objectName().toStdString();
        }
        EXPECT_NE(node.role, QAccessible::NoRole) << node.name.toStdString();
        for (const char* left :
             {"captureField", "backgroundImageView", "backImageView", "visualEffectView"}) {
            EXPECT_NE(node.object->objectName(), left);
        }
        EXPECT_NE(node.role, QAccessible::Graphic) << node.name.toStdString();
        if (node.role == QAccessible::Button) buttons << node.name;
    }
    // The order is that of the tree walk. Signs are given as words, and keys with letters include
    // them in the name.
    EXPECT_EQ(buttons,
              (QStringList{"1", "2 ABC", "3 DEF", "4 GHI", "5 JKL", "6 MNO", "7 PQRS", "8 TUV",
                           "9 WXYZ", "Star", "0 plus", "Pound", "Delete", "Call"}));
    // Found by its object and not by its name, since the name is one of the things being checked.
    const auto field = std::find_if(tree.begin(), tree.end(), [this](const Described& node) {
        return node.object == numberField();
    });
    ASSERT_NE(field, tree.end());
    EXPECT_EQ(field->name, "Number");
    EXPECT_EQ(field->role, QAccessible::EditableText);
}

// The counterpart of Keyboard for the panel: its description is bound to the TodayViewController,
// and the panel is shown and active before a test moves the focus or sends a key.
class PanelKeyboard : public testing::Test {
protected:
    PanelKeyboard() {
        initResources();
        description.load(InterfaceLoader::VPDialer);
        description.bind(controller.outlets(), controller.actions());
        panel()->show();
        QApplication::setActiveWindow(panel());
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel()));
    }
    QWidget* panel() { return description.rootWidget(); }

    fake::FakePlatform fake;
    InterfaceLoader description;
    TodayViewController controller{fake.platform()};
};

TEST_F(PanelKeyboard, ThePanelIsNamedAndItsFocusedControlsShowTheSameRingAsTheKeypad) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(panel());
    EXPECT_EQ(root->text(QAccessible::Name), "VPDialer");
    for (const char* name :
         {"numTextField", "callButton", "redialButton", "clearButton", "openAppButton"}) {
        SCOPED_TRACE(name);
        auto* control = panel()->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        // Focus on the panel itself takes it off the controls, so the ring's colour must be absent
        // before the control is focused. Otherwise a control drawn in that colour would pass.
        panel()->setFocus();
        EXPECT_EQ(pixelsOfColour(control, kFocusRing), 0);
        control->setFocus(Qt::TabFocusReason);
        const int side = std::min(control->width(), control->height());
        EXPECT_GT(pixelsOfColour(control, kFocusRing), 2 * 2 * side);
    }
}

TEST_F(PanelKeyboard, EnterOnAFocusedButtonPressesIt) {
    auto* field = panel()->findChild<QLineEdit*>("numTextField");
    field->setText("555");
    panel()->findChild<QWidget*>("clearButton")->setFocus(Qt::TabFocusReason);
    // Sent to the panel's window and not to the button, so the focus decides who receives it. The
    // clear button has the focus, and the emptied field shows that Enter pressed it.
    qt_handleKeyEvent(panel()->windowHandle(), QEvent::KeyPress, Qt::Key_Return, {}, "\r");
    qt_handleKeyEvent(panel()->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, {}, "\r");
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace vp
