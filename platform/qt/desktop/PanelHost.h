#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSystemTrayIcon>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/WidgetProviding.h"

namespace vp {

class LoginStart;

// Hosts a panel's view and its controller on the desktop. With a system tray the view is a
// frameless panel that a click on the tray icon shows beside the icon and that hides again when
// it loses focus, on Escape or on the next click; without one it is a small always-on-top
// window, shown at once, whose closing quits. Every time the view is shown the controller is
// asked for a widget update.
class PanelHost : public QObject {
    Q_OBJECT

public:
    enum class Presentation {
        automatic,  // the tray panel where the desktop has a system tray, else the window
        trayPanel,
        window,
    };

    // The view stays owned by the caller and must outlive the host, as the controller must.
    // openApp runs from the tray menu's "Open Vantopad". With loginStart (which must outlive
    // the host too) the tray menu has a "Start at Login" check item.
    PanelHost(QWidget* view, WidgetProviding& controller, std::function<void()> openApp,
              Presentation presentation = Presentation::automatic,
              LoginStart* loginStart = nullptr);
    ~PanelHost() override;

    // The two kinds of tray Qt's icon can go to.
    enum class TrayKind {
        statusNotifier,  // a StatusNotifierItem host, which draws icons in the panel's colours
        embedded,        // an XEmbed tray, which shows icons as drawn
    };
    // The kind Qt's icon goes to: a StatusNotifierItem host where one is registered on the session
    // bus (Qt looks the same way), else an embedded icon.
    static TrayKind trayKind();
    // The symbolic icon by its theme name for a StatusNotifierItem host; for an embedded icon,
    // one drawn to read on light and dark trays alike.
    static QIcon trayIconFor(TrayKind kind);

    bool usesTray() const { return trayIcon_ != nullptr; }
    QSystemTrayIcon* trayIcon() const { return trayIcon_.get(); }
    QMenu* trayMenu() const { return trayMenu_.get(); }
    QAction* loginStartAction() const { return loginStartAction_; }

    // Shows the panel (beside the tray icon), in front and with the number field focused.
    void bringForward();
    void hidePanel();

    // Where a panel of this size goes: beside the icon when its geometry is known (below it
    // when the icon is in the upper half of the screen, else above), else at the cursor; always
    // inside the available area.
    static QRect panelGeometry(QSize panel, QRect icon, QPoint cursor, QRect available);
    // The panel's size on a screen of this available area: its preferred size, or that size made
    // smaller with its proportions kept where the area cannot hold it (the panel's content
    // scales with it).
    static QSize panelSize(QSize preferred, QRect available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpTrayPanel();
    void setUpWindow();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void placeBesideIcon();
    void focusNumberField();
    void sendUpdate();
    void showLoginStart();
    void changeLoginStart(bool enabled);

    QPointer<QWidget> view_;
    QSize preferred_;  // the controller's size for the panel
    WidgetProviding& controller_;
    std::function<void()> openApp_;
    std::unique_ptr<QMenu> trayMenu_;
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
    LoginStart* loginStart_;
    QAction* loginStartAction_ = nullptr;
    // When the panel last hid because it lost focus: a click on the icon takes the focus away
    // before it reports itself, and must then leave the panel hidden.
    QElapsedTimer hiddenByDeactivation_;
};

}  // namespace vp
