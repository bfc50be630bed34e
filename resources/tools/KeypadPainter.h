#pragma once

#include <QImage>

#include <cstdint>
#include <optional>

namespace vp {

// Draws the keypad and delete-key pictures from KeypadLayout, at deviceScale device pixels per
// logical pixel, on a transparent background. Every scale draws the same shapes.
class KeypadPainter {
public:
    explicit KeypadPainter(int deviceScale) : deviceScale_(deviceScale) {}

    // The whole keypad; the key with pressedTag, if any, drawn pressed.
    QImage keypad(std::optional<std::int64_t> pressedTag) const;
    QImage deleteKey(bool pressed) const;

private:
    QImage blankPicture(int logicalWidth, int logicalHeight) const;

    int deviceScale_;
};

}  // namespace vp
