#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vp {

// Geometry of the keypad picture and its overlay buttons, in logical pixels. The pictures are
// drawn from these numbers, and the window places its key buttons with the same ones, so a
// press picture lights up exactly under the button that was pressed.
struct KeypadLayout {
    struct Key {
        std::int64_t tag;          // sent by the key's button; also names its press picture
        std::string_view symbol;   // drawn large: a digit, "*" or "#"
        std::string_view letters;  // drawn small under the symbol; empty for none
    };

    static constexpr int columnCount = 3;
    static constexpr int rowCount = 4;
    static constexpr int cellSize = 92;
    static constexpr int keyDiameter = 76;
    static constexpr int pictureWidth = columnCount * cellSize;  // 276
    static constexpr int pictureHeight = rowCount * cellSize;    // 368

    static constexpr int deleteKeyWidth = 44;
    static constexpr int deleteKeyHeight = 32;

    // The device pixels per logical pixel the pictures are drawn at, one file each: NAME.png,
    // NAME@2x.png, NAME@3x.png. A screen gets the smallest that is at least its own ratio.
    static constexpr std::array<int, 3> deviceScales{1, 2, 3};
    // Application and tray icons, in device pixels.
    static constexpr int iconSize = 256;

    static constexpr std::int64_t starTag = 210;
    static constexpr std::int64_t poundTag = 550;
    static constexpr std::int64_t deleteTag = 50;

    // Row by row, left to right.
    static constexpr std::array<Key, columnCount * rowCount> keys{{
        {1, "1", ""},
        {2, "2", "ABC"},
        {3, "3", "DEF"},
        {4, "4", "GHI"},
        {5, "5", "JKL"},
        {6, "6", "MNO"},
        {7, "7", "PQRS"},
        {8, "8", "TUV"},
        {9, "9", "WXYZ"},
        {starTag, "*", ""},
        {0, "0", "+"},
        {poundTag, "#", ""},
    }};

    static constexpr int rowOf(std::size_t keyIndex) { return int(keyIndex) / columnCount; }
    static constexpr int columnOf(std::size_t keyIndex) { return int(keyIndex) % columnCount; }
    // Top-left corner of a key's cell; the cell is cellSize square.
    static constexpr int cellLeft(std::size_t keyIndex) { return columnOf(keyIndex) * cellSize; }
    static constexpr int cellTop(std::size_t keyIndex) { return rowOf(keyIndex) * cellSize; }
};

}  // namespace vp
