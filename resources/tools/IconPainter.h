#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <vector>

#include "resources/tools/KeypadLayout.h"

namespace vp {

// Draws the application icon, the tray dialer's icon and the dialer's symbolic tray icon. Each
// icon is a list of filled shapes on a square of KeypadLayout::iconSize units, so the same
// drawing gives the pictures at every size and the scalable SVG files.
class IconPainter {
public:
    // One filled shape: a solid colour, or a gradient from top to bottom of the shape.
    struct Layer {
        QPainterPath shape;
        QColor top;
        QColor bottom;
    };
    using Drawing = std::vector<Layer>;

    // A dark tile with the keypad's dots and a green call key.
    Drawing applicationDrawing() const;
    // A green disc with a handset; few, bold shapes so it still reads at 22 pixels.
    Drawing dialerDrawing() const;
    // The handset alone, in one colour that the desktop replaces with its own.
    Drawing symbolicDialerDrawing() const;
    // For trays that show icons as drawn (XEmbed): a dark green disc in a light rim with a white
    // handset, so that the disc reads on a light tray and the rim and handset on a dark one.
    Drawing trayDialerDrawing() const;

    QImage applicationIcon(int size = KeypadLayout::iconSize) const;
    QImage dialerIcon(int size = KeypadLayout::iconSize) const;

    // The drawing as a size by size picture.
    static QImage render(const Drawing& drawing, int size);
    // The drawing as an SVG document. A symbolic one has every shape filled with the current
    // text colour of the desktop's style sheet (grey where there is none), as icon themes expect.
    static QByteArray svg(const Drawing& drawing, bool symbolic = false);
};

}  // namespace vp
