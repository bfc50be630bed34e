#include "platform/qt/ui/QtWindow.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QWindow>

namespace vp {

QtWindow::QtWindow(QWidget* window) : window_(window) {
    QWidget* background = window_;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window_);
        mainWindow && mainWindow->centralWidget()) {
        background = mainWindow->centralWidget();
    }
    if (background) background->installEventFilter(this);
}

void QtWindow::setTitlebarAppearsTransparent(bool) {
    // Native decorations are kept; the dark background below them is the content's own.
}

void QtWindow::setTitle(TextView title) {
    if (window_) window_->setWindowTitle(QString::fromStdU16String(Text(title)));
}

void QtWindow::bringForward() {
    if (!window_) return;
    // Under Wayland a program can neither raise its own window nor take the focus, and a
    // minimised window cannot be restored; a window mapped anew is shown and focused like any
    // new window.
    if (QGuiApplication::platformName() == QStringLiteral("wayland") && window_->isVisible()) {
        window_->hide();
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
    if (movableByBackground_ && event->type() == QEvent::MouseButtonPress && window_) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && window_->windowHandle() &&
            window_->windowHandle()->startSystemMove()) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vp
