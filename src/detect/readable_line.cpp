#include "detect/readable_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace menumaker::detect {
namespace {

using Colour = InkColour;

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

// Each channel's mean over the pixels of `parts`: the colour a dithered fill mixes.
Colour MeanOver(const Rgb8Image &image, std::initializer_list<PixelRect> parts)
{
    std::array<long, 3> sums{};
    long count = 0;
    for (const PixelRect &part : parts)
        for (int y = part.top; y <= part.bottom(); ++y)
            for (int x = part.left; x <= part.right(); ++x, ++count) {
                const Colour colour = At(image, x, y);
                for (int c = 0; c < 3; ++c)
                    sums[c] += colour[c];
            }
    Colour mean{};
    for (int c = 0; c < 3; ++c)
        mean[c] = static_cast<int>(sums[c] / std::max(1L, count));
    return mean;
}

// The background of each row of `area` where it shades from top to bottom, as a gradient or
// metallic face does: the mean colour at the row's two ends, clear of the letters, over the
// rows beside it too. Elsewhere, and where the two ends of many rows differ (a texture, not a
// shaded face), the rim's one colour for every row.
std::vector<Colour> RowBackgrounds(const Rgb8Image &image, const PixelRect &area,
                                   const InkParams &params)
{
    const std::vector<Colour> rim(static_cast<std::size_t>(area.height), RimMedian(image, area));
    const int ends = params.rowEnds;
    if (area.width < 2 * ends + 2 ||
        ColourApart(MeanOver(image, {{area.left, area.top, area.width, 1}}),
                    MeanOver(image, {{area.left, area.bottom(), area.width, 1}})) <=
            params.leastInk)
        return rim;
    std::vector<Colour> backgrounds;
    int unlikeEnds = 0;
    for (int y = area.top; y <= area.bottom(); ++y) {
        const int top = std::max(area.top, y - 1), bottom = std::min(area.bottom(), y + 1);
        const PixelRect left{area.left, top, ends, bottom - top + 1};
        const PixelRect right{area.right() - ends + 1, top, ends, bottom - top + 1};
        if (ColourApart(MeanOver(image, {left}), MeanOver(image, {right})) > params.leastInk)
            ++unlikeEnds;
        backgrounds.push_back(MeanOver(image, {left, right}));
    }
    return unlikeEnds * 4 > area.height ? rim : backgrounds;
}

// Each row's ink against the rim's colour, or with `rowByRow` against the row's own
// background where the area's changes from top to bottom.
InkDistances MeasureInk(const Rgb8Image &image, const PixelRect &area, const InkParams &params,
                        bool rowByRow = false)
{
    const std::vector<Colour> backgrounds =
        rowByRow
            ? RowBackgrounds(image, area, params)
            : std::vector<Colour>(static_cast<std::size_t>(area.height), RimMedian(image, area));
    InkDistances ink;
    ink.distance.resize(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            ink.distance[static_cast<std::size_t>(y) * area.width + x] = ColourApart(
                At(image, area.left + x, area.top + y), backgrounds[static_cast<std::size_t>(y)]);
    ink.threshold = std::max(params.leastInk, OtsuThreshold(ink.distance));
    return ink;
}

// How close each pixel of the area is to the letters' colour: as close as the background's
// colour is far from it, less its own distance; the ink is the pixels nearer the letters'
// colour than half that.
InkDistances MeasureNearInk(const Rgb8Image &image, const PixelRect &area, const Colour &letters)
{
    const int contrast = ColourApart(letters, RimMedian(image, area));
    InkDistances ink;
    ink.distance.resize(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            ink.distance[static_cast<std::size_t>(y) * area.width + x] = std::max(
                0, contrast - ColourApart(At(image, area.left + x, area.top + y), letters));
    ink.threshold = contrast / 2;
    return ink;
}

} // namespace

int InkContrast(const Rgb8Image &image, const PixelRect &area, const InkParams &params)
{
    const InkDistances ink = MeasureInk(image, area, params);
    return *std::max_element(ink.distance.begin(), ink.distance.end());
}

namespace {

// Where the ink lies within [x0, x1] x [y0, y1], and how many of its pixels are ink.
struct InkExtent
{
    int left = 0, top = 0, right = -1, bottom = -1;
    int pixels = 0;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

template <typename IsInk> InkExtent ExtentOfInk(const IsInk &isInk, int x0, int y0, int x1, int y1)
{
    InkExtent extent{x1 + 1, y1 + 1, x0 - 1, y0 - 1, 0};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (isInk(x, y)) {
                ++extent.pixels;
                extent.left = std::min(extent.left, x);
                extent.right = std::max(extent.right, x);
                extent.top = std::min(extent.top, y);
                extent.bottom = std::max(extent.bottom, y);
            }
    return extent;
}

// Whether the ink of `letters` ends, at its left or right, in a solid mark set apart from
// the rest by more than half its height, about as wide as it is high and lower than the
// letters: a bullet or a square beside the text, not a letter.
template <typename IsInk> bool MarkApart(const IsInk &isInk, const InkExtent &letters)
{
    const int height = letters.height();
    const auto columnInk = [&](int x) {
        return ExtentOfInk(isInk, x, letters.top, x, letters.bottom).pixels;
    };
    const auto inside = [&](int x) { return x >= letters.left && x <= letters.right; };
    // The mark's columns from `from` inward (`step`) up to the first empty column, and the
    // empty ones after it.
    const auto markAt = [&](int from, int step) {
        int x = from;
        while (inside(x) && columnInk(x) > 0)
            x += step;
        const int markEnd = x - step;
        int gap = 0;
        while (inside(x) && columnInk(x) == 0) {
            ++gap;
            x += step;
        }
        if (!inside(x) || gap * 2 <= height)
            return false;
        const InkExtent mark = ExtentOfInk(isInk, std::min(from, markEnd), letters.top,
                                           std::max(from, markEnd), letters.bottom);
        const int width = mark.width(), markHeight = mark.height();
        const bool squarish = width * 10 >= markHeight * 6 && width * 10 <= markHeight * 16;
        const bool solid = mark.pixels * 10 >= width * markHeight * 6;
        return squarish && solid && markHeight * 10 <= height * 8 && markHeight * 10 >= height * 3;
    };
    return markAt(letters.left, 1) || markAt(letters.right, -1);
}

} // namespace

std::optional<InkBounds> InkBox(const Rgb8Image &image, const PixelRect &area,
                                const InkParams &params)
{
    const InkDistances ink = MeasureInk(image, area, params);
    const auto isInk = [&](int x, int y) {
        return ink.distance[static_cast<std::size_t>(y) * area.width + x] > ink.threshold;
    };
    const InkExtent all = ExtentOfInk(isInk, 0, 0, area.width - 1, area.height - 1);
    if (all.pixels == 0)
        return std::nullopt;
    const auto boxOf = [&](const InkExtent &extent) {
        return PixelRect{area.left + extent.left, area.top + extent.top, extent.width(),
                         extent.height()};
    };
    InkBounds bounds;
    bounds.box = boxOf(all);
    // Letters leave gaps along every edge of their box; a frame runs along all four.
    const auto inkInRow = [&](int y) {
        return ExtentOfInk(isInk, all.left, y, all.right, y).pixels;
    };
    const auto fullRow = [&](int y) { return inkInRow(y) * 10 >= all.width() * 9; };
    const auto fullColumn = [&](int x) {
        return ExtentOfInk(isInk, x, all.top, x, all.bottom).pixels * 10 >= all.height() * 9;
    };
    bounds.framed =
        fullRow(all.top) && fullRow(all.bottom) && fullColumn(all.left) && fullColumn(all.right);
    if (bounds.framed)
        return bounds;
    // A rule drawn under or over the letters, clear of them, is no part of them: full rows
    // at the bottom or top with an empty row between them and the letters.
    int lettersTop = all.top, lettersBottom = all.bottom;
    for (int y = all.bottom; y > all.top && fullRow(y); --y)
        if (inkInRow(y - 1) == 0)
            lettersBottom = y - 2;
    for (int y = all.top; y < lettersBottom && fullRow(y); ++y)
        if (inkInRow(y + 1) == 0)
            lettersTop = y + 2;
    const InkExtent letters = ExtentOfInk(isInk, all.left, lettersTop, all.right, lettersBottom);
    if (letters.pixels == 0)
        return bounds;
    bounds.box = boxOf(letters);
    bounds.markApart = MarkApart(isInk, letters);
    return bounds;
}

std::vector<InkColour> InkColourClasses(const Rgb8Image &image, const PixelRect &area,
                                        const InkParams &params)
{
    const InkDistances ink = MeasureInk(image, area, params);
    const Colour background = RimMedian(image, area);
    const auto brightness = [](const Colour &c) { return c[0] * 3 + c[1] * 6 + c[2]; };
    const int backgroundBrightness = brightness(background);
    std::array<std::array<long, 3>, 2> sums{};
    std::array<long, 2> counts{};
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            if (ink.distance[static_cast<std::size_t>(y) * area.width + x] <= ink.threshold)
                continue;
            const Colour colour = At(image, area.left + x, area.top + y);
            const std::size_t side = brightness(colour) > backgroundBrightness ? 1 : 0;
            ++counts[side];
            for (int c = 0; c < 3; ++c)
                sums[side][c] += colour[c];
        }
    const long all = counts[0] + counts[1];
    std::vector<InkColour> classes;
    for (std::size_t side = 0; side < 2; ++side)
        if (counts[side] > 0 && counts[side] * 100 >= all * params.leastClassShare) {
            Colour mean{};
            for (int c = 0; c < 3; ++c)
                mean[c] = static_cast<int>(sums[side][c] / counts[side]);
            classes.push_back(mean);
        }
    if (classes.size() < 2)
        return {};
    // The class further from the background first: letters stand out more than their shadow.
    if (ColourApart(classes[1], background) > ColourApart(classes[0], background))
        std::swap(classes[0], classes[1]);
    return classes;
}

std::optional<PixelRect> NearInkBox(const Rgb8Image &image, const PixelRect &area,
                                    const PixelRect &letters, const InkColour &ink)
{
    const InkDistances near = MeasureNearInk(image, area, ink);
    const auto isInk = [&](int x, int y) {
        return letters.contains(area.left + x, area.top + y) &&
               near.distance[static_cast<std::size_t>(y) * area.width + x] > near.threshold;
    };
    const InkExtent extent = ExtentOfInk(isInk, 0, 0, area.width - 1, area.height - 1);
    if (extent.pixels == 0)
        return std::nullopt;
    return PixelRect{area.left + extent.left, area.top + extent.top, extent.width(),
                     extent.height()};
}

GreyImage ReadableLine(const Rgb8Image &image, const PixelRect &area, int letterHeight,
                       const InkParams &params, bool onFace,
                       const std::optional<InkColour> &letters)
{
    // A button's face may shade from top to bottom; its letters stand out from each row's.
    const InkDistances ink =
        letters ? MeasureNearInk(image, area, *letters) : MeasureInk(image, area, params, onFace);
    const int margin = params.margin;
    const std::vector<int> &distance = ink.distance;
    const int threshold = ink.threshold;

    const int scale = std::clamp(letterHeight / std::max(area.height, 1), 1, params.maxEnlarging);
    GreyImage line;
    line.width = area.width * scale + 2 * margin;
    line.height = area.height * scale + 2 * margin;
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
                line.pixels[static_cast<std::size_t>(y + margin) * line.width + x + margin] = 0;
        }
    }
    return line;
}

PixelRect PictureBoxOf(const PixelRect &inLine, const GreyImage &line, const PixelRect &area,
                       const InkParams &params)
{
    const int scale = std::max((line.width - 2 * params.margin) / std::max(area.width, 1), 1);
    const auto x = [&](int at) {
        return area.left + std::clamp((at - params.margin) / scale, 0, area.width - 1);
    };
    const auto y = [&](int at) {
        return area.top + std::clamp((at - params.margin) / scale, 0, area.height - 1);
    };
    const int left = x(inLine.left), top = y(inLine.top);
    return {left, top, x(inLine.right()) - left + 1, y(inLine.bottom()) - top + 1};
}

} // namespace menumaker::detect
