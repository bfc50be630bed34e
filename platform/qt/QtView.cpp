#include "platform/qt/QtView.h"

#include <QEvent>
#include <QVariant>

namespace vp {

namespace {

// The background panel keeps covering its view when the view is laid out or resized.
class VisualEffectPanel : public QWidget {
public:
    explicit VisualEffectPanel(QWidget* view) : QWidget(view) { view->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        return QWidget::eventFilter(watched, event);
    }
};

}  // namespace

QtView::QtView(QWidget* widget, Finder finder) : widget_(widget), finder_(std::move(finder)) {}

std::int64_t QtView::tag() const {
    return widget_ ? widget_->property("tag").toLongLong() : 0;
}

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
    auto* panel = new VisualEffectPanel(widget_);
    panel->setObjectName("visualEffectView");
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(effect.material == VisualEffect::kMaterialDark
                             ? "#visualEffectView { background: qlineargradient(x1:0, y1:0, x2:0, "
                               "y2:1, stop:0 rgba(44, 44, 48, 245), stop:1 rgba(18, 18, 20, 245)); }"
                             : "#visualEffectView { background: rgba(236, 236, 240, 245); }");
    panel->setGeometry(int(effect.frame.x), int(effect.frame.y), int(effect.frame.width),
                       int(effect.frame.height));
    panel->show();
    // Below the sibling means at the very bottom: the controls laid out before the sibling must
    // stay in front of the background too.
    if (below) {
        panel->lower();
    } else {
        panel->raise();
    }
}

}  // namespace vp
