// Both programs on a screen too small for them: a 1920×1080 screen at QT_SCALE_FACTOR=2, which
// holds 960×540 logical pixels, less than the keypad's natural height. The window is drawn
// smaller as a whole, within the screen, and keeps its proportions when resized.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/AppDelegate.h"
#include "platform/qt/desktop/PanelHost.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/ScaledContent.h"
#include "resources/Resources.h"
#include "tests/fake/FakePlatform.h"
#include "widget/TodayViewController.h"

namespace vp {
namespace {

constexpr int kNaturalKey = 92;  // a keypad key's side at the natural size

const char* const kKeys[] = {"one",   "two",   "three", "four", "five", "six",
                             "seven", "eight", "nine",  "star", "zero", "pound"};

class ScaledWindow : public testing::Test {
protected:
    ScaledWindow() {
        initResources();
        loader.load(InterfaceLoader::Vantopad);
        loader.bind(keypad.outlets(), keypad.actions());
        keypad.awakeFromNib();
        window()->show();
        QApplication::setActiveWindow(window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    }
    QWidget* window() const { return loader.rootWidget(); }
    QAbstractButton* key(const char* name) const {
        return window()->findChild<QAbstractButton*>(name);
    }
    qreal scale() const { return ScaledContent::scaleOf(key("one")); }
    // A key's rectangle in the screen's logical pixels.
    QRect onScreen(const QWidget* widget) const {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }

    fake::FakePlatform fake;
    InterfaceLoader loader;
    AppDelegate keypad{fake.platform()};
};

TEST_F(ScaledWindow, FitsTheScreenWithEveryKeyOnIt) {
    const QRect available = window()->screen()->availableGeometry();
    ASSERT_LT(available.height(), 572) << "the screen holds the natural window";
    EXPECT_TRUE(available.contains(window()->frameGeometry()))
        << window()->frameGeometry().height() << " > " << available.height();
    EXPECT_LT(scale(), 1);
    EXPECT_GE(scale(), ScaledContent::kSmallestScale);
    for (const char* name : {"one", "pound", "callbutton", "deleteButton"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(available.contains(onScreen(key(name))));
    }
    // Each key in proportion, the keys still side by side.
    for (const char* name : kKeys) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(key(name)->width(), kNaturalKey * scale(), 1);
        EXPECT_NEAR(key(name)->height(), kNaturalKey * scale(), 1);
    }
    EXPECT_EQ(key("one")->geometry().right() + 1, key("two")->geometry().left());
    EXPECT_EQ(key("one")->geometry().bottom() + 1, key("four")->geometry().top());
    // The number field's text at the same scale.
    auto* field = window()->findChild<QLineEdit*>("numText");
    EXPECT_NEAR(field->font().pixelSize(), 24 * scale(), 1);
}

TEST_F(ScaledWindow, ResizedKeepsTheKeypadsProportionsAndStaysCentred) {
    // As the user might drag it: wide and low, then narrow and high.
    for (const QSize size : {QSize(400, 300), QSize(200, 500)}) {
        SCOPED_TRACE(size.width());
        window()->resize(size);
        QApplication::processEvents();
        for (const char* name : kKeys) {
            EXPECT_NEAR(key(name)->width(), key(name)->height(), 1) << name;
        }
        QWidget* content = key("one")->parentWidget();
        const int left = key("one")->geometry().left();
        const int right = content->width() - 1 - key("three")->geometry().right();
        EXPECT_NEAR(left, right, 2);
        EXPECT_TRUE(content->rect().contains(key("callbutton")->geometry()));
    }
    const QSize smallest = window()->minimumSize();
    window()->resize(1, 1);
    EXPECT_EQ(window()->size(), smallest);
    EXPECT_NEAR(scale(), ScaledContent::kSmallestScale, 0.01);
}

struct PanelCase {
    QSize preferred;
    QRect available;
    QSize expected;
};

TEST(ScaledPanel, IsNeverLargerThanTheScreen) {
    const PanelCase cases[] = {
        {{320, 150}, {0, 0, 960, 540}, {320, 150}},  // fits: as it is
        {{320, 150}, {0, 0, 320, 150}, {320, 150}},  // just fits
        {{320, 150}, {0, 0, 240, 600}, {240, 112}},  // too narrow: the proportions kept
        {{320, 150}, {0, 0, 800, 75}, {160, 75}},    // too low
        {{320, 150}, {}, {320, 150}},                // no screen known
    };
    for (const PanelCase& row : cases) {
        const QSize size = PanelHost::panelSize(row.preferred, row.available);
        EXPECT_EQ(size, row.expected) << row.available.width() << "x" << row.available.height();
    }
}

TEST(ScaledPanel, DrawsItsControlsInProportion) {
    initResources();
    fake::FakePlatform fake;
    InterfaceLoader loader;
    TodayViewController panel{fake.platform()};
    loader.load(InterfaceLoader::VPDialer);
    loader.bind(panel.outlets(), panel.actions());
    QWidget* root = loader.rootWidget();
    auto* name = root->findChild<QLineEdit*>("nameField");
    const int naturalFont = name->fontInfo().pixelSize();
    root->setFixedSize(160, 75);
    root->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
    EXPECT_NEAR(ScaledContent::scaleOf(name), 0.5, 0.01);
    auto* call = root->findChild<QAbstractButton*>("callButton");
    EXPECT_EQ(call->geometry(), QRect(6, 40, 34, 29));
    EXPECT_NEAR(name->fontInfo().pixelSize(), naturalFont / 2.0, 1);
    auto* number = root->findChild<QLineEdit*>("numTextField");
    EXPECT_NEAR(number->font().pixelSize(), 11, 1);
}

}  // namespace
}  // namespace vp

// The small screen: Qt's offscreen platform with a screen of its own, scaled by 2.
int main(int argc, char** argv) {
    QTemporaryDir config;
    const QString file = config.path() + QStringLiteral("/screen.json");
    QFile json(file);
    if (!json.open(QIODevice::WriteOnly) ||
        json.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1920,
                   "height": 1080, "logicalDpi": 96, "dpr": 1}]})") < 0) {
        return 1;
    }
    json.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(file));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
