// Under the pseudo-translation, which makes every text at least 40 % longer, no text of the
// window, the panel, their menus or an alert is cut off. Each view is also photographed into
// the build's screenshots folder, to be looked at beside the English one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest/QTest>

#include "platform/qt/base/QtTranslations.h"
#include "platform/qt/ui/FittingField.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/LabelFit.h"
#include "platform/qt/ui/QtAlerts.h"
#include "resources/Resources.h"

namespace vp {
namespace {

// The styled keys draw their labels inside this margin.
constexpr int kLabelMargin = 3;

void photograph(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(VP_SCREENSHOT_DIR));
    widget->grab().save(QStringLiteral(VP_SCREENSHOT_DIR "/pseudo-%1.png").arg(name));
}

// Every text of the view that is shown whole, or the faults found.
QStringList cutOffTextsOf(QWidget* root) {
    QStringList faults;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        if (button->property("look").toString().isEmpty()) {
            if (button->sizeHint().width() > button->width()) faults << button->text();
            continue;
        }
        const QRect label =
            button->rect().adjusted(kLabelMargin, kLabelMargin, -kLabelMargin, -kLabelMargin);
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!LabelFit::of(button->font(), button->text(), label, flags).fits) {
            faults << button->text();
        }
    }
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        // Not the window's capture field, a point that takes what the keyboard types.
        if (!field->isVisible() || field->width() < kLabelMargin * 4) continue;
        const QString shown = field->text().isEmpty() ? field->placeholderText() : field->text();
        if (shown.isEmpty()) continue;
        // QLineEdit's frame and inner margins, as the fields' own fitting counts them.
        if (field->fontMetrics().horizontalAdvance(shown) > field->contentsRect().width() - 8) {
            faults << shown;
        }
    }
    for (QMenuBar* bar : root->findChildren<QMenuBar*>()) {
        for (QToolButton* more : bar->findChildren<QToolButton*>()) {
            if (more->isVisible()) faults << QStringLiteral("the menu bar's overflow button");
        }
        for (QAction* action : bar->actions()) {
            if (!bar->rect().contains(bar->actionGeometry(action))) faults << action->text();
        }
    }
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        const int widest = menu->screen()->availableGeometry().width();
        if (menu->sizeHint().width() > widest) faults << menu->title();
    }
    return faults;
}

class PseudoTranslation : public testing::Test {
protected:
    // In each test rather than once for the suite: a failure there would count as a skip.
    void SetUp() override {
        static const QString installed = [] {
            qputenv("XDG_DATA_DIRS", VP_PSEUDO_DATA_DIR);
            initResources();
            return QtTranslations::installForUserLanguages();
        }();
        ASSERT_EQ(installed, QStringLiteral("qps"))
            << "the pseudo-translation was not found in " VP_PSEUDO_DATA_DIR;
    }
};

TEST_F(PseudoTranslation, ShowsTheWindowsAndTheirMenusWhole) {
    for (const auto& [description, name] :
         {std::pair{InterfaceLoader::Vantopad, QStringLiteral("vantopad")},
          std::pair{InterfaceLoader::VPDialer, QStringLiteral("vpdialer")}}) {
        InterfaceLoader loader;
        loader.load(description);
        QWidget* root = loader.rootWidget();
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
        EXPECT_EQ(cutOffTextsOf(root), QStringList()) << qPrintable(name);
        // The fields' longest text: a full number.
        for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
            if (field->isVisible()) field->setText(QStringLiteral("+1 (555) 123-4567"));
        }
        EXPECT_EQ(cutOffTextsOf(root), QStringList()) << qPrintable(name) << " with a number";
        photograph(root, name);
        for (QMenu* menu : root->findChildren<QMenu*>()) {
            menu->popup(root->mapToGlobal(QPoint()));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            photograph(menu, name + u'-' + menu->objectName());
            menu->hide();
        }
    }
}

TEST_F(PseudoTranslation, ShowsTheLongestAlertWhole) {
    InterfaceLoader loader;
    loader.load(InterfaceLoader::Vantopad);
    loader.rootWidget()->show();
    QtAlerts alerts([&loader](Window*) { return loader.rootWidget(); });
    const QString note = QCoreApplication::translate(
        "AppDelegate",
        "Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your "
        "phone app places the call. Redial brings back the last number, here and in VPDialer, the "
        "dialer in your system tray.");
    ASSERT_TRUE(note.startsWith(u'['));
    alerts.beginSheet(nullptr, note.toStdU16String(),
                      {QCoreApplication::translate("AppDelegate", "Download").toStdU16String(),
                       QCoreApplication::translate("AppDelegate", "OK").toStdU16String()},
                      [](int) {});
    QWidget* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&sheet] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->findChild<QPushButton*>()) sheet = top;
        }
        return sheet != nullptr && sheet->isVisible();
    }));
    EXPECT_EQ(cutOffTextsOf(sheet), QStringList());
    EXPECT_TRUE(sheet->screen()->availableGeometry().contains(sheet->frameGeometry()));
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->text() == note) {
            EXPECT_TRUE(label->wordWrap());
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
    }
    photograph(sheet, QStringLiteral("alert"));
    sheet->close();
}

}  // namespace
}  // namespace vp
