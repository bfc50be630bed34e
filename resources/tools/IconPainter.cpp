#include "resources/tools/IconPainter.h"

#include "resources/tools/KeypadLayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>

namespace vp {

namespace {

const QColor callGreen(52, 199, 89);
const QColor callGreenDark(30, 150, 62);

// A handset in a box of about 100 units: a curved handle between earpiece and mouthpiece.
QPainterPath handsetOutline() {
    const QPointF pivot(70, 30);
    constexpr qreal reach = 52;
    QPainterPath handle;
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
    mouthpiece.addRoundedRect(QRectF(66, 59, 27, 32), 9, 9);
    return handset.united(earpiece).united(mouthpiece).simplified();
}

// The outline scaled to `size` across its larger side and centred on `centre`.
QPainterPath placed(const QPainterPath& path, QPointF centre, qreal size) {
    const QRectF box = path.boundingRect();
    const qreal scale = size / std::max(box.width(), box.height());
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

QImage blankIcon() {
    QImage image(KeypadLayout::iconSize, KeypadLayout::iconSize,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage IconPainter::applicationIcon() const {
    QImage image = blankIcon();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal size = KeypadLayout::iconSize;

    const QRectF tile(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, QColor(58, 64, 78));
    shade.setColorAt(1, QColor(22, 25, 32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(tile, size * 0.2, size * 0.2);

    // Three columns by four rows, as on the keypad; the bottom row holds the call key alone.
    const qreal pitch = tile.height() / 4.6;
    const qreal dot = pitch * 0.3;
    const QPointF firstDot(tile.center().x() - pitch, tile.top() + pitch * 0.8);
    painter.setBrush(QColor(255, 255, 255, 235));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawEllipse(firstDot + QPointF(column * pitch, row * pitch), dot, dot);
        }
    }
    const QPointF callCentre = firstDot + QPointF(pitch, 3 * pitch);
    const qreal callRadius = pitch * 0.52;
    painter.setBrush(callGreen);
    painter.drawEllipse(callCentre, callRadius, callRadius);
    painter.fillPath(placed(handsetOutline(), callCentre, callRadius * 1.15), Qt::white);
    return image;
}

QImage IconPainter::dialerIcon() const {
    QImage image = blankIcon();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal size = KeypadLayout::iconSize;
    const QPointF centre(size / 2, size / 2);
    const qreal radius = size * 0.46;

    QLinearGradient shade(0, centre.y() - radius, 0, centre.y() + radius);
    shade.setColorAt(0, callGreen);
    shade.setColorAt(1, callGreenDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
    painter.fillPath(placed(handsetOutline(), centre, radius * 1.1), Qt::white);
    return image;
}

}  // namespace vp
