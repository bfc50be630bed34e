#include "platform/qt/ui/QtView.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

namespace vp {

namespace {

// The background panel keeps covering its view when the view is laid out or resized.
//
// The number field and the keys in front of it are transparent, so every key press repaints part
// of the panel. It is drawn once, with the window's ground beneath it, into a picture that is
// then only copied: an opaque panel also spares the view and the window painting their part
// below it, and copying opaque pixels costs far less than blending the gradient again.
class VisualEffectPanel : public QWidget {
    Q_OBJECT

public:
    VisualEffectPanel(QWidget* view, const QBrush& brush) : QWidget(view), brush_(brush) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        return QWidget::eventFilter(watched, event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
            picture_ = QPixmap();
        }
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
            QPainter(this).fillRect(rect(), brush_);
            return;
        }
        // The gradient is laid where the window puts the panel, so that it rounds as it did
        // when painted there directly; the picture holds that corner of the window.
        const QPoint corner = mapTo(window(), QPoint());
        const QSize extent(corner.x() + width(), corner.y() + height());
        const qreal ratio = devicePixelRatioF();
        if (picture_.isNull() || picture_.devicePixelRatio() != ratio || corner != corner_ ||
            picture_.deviceIndependentSize() != QSizeF(extent)) {
            corner_ = corner;
            picture_ = QPixmap(extent * ratio);
            picture_.setDevicePixelRatio(ratio);
            QPainter painter(&picture_);
            // What the window paints below the panel: its ground.
            painter.fillRect(QRect(QPoint(), extent), window()->palette().brush(QPalette::Window));
            painter.translate(corner);
            painter.fillRect(rect(), brush_);
        }
        // One copy per rectangle of the repaint, each clipped to itself: under a clip of several
        // rectangles (the field and a key) the raster engine blends the picture span by span and
        // hands tall areas to its thread pool, waking threads and waiting for them on every press;
        // a single rectangle is a plain copy.
        QPainter painter(this);
        for (const QRect& area : event->region()) {
            painter.setClipRect(area);
            painter.drawPixmap(
                area, picture_,
                QRectF(QPointF(corner + area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
        }
    }

private:
    QBrush brush_;
    QPixmap picture_;
    QPoint corner_;
};

// The brushes the panel was once given as style sheets, which it matches pixel for pixel.
QBrush panelBrush(const VisualEffect& effect) {
    if (effect.material != VisualEffect::kMaterialDark) return QColor(236, 236, 240, 245);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(44, 44, 48, 245));
    gradient.setColorAt(1, QColor(18, 18, 20, 245));
    return gradient;
}

}  // namespace

QtView::QtView(QWidget* widget, Finder finder) : widget_(widget), finder_(std::move(finder)) {}

std::int64_t QtView::tag() const { return widget_ ? widget_->property("tag").toLongLong() : 0; }

void QtView::setHidden(bool hidden) {
    if (widget_) widget_->setHidden(hidden);
}

bool QtView::isHidden() const { return !widget_ || widget_->isHidden(); }

Rect QtView::frame() const {
    if (!widget_) return {};
    const QRect geometry = widget_->geometry();
    return {double(geometry.x()), double(geometry.y()), double(geometry.width()),
            double(geometry.height())};
}

View* QtView::viewWithTag(std::int64_t tag) {
    if (!widget_) return nullptr;
    if (this->tag() == tag) return this;
    return finder_ ? finder_(widget_, tag) : nullptr;
}

void QtView::addVisualEffectView(const VisualEffect& effect, View* below) {
    if (!widget_) return;
    // The nearest the desktop offers to a dark blur behind the window: a dark, slightly
    // translucent panel that follows the view's size.
    auto* panel = new VisualEffectPanel(widget_, panelBrush(effect));
    panel->setObjectName("visualEffectView");
    // Decoration, left out of the accessibility tree like the plain widgets it stands in for.
    panel->setProperty("accessibilityHidden", true);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setGeometry(int(effect.frame.x), int(effect.frame.y), int(effect.frame.width),
                       int(effect.frame.height));
    panel->show();
    // Below the sibling means at the very bottom: the controls laid out before the sibling must
    // stay in front of the background too.
    // Only at the bottom does the panel lie on the window's ground alone and can be opaque.
    if (below) {
        panel->lower();
    } else {
        panel->setAttribute(Qt::WA_OpaquePaintEvent, false);
        panel->raise();
    }
}

}  // namespace vp

#include "QtView.moc"
