// The twelve keypad keys take their look from ControlStyle: each looks, with and without the
// keyboard focus, exactly as with the style sheet of its own it once had.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "app/AppDelegate.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "resources/Resources.h"
#include "tests/fake/FakePlatform.h"

namespace vp {
namespace {

// The focused look takes 6 pixels on each side of the key, 3 of margin and 3 of border, so a
// shared style that differs in either shows up in the image.
const char* const kOwnSheet =
    "QPushButton { background: transparent; border: none; } QPushButton:focus { margin: 3px; "
    "border: 3px solid #409cff; border-radius: 43px; outline: none; }";

TEST(KeypadKeysLook, EveryKeyLooksAsWithItsOwnStyleSheet) {
    initResources();
    fake::FakePlatform fake;
    InterfaceLoader description;
    AppDelegate delegate{fake.platform()};
    description.load(InterfaceLoader::Vantopad);
    description.bind(delegate.outlets(), delegate.actions());
    delegate.awakeFromNib();
    QWidget* window = description.rootWidget();
    window->show();
    QApplication::setActiveWindow(window);
    // A widget has the keyboard focus only while its window is active, so without this wait the
    // hasFocus check below could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    for (const char* name : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                             "star", "zero", "pound"}) {
        SCOPED_TRACE(name);
        auto* key = window->findChild<QAbstractButton*>(name);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->styleSheet().isEmpty());
        // Unfocused comes first because nothing takes the focus away again: while "two" is
        // compared unfocused, the focus still sits on "one".
        for (const bool focused : {false, true}) {
            if (focused) {
                key->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(key->hasFocus());
            }
            const QImage shared = window->grab().toImage();
            key->setStyleSheet(kOwnSheet);
            const QImage own = window->grab().toImage();
            // Back to the shared look before the next pass, which would otherwise compare the
            // key's own sheet with itself.
            key->setStyleSheet(QString());
            EXPECT_TRUE(shared == own) << (focused ? "focused" : "unfocused");
        }
    }
}

}  // namespace
}  // namespace vp
