#pragma once

#include <QImage>

#include <cstdint>
#include <optional>

namespace vp {

// Draws the keypad and delete-key pictures from KeypadLayout, at KeypadLayout::deviceScale
// device pixels per logical pixel, on a transparent background.
class KeypadPainter {
public:
    // The whole keypad; the key with pressedTag, if any, drawn pressed.
    QImage keypad(std::optional<std::int64_t> pressedTag) const;
    QImage deleteKey(bool pressed) const;

private:
    QImage blankPicture(int logicalWidth, int logicalHeight) const;
};

}  // namespace vp
