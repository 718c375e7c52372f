/*
 * Measures how far colours differ and combines, compares and grows pixel rectangles, whose right()
 * and bottom() are the last column and row inside, so a size taken from two sides adds one.
 */
#include "detect/image_types.h"

#include <algorithm>
#include <cstdlib>

namespace menumaker::detect {

int ColourApart(const InkColour &a, const InkColour &b)
{
    int largest = 0;
    for (int c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(a[c] - b[c]));
    return largest;
}

PixelRect Union(const PixelRect &a, const PixelRect &b)
{
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    // Columns 2..4 and 6..7 give a width of 7 - 2 + 1 = 6, the gap between them included.
    return {left, top, std::max(a.right(), b.right()) - left + 1,
            std::max(a.bottom(), b.bottom()) - top + 1};
}

bool SidesWithin(const PixelRect &a, const PixelRect &b, int slack)
{
    return std::abs(a.left - b.left) <= slack && std::abs(a.top - b.top) <= slack &&
           std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

PixelRect Grown(const PixelRect &rect, int margin, int width, int height)
{
    const int left = std::max(0, rect.left - margin);
    const int top = std::max(0, rect.top - margin);
    // Each side is clamped alone: columns 2..5 grown by 3 in a picture 20 wide become 0..8.
    const int right = std::min(width - 1, rect.right() + margin);
    const int bottom = std::min(height - 1, rect.bottom() + margin);
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace menumaker::detect
