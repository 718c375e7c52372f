#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace menumaker::detect {

// A picture as the finder reads it: row-major, 3 bytes (red, green, blue) per pixel, rows
// without padding.
struct Rgb8Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A colour: red, green and blue, 0..255 each.
using InkColour = std::array<int, 3>;

// How far apart two colours are: the largest difference of one channel.
int ColourApart(const InkColour &a, const InkColour &b);

// A rectangle of pixels: `left` and `top` are the first column and row inside it.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    bool contains(int x, int y) const
    {
        return x >= left && x <= right() && y >= top && y <= bottom();
    }
    bool contains(const PixelRect &other) const
    {
        return other.left >= left && other.top >= top && other.right() <= right() &&
               other.bottom() <= bottom();
    }

    friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

// The smallest rectangle holding both.
PixelRect Union(const PixelRect &a, const PixelRect &b);

// Whether each side of `a` lies within `slack` pixels of the same side of `b`.
bool SidesWithin(const PixelRect &a, const PixelRect &b, int slack);

// `rect` grown by `margin` on every side, kept inside a picture of width x height.
PixelRect Grown(const PixelRect &rect, int margin, int width, int height);

} // namespace menumaker::detect
