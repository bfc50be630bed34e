#include "resources/tools/KeypadPainter.h"

#include "resources/tools/KeypadLayout.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace vp {

namespace {

struct KeyColors {
    QColor fill;
    QColor ring;
    QColor symbol;
    QColor letters;
};

const KeyColors restingKey{QColor(255, 255, 255, 46), QColor(255, 255, 255, 36),
                           QColor(255, 255, 255), QColor(255, 255, 255, 200)};
// A pressed key lights up almost white, so its label turns dark to stay readable: over the dark
// panel the label stands out from the face by more than 12:1.
const KeyColors pressedKey{QColor(255, 255, 255, 235), QColor(255, 255, 255), QColor(28, 28, 30),
                           QColor(44, 44, 46)};

// Part of the build's dependencies, so the pictures come out the same on every build machine;
// where it is missing, the font library substitutes its default sans face.
const char* const fontFamily = "DejaVu Sans";
constexpr qreal symbolPixelSize = 34;
constexpr qreal lettersPixelSize = 10;
constexpr qreal lettersSpacing = 2;  // extra logical pixels between letters
// Offsets from the key's centre; symbols without letters are centred instead.
constexpr qreal symbolBaseline = 8;
constexpr qreal lettersBaseline = 23;

// A glyph outline, so that it can be placed by its exact ink box.
QPainterPath textPath(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

void drawCentred(QPainter& painter, const QPainterPath& path, QPointF centre, QColor color) {
    const QRectF ink = path.boundingRect();
    painter.fillPath(path.translated(centre - ink.center()), color);
}

void drawOnBaseline(QPainter& painter, const QPainterPath& path, QPointF centre, qreal baseline,
                    QColor color) {
    const QRectF ink = path.boundingRect();
    painter.fillPath(path.translated(centre.x() - ink.center().x(), centre.y() + baseline), color);
}

// A six-spoked asterisk reads better at key size than the font's small raised one.
QPainterPath starPath(QPointF centre) {
    constexpr qreal spoke = 9.5;
    QPainterPath spokes;
    for (int i = 0; i < 3; ++i) {
        QLineF line(centre, centre + QPointF(spoke, 0));
        line.setAngle(90 + 60 * i);
        spokes.moveTo(line.p2());
        spokes.lineTo(centre - (line.p2() - centre));
    }
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(spokes).simplified();
}

}  // namespace

QImage KeypadPainter::blankPicture(int logicalWidth, int logicalHeight) const {
    QImage image(logicalWidth * deviceScale_, logicalHeight * deviceScale_,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(deviceScale_);
    image.fill(Qt::transparent);
    return image;
}

QImage KeypadPainter::keypad(std::optional<std::int64_t> pressedTag) const {
    QImage image = blankPicture(KeypadLayout::pictureWidth, KeypadLayout::pictureHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont symbolFont(QString::fromLatin1(fontFamily));
    symbolFont.setPixelSize(int(symbolPixelSize));
    symbolFont.setHintingPreference(QFont::PreferNoHinting);
    QFont lettersFont(QString::fromLatin1(fontFamily));
    lettersFont.setPixelSize(int(lettersPixelSize));
    lettersFont.setBold(true);
    lettersFont.setLetterSpacing(QFont::AbsoluteSpacing, lettersSpacing);
    lettersFont.setHintingPreference(QFont::PreferNoHinting);

    constexpr qreal half = KeypadLayout::cellSize / 2.0;
    constexpr qreal radius = KeypadLayout::keyDiameter / 2.0;
    for (std::size_t i = 0; i < KeypadLayout::keys.size(); ++i) {
        const KeypadLayout::Key& key = KeypadLayout::keys[i];
        const KeyColors& colors = key.tag == pressedTag ? pressedKey : restingKey;
        const QPointF centre(KeypadLayout::cellLeft(i) + half, KeypadLayout::cellTop(i) + half);

        painter.setPen(QPen(colors.ring, 1));
        painter.setBrush(colors.fill);
        painter.drawEllipse(centre, radius - 0.5, radius - 0.5);

        const QString symbol = QString::fromUtf8(key.symbol.data(), qsizetype(key.symbol.size()));
        const QString letters =
            QString::fromUtf8(key.letters.data(), qsizetype(key.letters.size()));
        if (key.tag == KeypadLayout::starTag) {
            painter.fillPath(starPath(centre), colors.symbol);
        } else if (key.tag == KeypadLayout::poundTag) {
            drawCentred(painter, textPath(symbol, symbolFont), centre, colors.symbol);
        } else {
            drawOnBaseline(painter, textPath(symbol, symbolFont), centre, symbolBaseline,
                           colors.symbol);
        }
        if (!letters.isEmpty()) {
            // Letter spacing also trails the last letter; centre on the ink, not the advance.
            drawOnBaseline(painter, textPath(letters, lettersFont), centre, lettersBaseline,
                           colors.letters);
        }
    }
    return image;
}

QImage KeypadPainter::deleteKey(bool pressed) const {
    QImage image = blankPicture(KeypadLayout::deleteKeyWidth, KeypadLayout::deleteKeyHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A tag pointing left, with a cross in its body.
    const QPolygonF tag{{5, 16}, {15, 6}, {39, 6}, {39, 26}, {15, 26}};
    const QPointF crossCentre(26.5, 16);
    constexpr qreal crossHalf = 4.5;
    QPainterPath cross;
    cross.moveTo(crossCentre + QPointF(-crossHalf, -crossHalf));
    cross.lineTo(crossCentre + QPointF(crossHalf, crossHalf));
    cross.moveTo(crossCentre + QPointF(crossHalf, -crossHalf));
    cross.lineTo(crossCentre + QPointF(-crossHalf, crossHalf));

    const QColor ink(255, 255, 255, pressed ? 255 : 215);
    QPen outline(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(pressed ? QBrush(ink) : QBrush(Qt::NoBrush));
    painter.drawPolygon(tag);

    painter.setBrush(Qt::NoBrush);
    if (pressed) {
        // Punch the cross out of the filled tag so the background shows through it.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        outline.setColor(Qt::black);
    }
    painter.setPen(outline);
    painter.drawPath(cross);
    return image;
}

}  // namespace vp
