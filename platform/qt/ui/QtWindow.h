#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/Controls.h"

namespace vp {

// The main window. Native decorations stay, so the window can always be moved and closed; the
// title bar's look is the desktop's.
class QtWindow : public QObject, public Window {
    Q_OBJECT
public:
    explicit QtWindow(QWidget* window);

    void setTitlebarAppearsTransparent(bool transparent) override;
    unsigned styleMask() const override { return styleMask_; }
    void setStyleMask(unsigned mask) override { styleMask_ = mask; }
    void setTitleVisibility(int visibility) override { titleVisibility_ = visibility; }
    void setTitle(TextView title) override;
    void setMovableByWindowBackground(bool movable) override { movableByBackground_ = movable; }

    QWidget* widget() const { return window_; }
    bool movableByWindowBackground() const { return movableByBackground_; }
    // Shows the window in front again, also after it was minimised.
    void bringForward();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    unsigned styleMask_ = 0x7;  // titled, closable, miniaturizable
    int titleVisibility_ = 0;
    bool movableByBackground_ = false;
};

}  // namespace vp
