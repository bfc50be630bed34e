// The panel host with a stand-in controller, under the offscreen display (which has no tray, so
// each test chooses the presentation itself).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/qt/desktop/LoginStart.h"
#include "platform/qt/desktop/PanelHost.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "resources/Resources.h"
#include "tests/fake/FakePlatform.h"
#include "widget/TodayViewController.h"

namespace vp {
namespace {

// Calls each update's completion handler as often as told; a kept handler is called later.
class FakeWidget : public WidgetProviding {
public:
    // The defaults make a well-behaved controller, which calls the handler once within the update
    // and keeps nothing, so a test that leaves them alone causes no warning.
    int callsAtOnce = 1;
    bool keepHandler = false;
    int updates = 0;
    // While this is set, the completion handler is alive. A test that keeps the handler has to
    // clear this before it can expect the report of an update that ended without a call.
    std::function<void(WidgetUpdateResult)> kept;

    void widgetPerformUpdateWithCompletionHandler(
        std::function<void(WidgetUpdateResult)> completionHandler) override {
        ++updates;
        for (int call = 0; call < callsAtOnce; ++call)
            completionHandler(WidgetUpdateResult::NoData);
        // Moved last, after the calls above: a moved-from std::function may be empty, and calling
        // an empty one throws.
        if (keepHandler) kept = std::move(completionHandler);
    }
    // The size that the tests below expect the view to take on, both as a tray panel and as a
    // window.
    Size preferredContentSize() const override { return {320, 150}; }
};

// At namespace scope because a Qt message handler is a plain function pointer and can capture
// nothing. The fixture empties it before each test.
std::vector<std::string> panelWarnings;

void recordPanelWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Keeps the warnings about the panel by their opening words. Other messages are dropped while
    // this handler is installed, so a warning reworded to start differently would no longer be
    // counted.
    if (type == QtWarningMsg && message.startsWith("The panel's")) {
        panelWarnings.push_back(message.toStdString());
    }
}

class PanelHostTest : public testing::Test {
protected:
    // The field is a child of the view, which deletes it. The view is declared first, so it exists
    // by the time the field is given its parent.
    PanelHostTest() : numberField(new QLineEdit(&view)) {
        initResources();
        panelWarnings.clear();
        // The message handler belongs to the whole process, so the one before is kept here and put
        // back by the destructor.
        previousHandler_ = qInstallMessageHandler(recordPanelWarning);
    }
    ~PanelHostTest() override { qInstallMessageHandler(previousHandler_); }

    // Delivered with sendEvent, so the host has reacted by the time this returns and a test can
    // check the view on its next line. sendEvent does not take ownership, hence an event on the
    // stack.
    static void loseFocus(QWidget& window) {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivate);
    }
    // Emits the tray icon's own signal with the reason of a plain click, in place of a real click
    // on a tray.
    static void click(PanelHost& host) {
        emit host.trayIcon()->activated(QSystemTrayIcon::Trigger);
    }

    // Each test makes its host as a local variable, so the host goes before these members, which
    // it was given by pointer or reference.
    QWidget view;
    QLineEdit* numberField;
    FakeWidget controller;
    int openAppCalls = 0;
    std::function<void()> openApp = [this] { ++openAppCalls; };

private:
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(PanelHostTest, TrayPanelIsAFocusedFramelessToolWindowOnTopShownByAClick) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
    ASSERT_TRUE(host.usesTray());
    // Making the host must not show the panel or ask for an update; both wait for the first click.
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(controller.updates, 0);

    click(host);
    EXPECT_TRUE(view.isVisible());
    const Qt::WindowFlags flags = view.windowFlags();
    // Compared whole under the mask: the window types share bits (Qt::Tool holds those of Popup
    // and Dialog), so testFlag could take one type for another.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(view.size(), QSize(320, 150));
    // focusWidget() names the child that has or would get the focus, whether or not the display
    // has made the window active.
    EXPECT_EQ(view.focusWidget(), numberField);
}

TEST_F(PanelHostTest, EachShowingSendsOneUpdate) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
    host.bringForward();
    host.bringForward();  // already shown: no new showing
    // Two calls to bringForward, one showing, one update. Hiding ends that showing, so the click
    // further down starts a second one and the count becomes 2.
    EXPECT_EQ(controller.updates, 1);
    host.hidePanel();
    click(host);
    EXPECT_EQ(controller.updates, 2);
    EXPECT_TRUE(panelWarnings.empty());
}

TEST_F(PanelHostTest, TrayPanelHides) {
    struct Case {
        const char* how;
        // Takes the host, the window and the field, so that each way of hiding can act on the
        // object the user would act on. Escape goes to the field, since that is where the focus is
        // while the panel shows.
        std::function<void(PanelHost&, QWidget&, QLineEdit&)> hide;
    };
    const std::vector<Case> cases = {
        {"on a second click", [](PanelHost& host, QWidget&, QLineEdit&) { click(host); }},
        {"on Escape",
         [](PanelHost&, QWidget&, QLineEdit& field) { QTest::keyClick(&field, Qt::Key_Escape); }},
        {"when it loses focus", [](PanelHost&, QWidget& window, QLineEdit&) { loseFocus(window); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.how);
        // Each row has a host of its own, destroyed before the next is made, so nothing one host
        // remembers, such as a loss of focus, reaches the next row. The view is shared and must
        // work again under a new host.
        PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
        click(host);
        ASSERT_TRUE(view.isVisible());
        row.hide(host, view, *numberField);
        EXPECT_FALSE(view.isVisible());
    }
}

// A click on the tray icon first takes the focus from the open panel, which hides it, and then
// arrives as a click. Taken by itself, that click would open the panel again at once. It is passed
// over a single time: the next click, right after it, shows the panel.
TEST_F(PanelHostTest, TheClickThatTookTheFocusLeavesThePanelHidden) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
    click(host);
    loseFocus(view);
    click(host);
    EXPECT_FALSE(view.isVisible());
    click(host);
    EXPECT_TRUE(view.isVisible());
}

TEST_F(PanelHostTest, AnAlertInFrontKeepsThePanelShown) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
    click(host);
    QDialog alert;
    // Set before show(), because Qt does not apply a change of modality to a window already
    // visible. The panel loses the focus to this alert just as it would to another window, and has
    // to tell the two apart.
    alert.setWindowModality(Qt::ApplicationModal);
    alert.show();
    loseFocus(view);
    EXPECT_TRUE(view.isVisible());
}

// Icon search as VPDialer sets it up before its icons are installed: among the resources, after
// the desktop's theme (hicolor, as on a desktop without one of its own; offscreen has none).
// Icons are looked up again whenever these change, so they hold to the end of the test.
struct IconSearch {
    // These two are initialised before the constructor's body runs, so they hold the settings as
    // they were, for the destructor to put back. The settings belong to the whole application and
    // would otherwise reach later tests.
    const QString themeName = QIcon::themeName();
    const QStringList searchPaths = QIcon::fallbackSearchPaths();
    IconSearch() {
        QIcon::setThemeName("hicolor");
        // Appended, so that paths set before are searched first.
        QIcon::setFallbackSearchPaths(searchPaths + QStringList{":/icons"});
    }
    ~IconSearch() {
        QIcon::setFallbackSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    }
};

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    // Undoes the sRGB curve for one channel from 0 to 1, because the weighted sum below needs
    // linear light. The grey #BEBEBE is 0.745 in each channel and comes out at about 0.515.
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal colours to 21 for black and white, and the 0.05 keeps black from
    // dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of the icon's drawn pixels (half opaque or more) that, laid on the tray's colour,
// stand out from it by at least 3:1.
double shareStandingOut(const QImage& icon, const QColor& tray) {
    QImage laid(icon.size(), QImage::Format_RGB32);
    laid.fill(tray);
    // Lays half-transparent pixels over the tray's colour, so the contrast is measured on what the
    // eye would see. The temporary painter ends with this statement, before the pixels are read.
    QPainter(&laid).drawImage(0, 0, icon);
    int drawn = 0, standingOut = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // The alpha is read from the icon, since the laid image is opaque everywhere. Blank
            // ground and faint edges are left out, or they would dilute the share.
            if (icon.pixelColor(x, y).alpha() < 128) continue;
            ++drawn;
            if (contrast(laid.pixelColor(x, y), tray) >= 3.0) ++standingOut;
        }
    }
    // An icon with nothing drawn counts as 0, with no division by zero, and so fails the rows that
    // must read.
    return drawn == 0 ? 0.0 : double(standingOut) / drawn;
}

TEST_F(PanelHostTest, TheEmbeddedTrayIconReadsOnLightAndDarkTrays) {
    IconSearch iconSearch;
    const QColor light("#DCDAD5"), dark("#2E3436");  // trayer's light tint, Adwaita's dark panel
    struct Case {
        PanelHost::TrayKind kind;
        QColor tray;
        bool reads;
    };
    // The first two rows hold one and the same icon to both trays, since an embedded icon cannot
    // know the colour behind it.
    const Case cases[] = {
        {PanelHost::TrayKind::embedded, light, true},
        {PanelHost::TrayKind::embedded, dark, true},
        // The symbolic grey, as a tray that does not recolour it shows it: what the measure
        // is for.
        {PanelHost::TrayKind::statusNotifier, light, false},
    };
    for (const Case& c : cases) {
        for (const int size : {16, 22, 24, 32}) {
            SCOPED_TRACE(testing::Message()
                         << c.tray.name().toStdString() << " at " << size
                         << (c.kind == PanelHost::TrayKind::embedded ? " embedded" : " symbolic"));
            const QImage icon =
                PanelHost::trayIconFor(c.kind).pixmap(size).toImage().convertToFormat(
                    QImage::Format_ARGB32);
            // Without the engine the picture is null and its width is 0, so this stops the test
            // before the shares are measured.
            ASSERT_EQ(icon.width(), size) << "the SVG icon engine (libqt6svg6) is missing";
            const double share = shareStandingOut(icon, c.tray);
            if (c.reads) {
                // Most of it: the disc on a light tray, the rim and the handset on a dark one.
                EXPECT_GE(share, 0.35);
            } else {
                // The symbolic grey #BEBEBE has a contrast of about 1.3:1 with the light tray, far
                // below the 3:1 asked for, so hardly a pixel may count.
                EXPECT_LT(share, 0.05);
            }
        }
    }
}

TEST_F(PanelHostTest, WithoutAStatusNotifierHostTheTrayShowsTheDrawnIcon) {
    // The tests run without a session bus, so without a StatusNotifierItem host.
    if (PanelHost::trayKind() != PanelHost::TrayKind::embedded) {
        GTEST_SKIP() << "a StatusNotifierItem host is on the session bus";
    }
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
    // QIcon has no equality operator, so the two icons are compared by their pictures. The null
    // check comes first because two null images compare equal.
    const QImage shown = host.trayIcon()->icon().pixmap(22).toImage();
    const QImage drawn = PanelHost::trayIconFor(PanelHost::TrayKind::embedded).pixmap(22).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, drawn);
}

TEST_F(PanelHostTest, TheIconForAStatusNotifierHostIsTheSymbolicIconByItsThemeName) {
    // As VPDialer looks it up before its icons are installed: among the resources, after the
    // desktop's theme (hicolor, as on a desktop without one of its own; offscreen has none).
    // Icons are looked up again whenever these change, so they hold to the end of the test.
    IconSearch iconSearch;
    const QIcon icon = PanelHost::trayIconFor(PanelHost::TrayKind::statusNotifier);
    // An icon looked up in a theme carries the name it was looked up by; one built from a picture
    // would have none.
    EXPECT_EQ(icon.name(), "com.vantopad.VPDialer-symbolic");
    const QImage picture = icon.pixmap(22).toImage();
    ASSERT_FALSE(picture.isNull()) << "the SVG icon engine (libqt6svg6) is missing";
    // One colour, for the desktop to replace: every drawn pixel is the same grey.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Edge pixels are left out: a colour stored with its alpha multiplied in can come back
            // slightly off after rounding. If no pixel were opaque, the set would stay empty and
            // fail the comparison below.
            if (pixel.alpha() == 255) colours.insert(pixel.rgb());
        }
    }
    EXPECT_EQ(colours, QSet<QRgb>{qRgb(0xbe, 0xbe, 0xbe)});
}

TEST_F(PanelHostTest, TrayMenuOffersOpenVantopadAndQuit) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
    EXPECT_EQ(host.trayIcon()->contextMenu(), host.trayMenu());
    EXPECT_EQ(host.trayIcon()->toolTip(), "VPDialer: dial a telephone number");
    QStringList labels;
    QAction* openAction = nullptr;
    for (QAction* action : host.trayMenu()->actions()) {
        // A separator is an action too, with no label to compare.
        if (action->isSeparator()) continue;
        labels << action->text();
        if (action->text() == "Open Vantopad") openAction = action;
    }
    // The whole list is compared, so an extra item or another order fails as well.
    EXPECT_EQ(labels, QStringList({"Open Vantopad", "Quit"}));
    ASSERT_NE(openAction, nullptr);
    openAction->trigger();
    EXPECT_EQ(openAppCalls, 1);
    // The item opens the application and leaves the panel alone.
    EXPECT_FALSE(view.isVisible());
}

// Start at Login in the tray menu, against a throw-away configuration folder.
class PanelHostLoginStartTest : public PanelHostTest {
protected:
    PanelHostLoginStartTest() {
        // The members are built before this body runs, so loginStart exists before the variable
        // points to the throw-away folder. The tests therefore count on the folder being looked up
        // at each use, not when LoginStart is made.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        entry = config.filePath("autostart/com.vantopad.VPDialer.desktop");
    }
    ~PanelHostLoginStartTest() override {
        // An unset variable and an empty one both read as an empty value, so the flag decides
        // between putting the old value back and removing the variable.
        if (hadConfigHome_) {
            qputenv("XDG_CONFIG_HOME", previousConfigHome_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
        // The test's host is gone by now, but a box it showed may remain and would be found by the
        // next test's shownBox. The list is a copy, so deleting windows does not disturb the loop.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(window)) delete window;
        }
    }

    static QMessageBox* shownBox() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            // Visibility counts, not existence: a box that was closed but not yet deleted is
            // passed over.
            if (box && box->isVisible()) return box;
        }
        return nullptr;
    }

    QTemporaryDir config;
    QString entry;
    LoginStart loginStart{"com.vantopad.VPDialer", QString()};

private:
    // Read while the members are initialised, before the constructor's body replaces the variable.
    bool hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    QByteArray previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
};

TEST_F(PanelHostLoginStartTest, TheItemComesBeforeQuitAndShowsTheEntryEachTimeTheMenuOpens) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel, &loginStart);
    QStringList labels;
    for (QAction* action : host.trayMenu()->actions()) {
        labels << (action->isSeparator() ? QString("-") : action->text());
    }
    EXPECT_EQ(labels, QStringList({"Open Vantopad", "Start at Login", "-", "Quit"}));
    QAction* item = host.loginStartAction();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());

    // Added and removed behind the program's back, as a session manager's settings do.
    ASSERT_TRUE(QDir().mkpath(config.filePath("autostart")));
    // QFile does not create folders, so the autostart folder is made first. The file is closed
    // before the signal below, so that its text is on the disk when the host looks.
    QFile written(entry);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("[Desktop Entry]\nType=Application\nExec=vpdialer\n");
    written.close();
    // Stands for opening the menu. The item's tick is brought up to date here, so one that was
    // right earlier may be out of date until the menu opens again.
    emit host.trayMenu()->aboutToShow();
    EXPECT_TRUE(item->isChecked());
    ASSERT_TRUE(QFile::remove(entry));
    emit host.trayMenu()->aboutToShow();
    EXPECT_FALSE(item->isChecked());
}

TEST_F(PanelHostLoginStartTest, TheItemWritesAndRemovesTheEntry) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel, &loginStart);
    QAction* item = host.loginStartAction();
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(QFileInfo::exists(entry));
    EXPECT_EQ(shownBox(), nullptr);
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_EQ(shownBox(), nullptr);
}

TEST_F(PanelHostLoginStartTest, AFailureIsShownAndTheItemStaysAsTheDiskIs) {
    // A file where the autostart folder goes: not even root can make the folder.
    QFile blocker(config.filePath("autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel, &loginStart);
    QAction* item = host.loginStartAction();
    ASSERT_NE(item, nullptr);
    // trigger() ticks a checkable action before its handler runs. To end up unticked, the host has
    // to set it back after the failure.
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    QMessageBox* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Start at Login could not be turned on.");
    // The path in the box tells the user which folder stood in the way.
    EXPECT_TRUE(box->informativeText().contains(config.filePath("autostart")))
        << box->informativeText().toStdString();
}

TEST_F(PanelHostTest, WithoutStartAtLoginTheMenuHasNoSuchItem) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::trayPanel);
    EXPECT_EQ(host.loginStartAction(), nullptr);
}

TEST_F(PanelHostTest, WithoutATrayThePanelIsAnAlwaysOnTopWindowShownAtStart) {
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::window);
    EXPECT_FALSE(host.usesTray());
    EXPECT_EQ(host.trayIcon(), nullptr);
    EXPECT_TRUE(view.isVisible());
    // The constructor itself shows the window, and that showing brings its one update; no call to
    // bringForward is needed.
    EXPECT_EQ(controller.updates, 1);
    const Qt::WindowFlags flags = view.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    // Equal minimum and maximum sizes keep the user from resizing a panel whose content has one
    // size.
    EXPECT_EQ(view.minimumSize(), QSize(320, 150));
    EXPECT_EQ(view.maximumSize(), QSize(320, 150));

    // It is a window like others: losing focus or Escape leave it alone.
    loseFocus(view);
    QTest::keyClick(numberField, Qt::Key_Escape);
    EXPECT_TRUE(view.isVisible());
}

TEST_F(PanelHostTest, ClosingTheWindowQuits) {
    // Only the host may end the loop: not the last window closing, and not the bound.
    QApplication::setQuitOnLastWindowClosed(false);
    PanelHost host(&view, controller, openApp, PanelHost::Presentation::window);
    // Runs once exec() has started its loop. Closing before that would quit nothing, and the loop
    // would then run on until the bound.
    QTimer::singleShot(0, &view, [this] { view.close(); });
    QTimer bound;
    bound.setSingleShot(true);
    // Ends with 1 where the host ends with 0, so a quit that does not come fails the check after
    // 10 seconds and does not hang the run.
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    bound.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST_F(PanelHostTest, CompletionHandlerNotCalledExactlyOnceIsReportedOnceAndHarmless) {
    const std::string twice = "The panel's update called its completion handler more than once.";
    const std::string never = "The panel's update ended without calling its completion handler.";
    struct Case {
        int callsAtOnce;
        int callsLater;  // by the controller that kept the handler; it then lets go of it
        std::vector<std::string> warnings;
    };
    // Calls at once and later ones are counted together, and the excess is reported a single time.
    // In {0, 3} the first later call is the proper one, the second brings the warning and the
    // third stays silent. In {1, 1} the later call is already one too many.
    const std::vector<Case> cases = {
        {1, 0, {}}, {2, 0, {twice}}, {3, 0, {twice}}, {0, 0, {never}},
        {0, 1, {}}, {1, 1, {twice}}, {0, 3, {twice}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << row.callsAtOnce << " calls at once, " << row.callsLater << " later");
        panelWarnings.clear();
        FakeWidget widget;
        widget.callsAtOnce = row.callsAtOnce;
        widget.keepHandler = true;
        PanelHost host(&view, widget, openApp, PanelHost::Presentation::trayPanel);
        host.bringForward();
        for (int call = 0; call < row.callsLater; ++call) widget.kept(WidgetUpdateResult::NoData);
        // Lets go of the last copy of the handler. For {0, 0} this is the moment at which the
        // missing call becomes certain, so the warnings are compared after it.
        widget.kept = nullptr;
        EXPECT_EQ(panelWarnings, row.warnings);
        EXPECT_EQ(widget.updates, 1);
        // Hidden again for the next row's host: a view still on show would give bringForward no
        // new showing, and so no update.
        host.hidePanel();
    }
}

TEST(PanelHostGeometryTest, PanelGoesBesideTheIconOrTheCursorInsideTheScreen) {
    const QSize panel(320, 150);
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        const char* where;
        QRect icon;
        // Used when the icon's rectangle is empty, and then treated like an icon of one pixel. The
        // cursor at (100, 100) gives 100 + 1 + 4 = 105 for the top and 100 - 160 = -60 for the
        // left, moved in to 0.
        QPoint cursor;
        QRect available;
        QPoint topLeft;
    };
    // The panel is centred on the icon with a gap of 4, below it if it fits there and above it if
    // not, and then moved into the screen. In the first row the icon's centre is 1011, so the left
    // would be 851 and is moved in to 1024 - 320 = 704; the top is 1 + 30 + 4 = 35. In the second,
    // 740 + 28 + 4 + 150 passes 768, so the top is 740 - 4 - 150 = 586.
    const std::vector<Case> cases = {
        {"icon at the top right: below it, moved in", {1001, 1, 22, 30}, {}, screen, {704, 35}},
        {"icon at the bottom: above it, centred", {500, 740, 24, 28}, {}, screen, {351, 586}},
        {"icon at the top left: below it, moved in", {0, 0, 24, 24}, {}, screen, {0, 28}},
        {"no icon: below the cursor", {}, {100, 100}, screen, {0, 105}},
        {"no icon, cursor at the bottom right", {}, {1023, 767}, screen, {704, 613}},
        {"second screen", {1800, 580, 20, 20}, {}, {1024, 0, 800, 600}, {1504, 426}},
        {"screen smaller than the panel", {}, {10, 10}, {0, 0, 300, 100}, {0, 0}},
        {"no screen: unclamped", {}, {50, 50}, {}, {-110, 55}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.where);
        EXPECT_EQ(PanelHost::panelGeometry(panel, row.icon, row.cursor, row.available),
                  QRect(row.topLeft, panel));
    }
}

TEST(PanelDescriptionTest, ThePanelIsAsTallAsItsContentAndItsEmptyFieldShowsThePlaceholder) {
    initResources();
    InterfaceLoader description;
    description.load(InterfaceLoader::VPDialer);
    fake::FakePlatform fake;
    TodayViewController controller(fake.platform());
    // Bound before the host is made, because the host's constructor shows the panel and sends the
    // update, which works on the bound controls.
    description.bind(controller.outlets(), controller.actions());
    QWidget* panel = description.rootWidget();
    PanelHost host(
        panel, controller, [] {}, PanelHost::Presentation::window);
    ASSERT_TRUE(panel->isVisible());

    // What stays on the panel after the update: the margin below the lowest control is the
    // margin above the highest, with no empty strip.
    int top = panel->height();
    // Both start at the far end, so the first visible child sets them and each further one can
    // widen the span.
    int bottom = 0;
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(panel)) continue;
        top = std::min(top, child->geometry().top());
        // QRect::bottom() is the last row inside the rectangle, hence the 1 to get the edge below
        // it.
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    EXPECT_EQ(panel->height() - bottom, top);
    EXPECT_EQ(panel->size(), QSize(320, 150));

    auto* field = panel->findChild<QLineEdit*>("numTextField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->placeholderText(), "Enter a number");
    // Runs the event loop until the window is active; before that the field has no focus, and the
    // pictures below would not show the focused state.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    ASSERT_TRUE(field->hasFocus());
    ASSERT_TRUE(field->text().isEmpty());
    // Shown, not only set: the focused empty field looks different without it.
    const QImage withPlaceholder = field->grab().toImage();
    field->setPlaceholderText(QString());
    const QImage without = field->grab().toImage();
    EXPECT_NE(withPlaceholder, without);
}

}  // namespace
}  // namespace vp
