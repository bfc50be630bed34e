#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace vp {

// Draws a content of children placed at fixed places smaller or larger than its natural size,
// as a whole: each child keeps its place, size and font in proportion, at the largest scale at
// which the whole content fits in the widget, centred in it. A window made of such a content
// can so be as small as its screen needs, and be resized with its content's proportions kept.
//
// Controls with a look of their own (ControlStyle, FittingField) take the scale from scaleOf()
// for their margins, rings and fonts; any other child's font is scaled here.
class ScaledContent : public QObject {
public:
    static constexpr qreal kSmallestScale = 0.4;
    static constexpr qreal kLargestScale = 2.0;

    // The children of `content` are placed for a content of naturalSize. Lives as long as it.
    static ScaledContent* install(QWidget* content, QSize naturalSize);
    // The scale the widget is drawn at: that of the content it lies in, 1 outside any.
    static qreal scaleOf(const QWidget* widget);
    // The scale at which something of this natural size fits in the area: at most 1.
    static qreal fittingScale(QSize natural, QSize area);

    qreal scale() const { return scale_; }
    QSize naturalSize() const { return naturalSize_; }
    // The window's size for the content at this scale, with what it holds beside the content (a
    // menu bar) at its own size.
    QSize windowSizeAt(qreal scale) const;
    // Lets the content's window be resized between the smallest and the largest scale, and makes
    // it, when it is shown, no larger than its screen's available area.
    void fitWindowToScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Child {
        QPointer<QWidget> widget;
        QRect natural;
        QFont naturalFont;
        bool fontScaled = false;  // its font is set here
    };

    ScaledContent(QWidget* content, QSize naturalSize);
    void place();
    void shrinkToScreen();

    QWidget* content_;
    QSize naturalSize_;
    QSize around_;  // what the window holds beside the content, at its own size
    std::vector<Child> children_;
    qreal scale_ = 1;
    QRect placedFor_;  // the content's rectangle the children were last placed for
    bool fitsWindow_ = false;
};

}  // namespace vp
