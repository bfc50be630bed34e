/*
 * Paints a pixmap stretched over the widget's whole area, whatever its proportions, and can turn a
 * left press into a window move run by the window system.
 */
#include "platform/qt/PictureLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace vp {

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {}

void PictureLabel::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureLabel::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    if (movesWindow_ && event->button() == Qt::LeftButton) {
        // The handle is null until the native window exists; then, or if the platform refuses the
        // move, QLabel gets the press.
        if (QWindow* handle = window()->windowHandle()) {
            if (handle->startSystemMove()) {
                event->accept();
                return;
            }
        }
    }
    QLabel::mousePressEvent(event);
}

}  // namespace vp
