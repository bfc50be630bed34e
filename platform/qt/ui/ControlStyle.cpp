/*
 * Gives controls their look from the name in their "look" property and leaves the rest to the base
 * style. Qt calls polish() first, which sets the palette and font that go with the name; the
 * drawing methods read the property again on each call, so no state is kept per widget. Lengths of
 * buttons and panel fields are multiplied by ScaledContent::scaleOf() before fillRounded() and
 * drawRing() use them. Fill, ring and label are placed from the same few lengths, so a change to
 * one of these shifts the others.
 */
#include "platform/qt/ui/ControlStyle.h"

#include <QApplication>
#include <QFont>
#include <QLatin1StringView>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/qt/ui/DeferredIconEngine.h"
#include "platform/qt/ui/LabelFit.h"
#include "platform/qt/ui/ScaledContent.h"

namespace vp {

namespace {

const QColor kFocusRing(0x40, 0x9c, 0xff);
constexpr int kRingWidth = 3;

// A button's look: a rounded fill inside a margin, and when focused a ring of kRingWidth at
// another margin with another radius (the fill then reaching under the ring).
struct ButtonLook {
    QLatin1StringView name;
    int margin;
    int radius;
    // Places the ring's outer edge; while focused, the fill starts from this margin too.
    int focusMargin;
    int focusRadius;
    QColor fill;  // invalid: none
    QColor pressedFill;
    int pixelSize;  // of the label; 0: no label
    int weight;
};

// In the filled rows the focused margin plus kRingWidth equals the plain margin, and the focused
// radius less kRingWidth equals the plain radius. For callKey that is 0 + 3 = 3 and 39 - 3 = 36,
// so the ring takes up the margin while the visible fill and the label keep their size and place.
// The first two rows have neither fill nor label, which leaves the ring as all that is drawn.
const std::array<ButtonLook, 5> kButtonLooks{{
    {QLatin1StringView("keypadKey"), 0, 0, 3, 43, QColor(), QColor(), 0, 0},
    {QLatin1StringView("deleteKey"), 0, 0, 0, 8, QColor(), QColor(), 0, 0},
    {QLatin1StringView("callKey"), 3, 36, 0, 39, QColor(0x30, 0xc1, 0x58), QColor(0x23, 0x96, 0x4a),
     18, QFont::DemiBold},
    {QLatin1StringView("panelCallKey"), 3, 6, 0, 9, QColor(0x30, 0xc1, 0x58),
     QColor(0x23, 0x96, 0x4a), 13, QFont::DemiBold},
    {QLatin1StringView("panelKey"), 3, 6, 0, 9, QColor(255, 255, 255, 40),
     QColor(255, 255, 255, 80), 13, QFont::Normal},
}};

const QColor kPanelFieldFill(255, 255, 255, 24);
constexpr int kPanelFieldRadius = 8;
constexpr int kPanelFieldPadding = 10;
const QColor kPanelGround(0x1c, 0x1c, 0x1e);
const QColor kMenuBarGround(0x2c, 0x2c, 0x30);
const QColor kMenuBarText(0xf2, 0xf2, 0xf7);
const QColor kMenuBarSelected(0x48, 0x48, 0x4e);
const QColor kSelection(0x0a, 0x84, 0xff);

QString lookOf(const QWidget* widget) {
    return widget ? widget->property("look").toString() : QString();
}

// Null for a widget without a look and for looks that are not buttons, such as "panel"; callers
// then go on to their other cases. The pointer leads into the constant table and stays valid.
const ButtonLook* buttonLookOf(const QWidget* widget) {
    const QString look = lookOf(widget);
    if (look.isEmpty()) return nullptr;
    for (const ButtonLook& candidate : kButtonLooks) {
        if (look == candidate.name) return &candidate;
    }
    return nullptr;
}

// A style sheet's rounded corners are dropped where two of them do not fit.
int fittingRadius(const QRect& rect, int radius) {
    // An exact fit keeps its corners: radius 36 needs 72 pixels each way, and at 71 the result is
    // 0, which means square.
    return 2 * radius > rect.width() || 2 * radius > rect.height() ? 0 : radius;
}

// The outline a style sheet fills for a rounded background: through the middle of the border.
QPainterPath roundedOutline(const QRect& area, int border, int radius) {
    // QRectF's right() and bottom() are x + width and y + height, one more than QRect's, so the
    // outline reaches the true outer edge.
    const QRectF rect(area);
    const qreal r = radius;
    const qreal half = border / 2.0;
    QPainterPath path;
    qreal y = rect.y() + half;
    path.moveTo(rect.x() + r, y);
    path.lineTo(rect.right() - r, y);
    qreal x = rect.right() - half;
    // The arcs' boxes are 2 * r - border wide, as the line runs half a border inside the area.
    // With radius 39 and border 3 the box is 75 wide, a radius of 37.5 set in by 1.5. Start 90 and
    // sweep -90 go clockwise from the top to the right side.
    path.arcTo(x - 2 * r + border, y, 2 * r - border, 2 * r - border, 90, -90);
    path.lineTo(x, rect.bottom() - r);
    y = rect.bottom() - half;
    path.arcTo(x - 2 * r + border, y - 2 * r + border, 2 * r - border, 2 * r - border, 0, -90);
    path.lineTo(rect.x() + r, y);
    x = rect.left() + half;
    path.arcTo(x, rect.bottom() - 2 * r + half, 2 * r - border, 2 * r - border, 270, -90);
    path.lineTo(x, rect.top() + r);
    path.arcTo(x, rect.top() + half, 2 * r - border, 2 * r - border, 180, -90);
    path.closeSubpath();
    return path;
}

void fillRounded(QPainter* painter, const QRect& area, int border, int radius,
                 const QColor& colour) {
    const int r = fittingRadius(area, radius);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Square corners fill the whole area without the half border inset; a ring drawn afterwards
    // covers its edge.
    if (r == 0) {
        painter->fillRect(area, colour);
    } else {
        painter->fillPath(roundedOutline(area, border, r), colour);
    }
    painter->restore();
}

// A solid rounded border as a style sheet draws it: each side's straight part as a rectangle,
// each corner as two arcs of a square-capped pen, bottom, right, left and top in turn.
void drawRing(QPainter* painter, const QRect& area, int width, int radius, const QColor& colour) {
    const qreal r = fittingRadius(area, radius);
    const QRectF box(area);
    const qreal w = width;
    const qreal half = w / 2;
    // The pen is centred on the arc, so the box is a full pen width smaller than the corner's
    // circle and is moved in by half a width: for radius 39 and width 3, a box of 75 placed at
    // 1.5.
    const QRectF arc(0, 0, 2 * r - w, 2 * r - w);
    QPen pen(colour, w, Qt::SolidLine, Qt::SquareCap);
    const auto side = [&](const QRectF& straight, std::pair<QPointF, QPointF> corners,
                          std::pair<int, int> first, std::pair<int, int> second) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRect(straight);
        // With no radius the four rectangles run the full length of the sides and overlap in the
        // corners, so the frame is already closed.
        if (r <= 0) return;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pen);
        // drawArc() counts in sixteenths of a degree. Each call covers 45 degrees, so a side draws
        // half of each of its two corners and the neighbouring side draws the other half.
        painter->drawArc(arc.translated(corners.first), first.first * 16, first.second * 16);
        painter->drawArc(arc.translated(corners.second), second.first * 16, second.second * 16);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal left = box.x(), top = box.y(), right = box.x() + box.width(),
                bottom = box.y() + box.height();
    side(QRectF(QPointF(left + r, bottom - w), QPointF(right - r, bottom)),
         {{left + half, bottom - 2 * r + half}, {right - 2 * r + half, bottom - 2 * r + half}},
         {-90, -45}, {-90, 45});
    side(QRectF(QPointF(right - w, top + r), QPointF(right, bottom - r)),
         {{right - 2 * r + half, top + half}, {right - 2 * r + half, bottom - 2 * r + half}},
         {45, -45}, {315, 45});
    side(QRectF(QPointF(left, top + r), QPointF(left + w, bottom - r)),
         {{left + half, top + half}, {left + half, bottom - 2 * r + half}}, {135, 45}, {180, 45});
    side(QRectF(QPointF(left + r, top), QPointF(right - r, top + w)),
         {{left + half, top + half}, {right - 2 * r + half, top + half}}, {135, -45}, {45, 45});
    painter->restore();
}

// The same colours in every group: the style sheets set them for all states alike.
void setColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
}

// A length of the look for a widget drawn at a scale (ScaledContent).
int scaled(int length, qreal scale) { return qRound(length * scale); }

// Never less than one pixel, so focus stays visible in a small window: at scale 0.1 the width of 3
// would round to 0.
int ringWidthAt(qreal scale) { return std::max(1, scaled(kRingWidth, scale)); }

void setPixelSize(QWidget* widget, int pixelSize, int weight) {
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    widget->setFont(font);
}

}  // namespace

ControlStyle::ControlStyle() = default;

void ControlStyle::install() {
    // install() runs on every load of an interface; the check keeps a second ControlStyle from
    // being set. QApplication takes ownership of the new one.
    if (!qobject_cast<ControlStyle*>(QApplication::style())) {
        QApplication::setStyle(new ControlStyle);
    }
}

// The base style goes first so that the look's palette and font have the last word. A look set
// after polishing is still drawn, but gets no palette or font until the widget is polished again.
void ControlStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    const QString look = lookOf(widget);
    if (look.isEmpty()) return;
    QPalette palette = widget->palette();
    if (const ButtonLook* button = buttonLookOf(widget)) {
        // Keys without a label keep the palette and font they came with.
        if (button->pixelSize) {
            setColour(palette, QPalette::ButtonText, Qt::white);
            widget->setPalette(palette);
            setPixelSize(widget, button->pixelSize, button->weight);
        }
    } else if (look == QLatin1StringView("numberField") ||
               look == QLatin1StringView("panelField")) {
        const bool panel = look == QLatin1StringView("panelField");
        for (const QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, QPalette::Window}) {
            setColour(palette, role, panel ? kPanelFieldFill : QColor(Qt::transparent));
        }
        for (const QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
            setColour(palette, role, Qt::white);
        }
        // As the style sheets left it: the text colour, half covering.
        setColour(palette, QPalette::PlaceholderText, QColor(255, 255, 255, 128));
        setColour(palette, QPalette::Highlight, kSelection);
        widget->setPalette(palette);
        // FittingField takes this pixel size as the field's own size, the one it grows back to, so
        // it has to be set here during polishing.
        setPixelSize(widget, panel ? 22 : 24, widget->font().weight());
    } else if (look == QLatin1StringView("panel") || look == QLatin1StringView("menuBar")) {
        const bool menuBar = look == QLatin1StringView("menuBar");
        // A plain QWidget asks the style for its background only with this attribute;
        // drawPrimitive() answers with the ground colour under PE_Widget.
        widget->setAttribute(Qt::WA_StyledBackground);
        if (menuBar) {
            for (const QPalette::ColorRole role :
                 {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
                setColour(palette, role, kMenuBarText);
            }
            widget->setPalette(palette);
        }
    }
}

void ControlStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == CE_PushButton) {
        const ButtonLook* look = buttonLookOf(widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (look && button) {
            const bool focused = option->state & State_HasFocus;
            const bool pressed = option->state & State_Sunken;
            const qreal scale = ScaledContent::scaleOf(widget);
            const int ring = ringWidthAt(scale);
            const int margin = scaled(focused ? look->focusMargin : look->margin, scale);
            const int radius = scaled(focused ? look->focusRadius : look->radius, scale);
            const QRect area = option->rect.adjusted(margin, margin, -margin, -margin);
            if (look->fill.isValid()) {
                // While focused, the fill's outline runs along the middle of the ring, so none of
                // it shows beyond the ring's smooth outer edge. Without focus there is no border
                // and the fill goes right up to the margin.
                fillRounded(painter, area, focused ? ring : 0, radius,
                            pressed ? look->pressedFill : look->fill);
            }
            if (focused) drawRing(painter, area, ring, radius, kFocusRing);
            if (look->pixelSize && !button->text.isEmpty()) {
                int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
                // Where shortcuts are not to be underlined, the flag still takes the ampersand out
                // of the text.
                if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget)) {
                    flags |= Qt::TextHideMnemonic;
                }
                // Inside the margin and the ring, where the style sheets put the label.
                const int contents =
                    focused ? scaled(look->focusMargin, scale) + ring : scaled(look->margin, scale);
                const QRect label = option->rect.adjusted(contents, contents, -contents, -contents);
                QFont font = painter->font();
                // At scale 1 the painter's font already has the size polish() gave the widget. At
                // other scales it is worked out from the look, not from the font, and held at 1 or
                // more because Qt takes no pixel size of 0.
                if (scale != 1) font.setPixelSize(std::max(1, scaled(look->pixelSize, scale)));
                const LabelFit fit = LabelFit::of(font, button->text, label, flags);
                painter->save();
                painter->setFont(fit.font);
                proxy()->drawItemText(painter, label, fit.flags, button->palette,
                                      option->state & State_Enabled, button->text,
                                      QPalette::ButtonText);
                painter->restore();
            }
            // The base style is skipped altogether, so neither its bevel nor its own focus mark
            // appears.
            return;
        }
    } else if (lookOf(widget) == QLatin1StringView("menuBar")) {
        if (element == CE_MenuBarEmptyArea) return;  // the widget's ground shows
        if (element == CE_MenuBarItem) {
            if (option->state & State_Selected) painter->fillRect(option->rect, kMenuBarSelected);
            // Called on QCommonStyle directly to pass over the desktop's style, which could paint
            // its own background over the fill. The common version draws just the item's content,
            // in the ButtonText colour set by polish().
            QCommonStyle::drawControl(element, option, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const QString look = lookOf(widget);
    if (element == PE_PanelLineEdit && look == QLatin1StringView("panelField")) {
        const qreal scale = ScaledContent::scaleOf(widget);
        const int ring = ringWidthAt(scale);
        const int radius = scaled(kPanelFieldRadius, scale);
        // The ring width is passed with or without focus, so the fill's rounded edge stays where
        // it is when the ring appears.
        fillRounded(painter, option->rect, ring, radius, kPanelFieldFill);
        if (option->state & State_HasFocus) {
            drawRing(painter, option->rect, ring, radius, kFocusRing);
        }
        return;
    }
    if (element == PE_Widget && look == QLatin1StringView("panel")) {
        painter->fillRect(option->rect, kPanelGround);
        return;
    }
    if (element == PE_Widget && look == QLatin1StringView("menuBar")) {
        painter->fillRect(option->rect, kMenuBarGround);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect ControlStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (element == SE_LineEditContents && lookOf(widget) == QLatin1StringView("panelField")) {
        const qreal scale = ScaledContent::scaleOf(widget);
        const int ring = ringWidthAt(scale);
        // The text keeps clear of the ring as well as the padding: at scale 1 that is 3 + 10 = 13
        // pixels on each side and 3 above and below, so a field of 200 by 40 leaves 174 by 34.
        const int side = ring + scaled(kPanelFieldPadding, scale);
        return option->rect.adjusted(side, ring, -side, -ring);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QIcon ControlStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // The icon can outlive the style, which may be replaced before the icon is drawn; the
        // QPointer then turns null and the icon is empty.
        QPointer<QStyle> base = baseStyle();
        // Read now and captured by value, because the widget and the option may be gone when the
        // icon is made.
        const bool rightToLeft = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
        return QIcon(new DeferredIconEngine([base, icon, rightToLeft] {
            if (!base) return QIcon();
            QStyleOption direction;
            direction.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
            return base->standardIcon(icon, &direction, nullptr);
        }));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace vp
