#pragma once

#include <QImage>

namespace vp {

// Draws the application icon and the tray dialer's icon, KeypadLayout::iconSize square.
class IconPainter {
public:
    // A dark tile with the keypad's dots and a green call key.
    QImage applicationIcon() const;
    // A green disc with a handset; few, bold shapes so it still reads at 22 pixels.
    QImage dialerIcon() const;
};

}  // namespace vp
