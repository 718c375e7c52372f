/*
 * Finds thin strokes by comparing a picture's brightness with copies from which narrow detail has
 * been smoothed away. Least and greatest values over a square, taken in either order, give an
 * opening and a closing of the brightness plane, and a pixel's distance from them is how far it
 * stands out. A histogram of those distances sets the one threshold that turns them into both
 * masks.
 */
#include "detect/stroke_mask.h"

#include <algorithm>
#include <array>

namespace menumaker::detect {
namespace {

using Plane = std::vector<int>;

Plane Brightness(const Rgb8Image &image)
{
    Plane luma(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < luma.size(); ++i) {
        const std::uint8_t *p = image.rgb.data() + i * 3;
        // The weights add up to 1000, so brightness stays within 0 to 255, which the histogram of
        // 256 levels relies on.
        luma[i] = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
    }
    return luma;
}

// The least (or, with `largest`, the greatest) value over a square around each pixel: along
// the rows, then along the columns, each pass one shift of the whole row at a time.
template <bool largest> Plane SquareExtreme(const Plane &plane, int width, int height, int radius)
{
    const auto better = [](int a, int b) { return largest ? std::max(a, b) : std::min(a, b); };
    Plane along(plane), result(plane.size());
    for (int y = 0; y < height; ++y) {
        const int *row = plane.data() + static_cast<std::ptrdiff_t>(y) * width;
        int *out = along.data() + static_cast<std::ptrdiff_t>(y) * width;
        // Values are read from the untouched plane, not from the row being built, so the reach is
        // exactly `radius` pixels. At the picture's borders the square is cut off, not padded.
        for (int shift = 1; shift <= radius; ++shift) {
            for (int x = 0; x + shift < width; ++x)
                out[x] = better(out[x], row[x + shift]);
            for (int x = shift; x < width; ++x)
                out[x] = better(out[x], row[x - shift]);
        }
    }
    for (int y = 0; y < height; ++y) {
        int *out = result.data() + static_cast<std::ptrdiff_t>(y) * width;
        const int from = std::max(0, y - radius), to = std::min(height - 1, y + radius);
        std::copy_n(along.data() + static_cast<std::ptrdiff_t>(from) * width, width, out);
        for (int k = from + 1; k <= to; ++k) {
            const int *row = along.data() + static_cast<std::ptrdiff_t>(k) * width;
            for (int x = 0; x < width; ++x)
                out[x] = better(out[x], row[x]);
        }
    }
    return result;
}

} // namespace

StrokeMasks FindStrokes(const Rgb8Image &image, int radius, int least)
{
    const int width = image.width, height = image.height;
    const Plane luma = Brightness(image);
    // An opening keeps what a whole square fits in: what it takes away is a bright stroke. A
    // closing does the same for dark ones.
    const Plane opened = SquareExtreme<true>(SquareExtreme<false>(luma, width, height, radius),
                                             width, height, radius);
    const Plane closed = SquareExtreme<false>(SquareExtreme<true>(luma, width, height, radius),
                                              width, height, radius);
    // An opening is never above the plane and a closing never below it, so the larger difference
    // is a valid index.
    std::array<std::size_t, 256> histogram{};
    for (std::size_t i = 0; i < luma.size(); ++i)
        ++histogram[static_cast<std::size_t>(std::max(luma[i] - opened[i], closed[i] - luma[i]))];
    int grain = 255;
    std::size_t below = 0;
    for (int level = 0; level < 256; ++level) {
        below += histogram[static_cast<std::size_t>(level)];
        // The lowest level that at least nine tenths of the pixels do not exceed: of 100 pixels,
        // where the count reaches 90.
        if (below * 10 >= luma.size() * 9) {
            grain = level;
            break;
        }
    }
    StrokeMasks strokes;
    // A grain of 20 gives 48 unless `least` is higher; a grain of 0 gives 8 or `least`.
    strokes.threshold = std::max(least, 2 * grain + 8);
    strokes.bright.resize(luma.size());
    strokes.dark.resize(luma.size());
    for (std::size_t i = 0; i < luma.size(); ++i) {
        strokes.bright[i] = luma[i] - opened[i] > strokes.threshold ? 1 : 0;
        strokes.dark[i] = closed[i] - luma[i] > strokes.threshold ? 1 : 0;
    }
    return strokes;
}

} // namespace menumaker::detect
