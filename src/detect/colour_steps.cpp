#include "detect/colour_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace menumaker::detect {
namespace {

const std::uint8_t *PixelAt(const Rgb8Image &image, int x, int y)
{
    return image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
}

// The colour at (x, y) averaged with its two neighbours along (dx, dy), inside the picture.
struct Mean3
{
    int channel[3] = {0, 0, 0};
};
Mean3 MeanAlong(const Rgb8Image &image, int x, int y, int dx, int dy)
{
    Mean3 mean;
    int count = 0;
    for (int k = -1; k <= 1; ++k) {
        const int px = x + k * dx;
        const int py = y + k * dy;
        if (px < 0 || py < 0 || px >= image.width || py >= image.height)
            continue;
        const std::uint8_t *p = PixelAt(image, px, py);
        for (int c = 0; c < 3; ++c)
            mean.channel[c] += p[c];
        ++count;
    }
    for (int c = 0; c < 3; ++c)
        mean.channel[c] /= std::max(count, 1);
    return mean;
}

int Luma(const Mean3 &mean)
{
    return (299 * mean.channel[0] + 587 * mean.channel[1] + 114 * mean.channel[2]) / 1000;
}

int Distance(const Mean3 &a, const Mean3 &b)
{
    int largest = 0;
    for (int c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(a.channel[c] - b.channel[c]));
    return largest;
}

// Steps between (x - ax, y - ay) and (x, y) for the points of a line along (dx, dy).
StepStrength LineStep(const Rgb8Image &image, int x, int y, int ax, int ay, int dx, int dy,
                      int length, int threshold)
{
    StepStrength strength;
    if (length <= 0)
        return strength;
    int above = 0;
    long total = 0, brightness = 0;
    std::array<long, 3> change{};
    for (int i = 0; i < length; ++i) {
        const int px = x + i * dx;
        const int py = y + i * dy;
        if (px - ax < 0 || py - ay < 0 || px >= image.width || py >= image.height)
            continue;
        const Mean3 before = MeanAlong(image, px - ax, py - ay, dx, dy);
        const Mean3 after = MeanAlong(image, px, py, dx, dy);
        const int step = Distance(before, after);
        total += step;
        above += step > threshold ? 1 : 0;
        brightness += std::abs(Luma(after) - Luma(before));
        for (int c = 0; c < 3; ++c)
            change[c] += after.channel[c] - before.channel[c];
    }
    strength.share = static_cast<double>(above) / length;
    strength.mean = static_cast<double>(total) / length;
    strength.brightness = static_cast<double>(brightness) / length;
    for (int c = 0; c < 3; ++c)
        strength.change[c] = static_cast<double>(change[c]) / length;
    return strength;
}

// Every pixel's MeanAlong the same direction, computed once for a whole-picture pass.
std::vector<Mean3> MeansAlong(const Rgb8Image &image, int dx, int dy)
{
    std::vector<Mean3> means(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            means[static_cast<std::size_t>(y) * image.width + x] = MeanAlong(image, x, y, dx, dy);
    return means;
}

} // namespace

int ColourDistance(const Rgb8Image &image, int x1, int y1, int x2, int y2)
{
    const std::uint8_t *a = PixelAt(image, x1, y1);
    const std::uint8_t *b = PixelAt(image, x2, y2);
    int largest = 0;
    for (int c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(a[c] - b[c]));
    return largest;
}

int NoiseLevel(const Rgb8Image &image)
{
    const std::vector<Mean3> vertical = MeansAlong(image, 0, 1);
    const auto at = [&](int x, int y) -> const Mean3 & {
        return vertical[static_cast<std::size_t>(y) * image.width + x];
    };
    std::vector<int> histogram(256, 0);
    int count = 0;
    for (int y = 1; y + 1 < image.height; y += 2)
        for (int x = 0; x + 1 < image.width; ++x, ++count)
            ++histogram[static_cast<std::size_t>(Distance(at(x, y), at(x + 1, y)))];
    // Most of a screen is backdrop: what nine in ten neighbouring pairs stay under.
    int below = 0;
    for (int level = 0; level < 256; ++level) {
        below += histogram[static_cast<std::size_t>(level)];
        if (below * 10 >= count * 9)
            return level;
    }
    return 255;
}

std::vector<std::uint8_t> SharpChangeMask(const Rgb8Image &image, int threshold)
{
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(image.width) * image.height, 0);
    // Each side of a pair is averaged along the edge between them. Pairs two pixels apart
    // catch the edges JPEG and smoothing spread over a pixel or two: a ramp whose two halves
    // both change, not a sharp step beside a flat pixel, which the close pair marks already.
    const std::vector<Mean3> vertical = MeansAlong(image, 0, 1);
    const std::vector<Mean3> horizontal = MeansAlong(image, 1, 0);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * image.width + x; };
    const auto distanceAcross = [&](int x, int y, int span) {
        return Distance(vertical[index(x, y)], vertical[index(x + span, y)]);
    };
    const auto distanceDown = [&](int x, int y, int span) {
        return Distance(horizontal[index(x, y)], horizontal[index(x, y + span)]);
    };
    const int rampHalf = threshold / 4;
    const auto rampAcross = [&](int x, int y) {
        return x > 0 && x + 1 < image.width && distanceAcross(x - 1, y, 2) > threshold &&
               distanceAcross(x - 1, y, 1) > rampHalf && distanceAcross(x, y, 1) > rampHalf;
    };
    const auto rampDown = [&](int x, int y) {
        return y > 0 && y + 1 < image.height && distanceDown(x, y - 1, 2) > threshold &&
               distanceDown(x, y - 1, 1) > rampHalf && distanceDown(x, y, 1) > rampHalf;
    };
    // A close pair marks its left or upper pixel, a ramp its middle one.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool across = x + 1 < image.width && distanceAcross(x, y, 1) > threshold;
            const bool down = y + 1 < image.height && distanceDown(x, y, 1) > threshold;
            if (across || down || rampAcross(x, y) || rampDown(x, y))
                mask[static_cast<std::size_t>(y) * image.width + x] = 1;
        }
    return mask;
}

StepStrength RowStep(const Rgb8Image &image, int y, int from, int to, int threshold)
{
    return LineStep(image, from, y, 0, 1, 1, 0, to - from + 1, threshold);
}

StepStrength ColumnStep(const Rgb8Image &image, int x, int from, int to, int threshold)
{
    return LineStep(image, x, from, 1, 0, 0, 1, to - from + 1, threshold);
}

double FromShadeOf(const std::array<double, 3> &colour, const std::array<double, 3> &of)
{
    double dot = 0, length = 0;
    for (int c = 0; c < 3; ++c) {
        dot += colour[c] * of[c];
        length += of[c] * of[c];
    }
    const double scale = length > 0 ? dot / length : 0;
    double farthest = 0;
    for (int c = 0; c < 3; ++c)
        farthest = std::max(farthest, std::abs(colour[c] - scale * of[c]));
    return farthest;
}

} // namespace menumaker::detect
