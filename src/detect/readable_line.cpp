#include "detect/readable_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace menumaker::detect {
namespace {

constexpr int kMaxEnlarging = 4;
constexpr int kMargin = 12;
// Below this distance from the background a pixel is background even in a faint picture.
constexpr int kLeastInk = 32;

using Colour = std::array<int, 3>;

Colour At(const Rgb8Image &image, int x, int y)
{
    const std::uint8_t *p = image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
    return {p[0], p[1], p[2]};
}

Colour RimMedian(const Rgb8Image &image, const PixelRect &area)
{
    std::array<std::vector<int>, 3> channels;
    const auto take = [&](int x, int y) {
        const Colour colour = At(image, x, y);
        for (int c = 0; c < 3; ++c)
            channels[c].push_back(colour[c]);
    };
    for (int x = area.left; x <= area.right(); ++x) {
        take(x, area.top);
        take(x, area.bottom());
    }
    for (int y = area.top; y <= area.bottom(); ++y) {
        take(area.left, y);
        take(area.right(), y);
    }
    Colour median{};
    for (int c = 0; c < 3; ++c) {
        auto middle = channels[c].begin() + channels[c].size() / 2;
        std::nth_element(channels[c].begin(), middle, channels[c].end());
        median[c] = *middle;
    }
    return median;
}

// Otsu's threshold over values 0..255: the split that best separates two groups.
int OtsuThreshold(const std::vector<int> &values)
{
    std::array<double, 256> histogram{};
    for (int v : values)
        histogram[static_cast<std::size_t>(v)] += 1;
    double total = 0, sum = 0;
    for (int v = 0; v < 256; ++v) {
        total += histogram[v];
        sum += v * histogram[v];
    }
    double belowCount = 0, belowSum = 0, best = -1;
    int threshold = 128;
    for (int v = 0; v < 256; ++v) {
        belowCount += histogram[v];
        belowSum += v * histogram[v];
        const double aboveCount = total - belowCount;
        if (belowCount == 0 || aboveCount == 0)
            continue;
        const double meanBelow = belowSum / belowCount;
        const double meanAbove = (sum - belowSum) / aboveCount;
        const double between =
            belowCount * aboveCount * (meanBelow - meanAbove) * (meanBelow - meanAbove);
        if (between > best) {
            best = between;
            threshold = v;
        }
    }
    return threshold;
}

// How far each pixel of the area is from its background, and the distance that splits
// ink from background.
struct InkDistances
{
    std::vector<int> distance;
    int threshold = 0;
};

InkDistances MeasureInk(const Rgb8Image &image, const PixelRect &area)
{
    const Colour background = RimMedian(image, area);
    InkDistances ink;
    ink.distance.resize(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const Colour colour = At(image, area.left + x, area.top + y);
            int largest = 0;
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(colour[c] - background[c]));
            ink.distance[static_cast<std::size_t>(y) * area.width + x] = largest;
        }
    ink.threshold = std::max(kLeastInk, OtsuThreshold(ink.distance));
    return ink;
}

} // namespace

int InkContrast(const Rgb8Image &image, const PixelRect &area)
{
    const InkDistances ink = MeasureInk(image, area);
    return *std::max_element(ink.distance.begin(), ink.distance.end());
}

namespace {

// Whether the ink in the box [left, right] x [top, bottom] ends, at its left or right, in a
// solid mark set apart from the rest by more than half the box's height, about as wide as it
// is high and lower than the letters: a bullet or a square beside the text, not a letter.
template <typename IsInk>
bool MarkApart(const IsInk &isInk, int left, int top, int right, int bottom)
{
    const int height = bottom - top + 1;
    const auto columnInk = [&](int x) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            count += isInk(x, y) ? 1 : 0;
        return count;
    };
    // The mark's columns from `from` inward (`step`) up to the first empty column, and the
    // empty ones after it.
    const auto markAt = [&](int from, int step) {
        int x = from;
        while (x >= left && x <= right && columnInk(x) > 0)
            x += step;
        const int markEnd = x - step;
        int gap = 0;
        while (x >= left && x <= right && columnInk(x) == 0) {
            ++gap;
            x += step;
        }
        if (x < left || x > right || gap * 2 <= height)
            return false;
        const int x0 = std::min(from, markEnd), x1 = std::max(from, markEnd);
        int y0 = bottom, y1 = top, ink = 0;
        for (int mx = x0; mx <= x1; ++mx)
            for (int y = top; y <= bottom; ++y)
                if (isInk(mx, y)) {
                    ++ink;
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        const int width = x1 - x0 + 1, markHeight = y1 - y0 + 1;
        const bool squarish = width * 10 >= markHeight * 6 && width * 10 <= markHeight * 16;
        const bool solid = ink * 10 >= width * markHeight * 6;
        return squarish && solid && markHeight * 10 <= height * 8 && markHeight * 10 >= height * 3;
    };
    return markAt(left, 1) || markAt(right, -1);
}

} // namespace

std::optional<InkBounds> InkBox(const Rgb8Image &image, const PixelRect &area)
{
    const InkDistances ink = MeasureInk(image, area);
    const auto isInk = [&](int x, int y) {
        return ink.distance[static_cast<std::size_t>(y) * area.width + x] > ink.threshold;
    };
    int left = area.width, top = area.height, right = -1, bottom = -1;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (isInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::nullopt;
    InkBounds bounds;
    bounds.box = {area.left + left, area.top + top, right - left + 1, bottom - top + 1};
    // Letters leave gaps along every edge of their box; a frame runs along all four.
    const auto fullRow = [&](int y) {
        int count = 0;
        for (int x = left; x <= right; ++x)
            count += isInk(x, y) ? 1 : 0;
        return count * 10 >= (right - left + 1) * 9;
    };
    const auto fullColumn = [&](int x) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            count += isInk(x, y) ? 1 : 0;
        return count * 10 >= (bottom - top + 1) * 9;
    };
    bounds.framed = fullRow(top) && fullRow(bottom) && fullColumn(left) && fullColumn(right);
    if (bounds.framed)
        return bounds;
    // A rule drawn under or over the letters, clear of them, is no part of them: full rows
    // at the bottom or top with an empty row between them and the letters.
    const auto emptyRow = [&](int y) {
        for (int x = left; x <= right; ++x)
            if (isInk(x, y))
                return false;
        return true;
    };
    int lettersTop = top, lettersBottom = bottom;
    for (int y = bottom; y > top && fullRow(y); --y)
        if (emptyRow(y - 1))
            lettersBottom = y - 2;
    for (int y = top; y < lettersBottom && fullRow(y); ++y)
        if (emptyRow(y + 1))
            lettersTop = y + 2;
    if (lettersTop == top && lettersBottom == bottom) {
        bounds.markApart = MarkApart(isInk, left, top, right, bottom);
        return bounds;
    }
    while (lettersBottom > lettersTop && emptyRow(lettersBottom))
        --lettersBottom;
    while (lettersTop < lettersBottom && emptyRow(lettersTop))
        ++lettersTop;
    int lettersLeft = area.width, lettersRight = -1;
    for (int y = lettersTop; y <= lettersBottom; ++y)
        for (int x = left; x <= right; ++x)
            if (isInk(x, y)) {
                lettersLeft = std::min(lettersLeft, x);
                lettersRight = std::max(lettersRight, x);
            }
    if (lettersRight < 0)
        return bounds;
    bounds.box = {area.left + lettersLeft, area.top + lettersTop, lettersRight - lettersLeft + 1,
                  lettersBottom - lettersTop + 1};
    bounds.markApart = MarkApart(isInk, lettersLeft, lettersTop, lettersRight, lettersBottom);
    return bounds;
}

GreyImage ReadableLine(const Rgb8Image &image, const PixelRect &area, int letterHeight)
{
    const InkDistances ink = MeasureInk(image, area);
    const std::vector<int> &distance = ink.distance;
    const int threshold = ink.threshold;

    const int scale = std::clamp(letterHeight / std::max(area.height, 1), 1, kMaxEnlarging);
    GreyImage line;
    line.width = area.width * scale + 2 * kMargin;
    line.height = area.height * scale + 2 * kMargin;
    line.pixels.assign(static_cast<std::size_t>(line.width) * line.height, 255);
    // Bilinear enlarging of the distances before the threshold keeps the letters' curves.
    for (int y = 0; y < area.height * scale; ++y) {
        const double sy = std::clamp((y + 0.5) / scale - 0.5, 0.0, area.height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, area.height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < area.width * scale; ++x) {
            const double sx = std::clamp((x + 0.5) / scale - 0.5, 0.0, area.width - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, area.width - 1);
            const double fx = sx - x0;
            const auto d = [&](int px, int py) {
                return distance[static_cast<std::size_t>(py) * area.width + px];
            };
            const double value = (1 - fy) * ((1 - fx) * d(x0, y0) + fx * d(x1, y0)) +
                                 fy * ((1 - fx) * d(x0, y1) + fx * d(x1, y1));
            if (value > threshold)
                line.pixels[static_cast<std::size_t>(y + kMargin) * line.width + x + kMargin] = 0;
        }
    }
    return line;
}

} // namespace menumaker::detect
