/*
 * Builds each icon as a list of filled vector shapes on a 256-unit square and turns such a list
 * into pixels or SVG text. The drawing methods share one handset outline, which placed() scales
 * and centres for the icon at hand. Layers are painted in list order, so a later one covers those
 * before it. render() and svg() read the same list, which keeps pictures and SVG files alike.
 * Nothing is kept between calls, so the methods can be called in any order.
 */
#include "resources/tools/IconPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace vp {

namespace {

// A qreal, so that size / kSize keeps its fraction: 16 / kSize is 0.0625, where two ints would
// give 0.
constexpr qreal kSize = KeypadLayout::iconSize;
const QColor callGreen(52, 199, 89);
const QColor callGreenDark(30, 150, 62);
// Dark enough to stand out 3:1 on a light tray, and under white 5:1.
const QColor trayGreen(0x1a, 0x73, 0x37);
const QColor trayRim(0xf6, 0xf6, 0xf4);
// The colour symbolic icons show where the desktop does not recolour them.
const QColor symbolicGrey(0xbe, 0xbe, 0xbe);

// A handset in a box of about 100 units: a curved handle between earpiece and mouthpiece.
QPainterPath handsetOutline() {
    // The handle is a quarter circle round the pivot, from (18, 30) on its left down to (70, 82)
    // below it. Both ends lie inside the rounded boxes added further down, which hide the flat
    // caps.
    const QPointF pivot(70, 30);
    constexpr qreal reach = 52;
    QPainterPath handle;
    // Moves to the start of the arc first; arcTo() would otherwise join it to the path's origin
    // with a straight line.
    handle.arcMoveTo(pivot.x() - reach, pivot.y() - reach, 2 * reach, 2 * reach, 180);
    handle.arcTo(pivot.x() - reach, pivot.y() - reach, 2 * reach, 2 * reach, 180, 90);
    QPainterPathStroker stroker;
    stroker.setWidth(17);
    stroker.setCapStyle(Qt::FlatCap);

    QPainterPath handset = stroker.createStroke(handle);
    QPainterPath earpiece;
    earpiece.addRoundedRect(QRectF(9, 7, 32, 27), 9, 9);
    // The mouthpiece mirrors the earpiece across the handle's axis of symmetry.
    QPainterPath mouthpiece;
    // The axis is the line x + y = 100, so a point (x, y) goes to (100 - y, 100 - x): the
    // earpiece's 9 to 41 by 7 to 34 becomes 66 to 93 by 59 to 91. Move one box and the other has
    // to follow.
    mouthpiece.addRoundedRect(QRectF(66, 59, 27, 32), 9, 9);
    // Merges the overlapping parts into one outline, so that no overlap is left for an odd-even
    // fill to leave blank.
    return handset.united(earpiece).united(mouthpiece).simplified();
}

// The outline scaled to `size` across its larger side and centred on `centre`.
QPainterPath placed(const QPainterPath& path, QPointF centre, qreal size) {
    const QRectF box = path.boundingRect();
    // Needs a path with some extent, since an empty box would divide by zero.
    const qreal scale = size / std::max(box.width(), box.height());
    QTransform transform;
    // QTransform applies the last call first: the box's centre moves to the origin, is scaled
    // there, and then goes to `centre`. In another order the scale would shift the shape as well.
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

QPainterPath disc(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QByteArray number(qreal value) { return QByteArray::number(value, 'f', 2); }

// Drops the alpha, which svg() writes separately as fill-opacity.
QByteArray svgColour(const QColor& colour) { return colour.name(QColor::HexRgb).toLatin1(); }

// Qt stores a cubic curve as one CurveToElement and two CurveToDataElements, so the three cases
// together write "C" with its three points. The final Z closes the last subpath; a fill treats the
// earlier ones as closed anyway.
QByteArray pathData(const QPainterPath& path) {
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QByteArray point = number(element.x) + ' ' + number(element.y);
        switch (element.type) {
            case QPainterPath::MoveToElement:
                data += 'M' + point;
                break;
            case QPainterPath::LineToElement:
                data += 'L' + point;
                break;
            case QPainterPath::CurveToElement:
                data += 'C' + point;
                break;
            case QPainterPath::CurveToDataElement:
                data += ' ' + point;
                break;
        }
    }
    return data + 'Z';
}

}  // namespace

IconPainter::Drawing IconPainter::applicationDrawing() const {
    Drawing drawing;
    const QRectF tile(kSize * 0.06, kSize * 0.06, kSize * 0.88, kSize * 0.88);
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, kSize * 0.2, kSize * 0.2);
    drawing.push_back({tileShape, QColor(58, 64, 78), QColor(22, 25, 32)});

    // Three columns by four rows, as on the keypad; the bottom row holds the call key alone.
    const qreal pitch = tile.height() / 4.6;
    // The tile is 225.28 high, so the pitch is about 49 and a dot's radius about 14.7. The middle
    // column lies on the tile's centre line. The call key's centre comes out at y 201.5 with
    // radius 25.5, which ends at 227, inside the tile's lower edge at 240.6.
    const qreal dot = pitch * 0.3;
    const QPointF firstDot(tile.center().x() - pitch, tile.top() + pitch * 0.8);
    QPainterPath dots;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            dots.addEllipse(firstDot + QPointF(column * pitch, row * pitch), dot, dot);
        }
    }
    const QColor white(255, 255, 255, 235);
    drawing.push_back({dots, white, white});
    const QPointF callCentre = firstDot + QPointF(pitch, 3 * pitch);
    const qreal callRadius = pitch * 0.52;
    drawing.push_back({disc(callCentre, callRadius), callGreen, callGreen});
    // The handset's box is 1.15 radii wide, so its corners lie about 0.81 radii from the centre,
    // within the disc.
    drawing.push_back(
        {placed(handsetOutline(), callCentre, callRadius * 1.15), Qt::white, Qt::white});
    return drawing;
}

IconPainter::Drawing IconPainter::dialerDrawing() const {
    const QPointF centre(kSize / 2, kSize / 2);
    const qreal radius = kSize * 0.46;
    return {{disc(centre, radius), callGreen, callGreenDark},
            {placed(handsetOutline(), centre, radius * 1.1), Qt::white, Qt::white}};
}

IconPainter::Drawing IconPainter::symbolicDialerDrawing() const {
    const QPointF centre(kSize / 2, kSize / 2);
    // 224 of the 256 units, which leaves a margin of 16 units, or one pixel at 16 pixels.
    return {{placed(handsetOutline(), centre, kSize * 0.875), symbolicGrey, symbolicGrey}};
}

IconPainter::Drawing IconPainter::trayDialerDrawing() const {
    const QPointF centre(kSize / 2, kSize / 2);
    const qreal radius = kSize * 0.48;
    // Thick enough to keep a whole pixel at 16 pixels.
    const qreal rim = kSize * 0.07;
    // The rim is what the smaller green disc leaves uncovered of the first, so the order of these
    // layers matters.
    return {{disc(centre, radius), trayRim, trayRim},
            {disc(centre, radius - rim), trayGreen, trayGreen},
            {placed(handsetOutline(), centre, (radius - rim) * 1.1), Qt::white, Qt::white}};
}

QImage IconPainter::applicationIcon(int size) const { return render(applicationDrawing(), size); }

QImage IconPainter::dialerIcon(int size) const { return render(dialerDrawing(), size); }

QImage IconPainter::render(const Drawing& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before shapes are blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter works in icon units, so shapes and gradient ends need no scaling of
    // their own.
    painter.scale(size / kSize, size / kSize);
    painter.setPen(Qt::NoPen);
    for (const Layer& layer : drawing) {
        const QRectF box = layer.shape.boundingRect();
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0, layer.top);
        shade.setColorAt(1, layer.bottom);
        painter.fillPath(layer.shape, shade);
    }
    return image;
}

QByteArray IconPainter::svg(const Drawing& drawing, bool symbolic) {
    const QByteArray size = QByteArray::number(KeypadLayout::iconSize);
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n";
    if (symbolic) {
        // KDE's themes recolour through this style sheet; GNOME's replace the fill itself.
        text += "<style id=\"current-color-scheme\">.ColorScheme-Text{color:" +
                svgColour(symbolicGrey) + ";}</style>\n";
    }
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        const Layer& layer = drawing[i];
        // Written out because the defaults differ: a QPainterPath starts as odd-even, an SVG path
        // as nonzero.
        const QByteArray rule = layer.shape.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        QByteArray fill;
        if (symbolic) {
            fill = "class=\"ColorScheme-Text\" fill=\"currentColor\"";
        } else if (layer.top == layer.bottom) {
            fill = "fill=\"" + svgColour(layer.top) + '"';
        } else {
            const QRectF box = layer.shape.boundingRect();
            // The layer's index keeps gradient ids unique within the document.
            const QByteArray id = "shade" + QByteArray::number(static_cast<int>(i));
            text += "<linearGradient id=\"" + id +
                    "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + number(box.top()) +
                    "\" x2=\"0\" y2=\"" + number(box.bottom()) + "\">" +
                    "<stop offset=\"0\" stop-color=\"" + svgColour(layer.top) + "\"/>" +
                    "<stop offset=\"1\" stop-color=\"" + svgColour(layer.bottom) + "\"/>" +
                    "</linearGradient>\n";
            fill = "fill=\"url(#" + id + ")\"";
        }
        // One opacity serves the whole shape and comes from the top colour, so both colours of a
        // layer need the same alpha. The keypad dots' 235 becomes 0.92.
        if (layer.top.alpha() != 255) fill += " fill-opacity=\"" + number(layer.top.alphaF()) + '"';
        text +=
            "<path " + fill + " fill-rule=\"" + rule + "\" d=\"" + pathData(layer.shape) + "\"/>\n";
    }
    return text + "</svg>\n";
}

}  // namespace vp
