#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

#include "app/AppDelegate.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "resources/Resources.h"
#include "tests/fake/FakePlatform.h"
#include "widget/TodayViewController.h"

namespace vp {

// One of the two programs' windows, loaded from its description, its controller bound to a fake
// platform as the program binds it; shown when asked.
class BoundProgram {
public:
    explicit BoundProgram(InterfaceLoader::Description description) {
        initResources();
        loader_.load(description);
        if (description == InterfaceLoader::VPDialer) {
            panel_ = std::make_unique<TodayViewController>(fake_.platform());
            loader_.bind(panel_->outlets(), panel_->actions());
        } else {
            keypad_ = std::make_unique<AppDelegate>(fake_.platform());
            loader_.bind(keypad_->outlets(), keypad_->actions());
            keypad_->awakeFromNib();
        }
    }

    QWidget* root() const { return loader_.rootWidget(); }
    template <typename Widget = QWidget>
    Widget* find(const char* name) const {
        return root()->findChild<Widget*>(name);
    }

    // Shows the window and waits until it is the active one.
    void showActive() const {
        root()->show();
        QApplication::setActiveWindow(root());
        EXPECT_TRUE(QTest::qWaitForWindowActive(root()));
    }

private:
    fake::FakePlatform fake_;
    InterfaceLoader loader_;
    std::unique_ptr<AppDelegate> keypad_;
    std::unique_ptr<TodayViewController> panel_;
};

}  // namespace vp
