#include "platform/qt/desktop/PanelHost.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QtGlobal>

#include <algorithm>
#include <utility>

#include "platform/qt/desktop/LoginStart.h"

namespace vp {

namespace {

constexpr int kGapToIcon = 4;
// The session bus answers at once; a bus that hangs must not hold the start for long.
constexpr int kBusAnswerTimeoutMs = 1000;
// A click on the icon that comes this soon after the panel lost focus was the click that took it.
constexpr qint64 kClickAfterDeactivationMilliseconds = 300;

// Watches one update's completion handler, which must be called exactly once: a second call is
// reported (once) and otherwise ignored, as is a handler let go without being called.
class CompletionCheck {
public:
    CompletionCheck() = default;
    CompletionCheck(const CompletionCheck&) = delete;
    CompletionCheck& operator=(const CompletionCheck&) = delete;
    ~CompletionCheck() {
        if (!called_) qWarning("The panel's update ended without calling its completion handler.");
    }

    void handlerCalled() {
        if (!called_) {
            called_ = true;
        } else if (!reportedRepeat_) {
            reportedRepeat_ = true;
            qWarning("The panel's update called its completion handler more than once.");
        }
    }

private:
    bool called_ = false;
    bool reportedRepeat_ = false;
};

QRect availableGeometryAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

PanelHost::PanelHost(QWidget* view, WidgetProviding& controller, std::function<void()> openApp,
                     Presentation presentation, LoginStart* loginStart)
    : view_(view), controller_(controller), openApp_(std::move(openApp)), loginStart_(loginStart) {
    if (!view_) return;
    const Size preferred = controller_.preferredContentSize();
    preferred_ = QSize(qRound(preferred.width), qRound(preferred.height));
    view_->setFixedSize(panelSize(preferred_, availableGeometryAt(QCursor::pos())));
    view_->installEventFilter(this);
    const bool tray = presentation == Presentation::automatic
                          ? QSystemTrayIcon::isSystemTrayAvailable()
                          : presentation == Presentation::trayPanel;
    if (tray) {
        setUpTrayPanel();
    } else {
        setUpWindow();
    }
}

PanelHost::~PanelHost() {
    if (view_) view_->removeEventFilter(this);
}

void PanelHost::setUpTrayPanel() {
    // A tool window rather than a popup: a popup grabs the keyboard and the pointer, which also
    // takes them from input methods and from tools that type into the focused window.
    view_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    trayMenu_ = std::make_unique<QMenu>();
    connect(trayMenu_->addAction(QCoreApplication::translate("PanelHost", "Open Vantopad")),
            &QAction::triggered, this, [this] {
                if (openApp_) openApp_();
            });
    if (loginStart_) {
        loginStartAction_ =
            trayMenu_->addAction(QCoreApplication::translate("PanelHost", "Start at Login"));
        loginStartAction_->setCheckable(true);
        connect(loginStartAction_, &QAction::triggered, this, &PanelHost::changeLoginStart);
        // The entry may have been added or removed by other means since the menu last showed.
        connect(trayMenu_.get(), &QMenu::aboutToShow, this, &PanelHost::showLoginStart);
        showLoginStart();
    }
    trayMenu_->addSeparator();
    connect(trayMenu_->addAction(QCoreApplication::translate("PanelHost", "Quit")),
            &QAction::triggered, this, [] { QCoreApplication::quit(); });

    trayIcon_ = std::make_unique<QSystemTrayIcon>(trayIconFor(trayKind()));
    trayIcon_->setToolTip(
        QCoreApplication::translate("PanelHost", "VPDialer: dial a telephone number"));
    trayIcon_->setContextMenu(trayMenu_.get());
    connect(trayIcon_.get(), &QSystemTrayIcon::activated, this, &PanelHost::iconActivated);
    trayIcon_->show();
}

PanelHost::TrayKind PanelHost::trayKind() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return TrayKind::embedded;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kBusAnswerTimeoutMs);
    const bool hostRegistered = reply.type() == QDBusMessage::ReplyMessage &&
                                !reply.arguments().isEmpty() &&
                                reply.arguments().first().value<QDBusVariant>().variant().toBool();
    return hostRegistered ? TrayKind::statusNotifier : TrayKind::embedded;
}

QIcon PanelHost::trayIconFor(TrayKind kind) {
    if (kind == TrayKind::statusNotifier) {
        // By its theme name, so that the host draws it in the panel's own colours; the drawn icon
        // stands in where no theme has it. (fromTheme with a fall-back would take the fall-back:
        // a scalable icon lists no sizes.)
        const QIcon symbolic = QIcon::fromTheme(QStringLiteral("com.vantopad.VPDialer-symbolic"));
        if (!symbolic.isNull()) return symbolic;
    }
    return QIcon(QStringLiteral(":/icons/com.vantopad.VPDialer-tray.svg"));
}

void PanelHost::setUpWindow() {
    view_->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    bringForward();
}

void PanelHost::bringForward() {
    if (!view_) return;
    if (usesTray() && !view_->isVisible()) placeBesideIcon();
    // Under Wayland a program cannot raise its own window or take the focus (Qt 6.4 asks the
    // compositor to activate a window only while the program has the focus already); a window
    // mapped anew gets it, as any new window does.
    if (QGuiApplication::platformName() == QStringLiteral("wayland") && view_->isVisible()) {
        view_->hide();
    }
    if (view_->isMinimized()) {
        view_->showNormal();
    } else {
        view_->show();
    }
    view_->raise();
    view_->activateWindow();
    focusNumberField();
}

void PanelHost::hidePanel() {
    if (view_) view_->hide();
}

void PanelHost::iconActivated(QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::Trigger || !view_) return;
    if (view_->isVisible()) {
        hidePanel();
        return;
    }
    if (hiddenByDeactivation_.isValid() &&
        hiddenByDeactivation_.elapsed() < kClickAfterDeactivationMilliseconds) {
        hiddenByDeactivation_.invalidate();
        return;
    }
    bringForward();
}

QSize PanelHost::panelSize(QSize preferred, QRect available) {
    if (preferred.isEmpty() || available.isEmpty()) return preferred;
    const qreal scale = std::min({qreal(1), qreal(available.width()) / preferred.width(),
                                  qreal(available.height()) / preferred.height()});
    if (scale >= 1) return preferred;
    // Rounded down, so the panel never reaches past the area.
    return QSize(int(preferred.width() * scale), int(preferred.height() * scale));
}

QRect PanelHost::panelGeometry(QSize panel, QRect icon, QPoint cursor, QRect available) {
    const QRect anchor = icon.isEmpty() ? QRect(cursor, QSize(1, 1)) : icon;
    const bool upperHalf = available.isEmpty() || anchor.center().y() < available.center().y();
    QPoint topLeft(
        anchor.center().x() - panel.width() / 2,
        upperHalf ? anchor.bottom() + 1 + kGapToIcon : anchor.top() - kGapToIcon - panel.height());
    if (!available.isEmpty()) {
        // Where the panel is bigger than the area, its top left corner stays visible.
        topLeft.setX(
            qMax(available.left(), qMin(topLeft.x(), available.right() + 1 - panel.width())));
        topLeft.setY(
            qMax(available.top(), qMin(topLeft.y(), available.bottom() + 1 - panel.height())));
    }
    return QRect(topLeft, panel);
}

void PanelHost::placeBesideIcon() {
    // The icon's geometry is known for an embedded (XEmbed) icon, not for a StatusNotifierItem.
    const QRect icon = trayIcon_ ? trayIcon_->geometry() : QRect();
    const QPoint cursor = QCursor::pos();
    const QRect available = availableGeometryAt(icon.isEmpty() ? cursor : icon.center());
    view_->setFixedSize(panelSize(preferred_, available));
    view_->move(panelGeometry(view_->size(), icon, cursor, available).topLeft());
}

void PanelHost::focusNumberField() {
    for (QLineEdit* field : view_->findChildren<QLineEdit*>()) {
        if (field->isVisibleTo(view_) && field->isEnabled()) {
            field->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void PanelHost::sendUpdate() {
    auto check = std::make_shared<CompletionCheck>();
    controller_.widgetPerformUpdateWithCompletionHandler(
        [check](WidgetUpdateResult) { check->handlerCalled(); });
}

void PanelHost::showLoginStart() { loginStartAction_->setChecked(loginStart_->isEnabled()); }

void PanelHost::changeLoginStart(bool enabled) {
    const QString failure = loginStart_->setEnabled(enabled);
    // The item shows what is on disk, whatever was asked.
    showLoginStart();
    if (failure.isEmpty()) return;
    auto* box = new QMessageBox(
        QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
        enabled
            ? QCoreApplication::translate("PanelHost", "Start at Login could not be turned on.")
            : QCoreApplication::translate("PanelHost", "Start at Login could not be turned off."),
        QMessageBox::Ok);
    box->setInformativeText(failure);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

bool PanelHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Show:
            // The window system's own show events (a restore, a remap) are not new showings.
            if (!event->spontaneous()) sendUpdate();
            break;
        case QEvent::WindowDeactivate:
            // An alert of the panel's own takes the focus without ending the panel's use.
            if (usesTray() && view_->isVisible() && !QApplication::activeModalWidget()) {
                hidePanel();
                hiddenByDeactivation_.start();
            }
            break;
        case QEvent::KeyPress:
            if (usesTray() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                hidePanel();
                return true;
            }
            break;
        case QEvent::Close:
            if (!usesTray()) QCoreApplication::quit();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vp
