/*
 * Keeps a widget's direct children in proportion to the widget by recomputing their geometry
 * whenever it is resized, shown or polished. install() records where the children lie at natural
 * size, and place() works from that record each time, so roundings do not add up over many
 * resizes. The current scale is published as a property on the content, where scaleOf() finds it
 * by walking up the parents. After fitWindowToScreen() the same event filter also watches the
 * window, and a resize made there comes back to place() through the content's own resize.
 */
#include "platform/qt/ui/ScaledContent.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace vp {

namespace {

const char* const kScaleProperty = "contentScale";

// The room a window manager's frame takes, as far as it is known before the window is mapped.
QSize frameAllowance(const QWidget* window) {
    // Until a frame is known both sizes agree and the difference is empty, so the style's title
    // bar height stands in.
    const QSize known = window->frameGeometry().size() - window->geometry().size();
    if (!known.isEmpty()) return known;
    return QSize(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
}

int scaled(int length, qreal scale) { return qRound(length * scale); }

}  // namespace

// Gives null for an empty natural size, because place() divides by it. The new object is a child
// of the content and is deleted with it.
ScaledContent* ScaledContent::install(QWidget* content, QSize naturalSize) {
    if (!content || naturalSize.isEmpty()) return nullptr;
    return new ScaledContent(content, naturalSize);
}

ScaledContent::ScaledContent(QWidget* content, QSize naturalSize)
    : QObject(content), content_(content), naturalSize_(naturalSize) {
    // Children added after this are not recorded, so place() leaves them alone.
    for (QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) children_.push_back({child, child->geometry(), QFont(), false});
    }
    content_->setProperty(kScaleProperty, scale_);
    content_->installEventFilter(this);
}

// The walk ends at the first window, so a dialog does not take the scale of the content its parent
// lies in.
qreal ScaledContent::scaleOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant scale = widget->property(kScaleProperty);
        if (scale.isValid()) return scale.toReal();
        if (widget->isWindow()) break;
    }
    return 1;
}

qreal ScaledContent::fittingScale(QSize natural, QSize area) {
    if (natural.isEmpty()) return 1;
    return std::min(
        {qreal(1), qreal(area.width()) / natural.width(), qreal(area.height()) / natural.height()});
}

QSize ScaledContent::windowSizeAt(qreal scale) const {
    return QSize(scaled(naturalSize_.width(), scale), scaled(naturalSize_.height(), scale)) +
           around_;
}

void ScaledContent::fitWindowToScreen() {
    QWidget* window = content_->window();
    fitsWindow_ = true;
    window->installEventFilter(this);
    // Qt's layout puts the menu bar and the content in their places only when the window is
    // shown; what lies around the content is its natural size less the content's.
    const QSize natural = window->minimumSize().expandedTo(naturalSize_);
    // Worked out before the minimum size is replaced below. A minimum of 300 x 430 for a 300 x 400
    // content leaves 0 x 30 around it, and the smallest window is then 120 x 190.
    around_ = natural - naturalSize_;
    window->setMinimumSize(windowSizeAt(kSmallestScale));
    window->setMaximumSize(windowSizeAt(kLargestScale));
    window->resize(natural);
}

void ScaledContent::shrinkToScreen() {
    QWidget* window = content_->window();
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QSize room = screen->availableGeometry().size() - frameAllowance(window) - around_;
    // With 400 x 300 left for a 300 x 400 content this is min(1, 1.33, 0.75) = 0.75.
    const qreal fitting = std::max(kSmallestScale, fittingScale(naturalSize_, room));
    const QSize wanted = windowSizeAt(fitting);
    if (wanted.width() < window->width() || wanted.height() < window->height()) {
        // Only shrinks: a side already smaller than wanted stays as it is.
        window->resize(wanted.boundedTo(window->size()));
    }
}

bool ScaledContent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                event->type() == QEvent::Polish)) {
        place();
    } else if (fitsWindow_ && watched == content_->window() && event->type() == QEvent::Show &&
               !event->spontaneous()) {
        // Spontaneous show events, such as those for a restored window, are excluded above, so
        // they do not change the size.
        shrinkToScreen();
        // The window may be shown many times, so the connection is made unique.
        if (QWindow* handle = content_->window()->windowHandle()) {
            connect(handle, &QWindow::screenChanged, this, &ScaledContent::shrinkToScreen,
                    Qt::UniqueConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScaledContent::place() {
    const QRect area = content_->rect();
    if (area == placedFor_ || area.isEmpty()) return;
    placedFor_ = area;
    const qreal wide = qreal(area.width()) / naturalSize_.width();
    const qreal high = qreal(area.height()) / naturalSize_.height();
    // A content within a pixel of its natural size is at it: no key moves by a rounding.
    qreal scale = std::clamp(std::min(wide, high), kSmallestScale, kLargestScale);
    if (std::abs(area.width() - naturalSize_.width()) <= 1 &&
        std::abs(area.height() - naturalSize_.height()) <= 1) {
        scale = 1;
    }
    const bool changed = scale != scale_;
    scale_ = scale;
    content_->setProperty(kScaleProperty, scale_);
    // A 300 x 400 content in 600 x 600 gets scale 1.5, fills 450 x 600 and starts at (75, 0).
    const QPoint offset((area.width() - scaled(naturalSize_.width(), scale_)) / 2,
                        (area.height() - scaled(naturalSize_.height(), scale_)) / 2);
    for (Child& child : children_) {
        QWidget* widget = child.widget;
        if (!widget) continue;
        if (changed && !widget->property("look").isValid()) {
            // The natural font is taken once, after polishing has applied the style's font.
            // Reading it again later would scale an already scaled font.
            if (!child.fontScaled) {
                widget->ensurePolished();
                child.naturalFont = widget->font();
            }
            QFont font = child.naturalFont;
            // The pixel size is -1 for a font set in points.
            if (font.pixelSize() > 0) {
                font.setPixelSize(std::max(1, scaled(font.pixelSize(), scale_)));
            } else {
                font.setPointSizeF(font.pointSizeF() * scale_);
            }
            widget->setFont(font);
            child.fontScaled = true;
        }
        // Each edge placed on its own, so neighbours still meet.
        const QRect n = child.natural;
        // At scale 0.75, neighbours at 0 and 10, each 10 wide, share the edge 8 and end at 15.
        // Scaling the widths instead would make both 8 wide.
        const QPoint topLeft(scaled(n.left(), scale_), scaled(n.top(), scale_));
        const QPoint bottomRight(scaled(n.left() + n.width(), scale_),
                                 scaled(n.top() + n.height(), scale_));
        // This QRect constructor takes an inclusive bottom right corner, hence the pixel less.
        widget->setGeometry(QRect(topLeft + offset, bottomRight + offset - QPoint(1, 1)));
        if (changed) widget->update();
    }
}

}  // namespace vp
