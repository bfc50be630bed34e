// The painted background panel of Vantopad's keypad, in the real window under the offscreen
// display: it looks exactly as the style-sheet panel it replaced, at every size it is given, and a
// key press repaints the panel alone, not the view and the window below it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QWidget>

#include <string>

#include "app/AppDelegate.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/QtView.h"
#include "resources/Resources.h"
#include "tests/fake/FakePlatform.h"

namespace vp {
namespace {

const char* const kDarkSheet =
    "#referencePanel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(44, 44, "
    "48, 245), stop:1 rgba(18, 18, 20, 245)); }";
const char* const kLightSheet = "#referencePanel { background: rgba(236, 236, 240, 245); }";

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class VisualEffectPanel : public testing::Test {
protected:
    VisualEffectPanel() {
        initResources();
        description.load(InterfaceLoader::Vantopad);
        description.bind(delegate.outlets(), delegate.actions());
        delegate.awakeFromNib();
        window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    QWidget* window() { return description.rootWidget(); }
    QWidget* view() { return window()->findChild<QWidget*>("backgroundView"); }
    QWidget* panel() { return window()->findChild<QWidget*>("visualEffectView"); }

    // The window as the style-sheet panel painted it, in the same place, at the very bottom.
    QImage withStyleSheetPanel(const char* sheet) {
        QWidget reference(view());
        reference.setObjectName("referencePanel");
        reference.setAttribute(Qt::WA_StyledBackground);
        reference.setStyleSheet(sheet);
        reference.setGeometry(panel()->geometry());
        reference.lower();
        reference.show();
        panel()->hide();
        const QImage image = window()->grab().toImage();
        panel()->show();
        return image;
    }

    fake::FakePlatform fake;
    InterfaceLoader description;
    AppDelegate delegate{fake.platform()};
};

TEST_F(VisualEffectPanel, LooksAsTheStyleSheetPanelDid) {
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->geometry(), view()->rect());
    const QImage reference = withStyleSheetPanel(kDarkSheet);
    EXPECT_TRUE(window()->grab().toImage() == reference);
}

TEST_F(VisualEffectPanel, FollowsItsViewAndTheLightMaterialMatchesToo) {
    // A panel of the light material over a view of another size, with the number field on it.
    QWidget* field = window()->findChild<QLineEdit*>("numText");
    ASSERT_NE(field, nullptr);
    for (const QSize size : {QSize(180, 120), QSize(300, 500)}) {
        SCOPED_TRACE(size.width());
        QMainWindow other;
        auto* ground = new QWidget;
        other.setCentralWidget(ground);
        other.setStyleSheet(window()->styleSheet());
        other.resize(size);
        QtView host(ground, {});
        VisualEffect effect;
        effect.material = 0;
        host.addVisualEffectView(effect, &host);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        auto* light = other.findChild<QWidget*>("visualEffectView");
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->geometry(), ground->rect());
        const QImage painted = other.grab().toImage();

        QWidget reference(ground);
        reference.setObjectName("referencePanel");
        reference.setAttribute(Qt::WA_StyledBackground);
        reference.setStyleSheet(kLightSheet);
        reference.setGeometry(ground->rect());
        reference.show();
        light->hide();
        EXPECT_TRUE(other.grab().toImage() == painted);
    }
}

TEST_F(VisualEffectPanel, AKeyPressRepaintsNeitherTheViewNorTheWindowBelowIt) {
    PaintCounter viewPaints, windowPaints, panelPaints;
    view()->installEventFilter(&viewPaints);
    window()->installEventFilter(&windowPaints);
    panel()->installEventFilter(&panelPaints);
    auto* field = window()->findChild<QLineEdit*>("numText");
    ASSERT_NE(field, nullptr);
    field->setText("5");
    field->repaint();
    EXPECT_GE(panelPaints.paints, 1);
    EXPECT_EQ(viewPaints.paints, 0);
    EXPECT_EQ(windowPaints.paints, 0);
}

}  // namespace
}  // namespace vp
