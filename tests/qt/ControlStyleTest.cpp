// The controls of both descriptions take their look from ControlStyle, drawn by code: every
// window state looks exactly as it did with the style sheets the descriptions once carried, which
// are kept here as the reference. Each state is rendered twice, from fresh windows: once as
// loaded, once with the looks taken away and the old style sheets set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "platform/qt/ui/InterfaceLoader.h"
#include "tests/qt/support/BoundProgram.h"

namespace vp {
namespace {

using Sheets = std::map<QString, QString>;  // widget name: its old style sheet

// The sheet on the window also styles the keys inside it, through their #name selectors. The call
// key's margin and border add up to 3px with and without focus, so its green face stays in place
// when the ring appears. The ring's outer radius is the face's 36px plus its own 3px, which makes
// 39px.
const Sheets kVantopadSheets{
    {"window",
     "QMenuBar { background: #2c2c30; color: #f2f2f7; } QMenuBar::item { background: "
     "transparent; } QMenuBar::item:selected { background: #48484e; } #one, #two, #three, #four, "
     "#five, #six, #seven, #eight, #nine, #star, #zero, #pound { background: transparent; border: "
     "none; } #one:focus, #two:focus, #three:focus, #four:focus, #five:focus, #six:focus, "
     "#seven:focus, #eight:focus, #nine:focus, #star:focus, #zero:focus, #pound:focus { margin: "
     "3px; border: 3px solid #409cff; border-radius: 43px; outline: none; }"},
    {"numText",
     "QLineEdit { background: transparent; color: white; font-size: 24px; "
     "selection-background-color: #0a84ff; }"},
    {"deleteButton",
     "QPushButton { background: transparent; border: none; } QPushButton:focus { border: 3px "
     "solid #409cff; border-radius: 8px; outline: none; }"},
    {"callbutton",
     "QPushButton { background: #30c158; color: white; margin: 3px; border: none; "
     "border-radius: 36px; font-size: 18px; font-weight: 600; } QPushButton:pressed { "
     "background: #23964a; } QPushButton:focus { margin: 0px; border: 3px solid #409cff; "
     "border-radius: 39px; outline: none; }"},
};

// Shared by three keys of the panel. Focus swaps the 3px margin for a 3px border, and the radius
// grows from 6px to 9px to match.
const char* const kPanelKeySheet =
    "QPushButton { background: rgba(255, 255, 255, 40); color: white; margin: 3px; border: none; "
    "border-radius: 6px; font-size: 13px; } QPushButton:pressed { background: rgba(255, 255, "
    "255, 80); } QPushButton:focus { margin: 0px; border: 3px solid #409cff; border-radius: 9px; "
    "outline: none; }";

// The field has a transparent 3px border when it is not focused, so focus changes a colour and
// does not shift the text. The panel's selector names the widget, which keeps its background from
// spreading to the children.
const Sheets kVPDialerSheets{
    {"panel", "QWidget#panel { background: #1c1c1e; }"},
    {"numTextField",
     "QLineEdit { background: rgba(255, 255, 255, 24); color: white; border: 3px solid "
     "transparent; border-radius: 8px; font-size: 22px; padding: 0 10px; "
     "selection-background-color: #0a84ff; } QLineEdit:focus { border-color: #409cff; }"},
    {"callButton",
     "QPushButton { background: #30c158; color: white; margin: 3px; border: none; "
     "border-radius: 6px; font-size: 13px; font-weight: 600; } QPushButton:pressed { background: "
     "#23964a; } QPushButton:focus { margin: 0px; border: 3px solid #409cff; border-radius: 9px; "
     "outline: none; }"},
    {"redialButton", kPanelKeySheet},
    {"clearButton", kPanelKeySheet},
    {"openAppButton", kPanelKeySheet},
};

// One of the two programs' windows, loaded from its description with its controller bound;
// with old sheets, its looks taken away and those sheets set instead. Shown and active.
class Shown : public BoundProgram {
public:
    Shown(InterfaceLoader::Description description, const Sheets* oldSheets)
        : BoundProgram(description) {
        if (oldSheets) {
            QList<QWidget*> widgets = root()->findChildren<QWidget*>();
            // findChildren returns descendants and not the widget it is called on, so the root is
            // added by hand.
            widgets << root();
            // Setting an invalid QVariant removes a dynamic property, so the widget no longer has
            // a look when its old sheet is set.
            for (QWidget* widget : widgets) widget->setProperty("look", QVariant());
            for (const auto& [name, sheet] : *oldSheets) {
                // findChild does not return the root either, hence the separate test of its name.
                QWidget* widget =
                    root()->objectName() == name ? root() : root()->findChild<QWidget*>(name);
                // A name that is not in the description fails the test, but the remaining sheets
                // are still set.
                EXPECT_NE(widget, nullptr) << name.toStdString();
                if (widget) widget->setStyleSheet(sheet);
            }
        }
        // Comes last so that the window first appears with its final look. It has to be active
        // before a state is set, as focus() checks hasFocus().
        showActive();
    }
};

// A way to bring a fresh window into one state. The function runs twice, once for each rendering,
// so it must do the same both times and keep nothing between them.
struct State {
    const char* name;
    std::function<void(const Shown&)> set;
};

void focus(const Shown& shown, const char* name) {
    QWidget* widget = shown.find(name);
    ASSERT_NE(widget, nullptr) << name;
    widget->setFocus(Qt::TabFocusReason);
    // Without this check a widget that refused the focus would look unfocused in both pictures,
    // and the comparison would pass without testing the ring.
    ASSERT_TRUE(widget->hasFocus()) << name;
}

void press(const Shown& shown, const char* name) {
    auto* button = shown.find<QAbstractButton>(name);
    ASSERT_NE(button, nullptr) << name;
    // Gives the button its pressed look without a mouse event. setDown emits neither pressed nor
    // clicked, so the key's action is not triggered.
    button->setDown(true);
}

void type(const Shown& shown, const char* field, const char* text) {
    auto* edit = shown.find<QLineEdit>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->setText(text);
}

// The comparison has no tolerance: a single pixel of another colour fails the state. A new window
// for each picture keeps one state's focus, text or pressed key out of the next.
void expectTheOldLook(InterfaceLoader::Description description, const Sheets& oldSheets,
                      const std::vector<State>& states) {
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        QImage drawn, old;
        {
            // The inner blocks destroy the first window before the second is made, so the two
            // never compete for activation and focus.
            Shown shown(description, nullptr);
            state.set(shown);
            drawn = shown.root()->grab().toImage();
        }
        {
            Shown shown(description, &oldSheets);
            state.set(shown);
            old = shown.root()->grab().toImage();
        }
        // Stops here when the sizes differ, as the loops below use the size of the first picture
        // to read both.
        ASSERT_EQ(drawn.size(), old.size());
        // Differences are counted and checked once, so a failure gives one number and not a
        // message for each pixel.
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != old.pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(ControlStyle, EveryStateOfTheKeypadLooksAsWithTheOldStyleSheets) {
    std::vector<State> states{
        {"at start", [](const Shown&) {}},
        {"with a number", [](const Shown& s) { type(s, "numText", "(555) 123-4567"); }},
        {"number selected",
         [](const Shown& s) {
             type(s, "numText", "(555) 123-4567");
             focus(s, "numText");
             // Selecting comes after the text is set, because setText clears the selection.
             s.find<QLineEdit>("numText")->selectAll();
         }},
        {"call key pressed", [](const Shown& s) { press(s, "callbutton"); }},
        {"call key pressed and focused",
         [](const Shown& s) {
             focus(s, "callbutton");
             press(s, "callbutton");
         }},
        {"a key pressed", [](const Shown& s) { press(s, "five"); }},
        {"menu item under the pointer",
         [](const Shown& s) {
             auto* bar = s.find<QMenuBar>("menubar");
             ASSERT_NE(bar, nullptr);
             // A real pointer move is needed for the highlight, as there is no setter for it like
             // setDown. It aims at the middle of the second menu, so the bar must have at least
             // two.
             QTest::mouseMove(bar, bar->actionGeometry(bar->actions().at(1)).center());
         }},
    };
    for (const char* name : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                             "star", "zero", "pound", "callbutton"}) {
        // The name is captured by value because the loop variable is gone by the time the state
        // runs; the literal it points to lasts.
        states.push_back({name, [name](const Shown& s) { focus(s, name); }});
    }
    states.push_back({"deleteButton", [](const Shown& s) {
                          type(s, "numText", "5");
                          // A disabled widget does not take the focus, so the key is enabled here
                          // and does not depend on what the controller does with the typed text.
                          s.find("deleteButton")->setEnabled(true);
                          focus(s, "deleteButton");
                      }});
    expectTheOldLook(InterfaceLoader::Vantopad, kVantopadSheets, states);
}

TEST(ControlStyle, EveryStateOfThePanelLooksAsWithTheOldStyleSheets) {
    std::vector<State> states{
        {"at start", [](const Shown&) {}},
        {"field focused with a number",
         [](const Shown& s) {
             focus(s, "numTextField");
             type(s, "numTextField", "555 0100");
         }},
        {"number selected",
         [](const Shown& s) {
             focus(s, "numTextField");
             type(s, "numTextField", "555 0100");
             s.find<QLineEdit>("numTextField")->selectAll();
         }},
        {"call pressed", [](const Shown& s) { press(s, "callButton"); }},
        {"clear pressed", [](const Shown& s) { press(s, "clearButton"); }},
    };
    // Each key is rendered focused, then focused and pressed. In the second state two rules of its
    // old sheet apply together: the background from :pressed, and the margin and border from
    // :focus.
    for (const char* name : {"callButton", "redialButton", "clearButton", "openAppButton"}) {
        states.push_back({name, [name](const Shown& s) { focus(s, name); }});
        states.push_back({name, [name](const Shown& s) {
                              focus(s, name);
                              press(s, name);
                          }});
    }
    expectTheOldLook(InterfaceLoader::VPDialer, kVPDialerSheets, states);
}

TEST(ControlStyle, TheMenuBarsExtensionArrowsAreTheDesktopStylesOwn) {
    Shown shown(InterfaceLoader::Vantopad, nullptr);
    // The application's style has to be a proxy, because baseStyle() is the way to the desktop's
    // own style that the arrows are compared with.
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    for (const auto arrows :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style->standardIcon(arrows);
        // The null checks come before the comparison because two empty images are equal, and
        // missing arrows would pass it.
        EXPECT_FALSE(icon.isNull());
        const QImage drawn = icon.pixmap(16, 16).toImage();
        EXPECT_FALSE(drawn.isNull());
        // Compared as images of the same size, since QIcon has no comparison of its own.
        EXPECT_TRUE(drawn == style->baseStyle()->standardIcon(arrows).pixmap(16, 16).toImage());
    }
}

}  // namespace
}  // namespace vp
