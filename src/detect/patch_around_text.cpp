#include "detect/patch_around_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace menumaker::detect {
namespace {

using Colour = std::array<int, 3>;

// One line parallel to a side of the letters, `distance` pixels out, over their extent.
struct Side
{
    int dx = 0; // outward
    int dy = 0;
};

// The colour of two neighbouring lines: each channel's mean over its middle half, so that
// letters nearby and grain count for little while a palette's dithering averages out.
Colour ColourOfLines(const Rgb8Image &image, const PixelRect &letters, const Side &side,
                     int distance, int linesTaken, bool &inside)
{
    std::array<std::vector<int>, 3> channels;
    const bool across = side.dy != 0; // lines along x
    const int from = across ? letters.left : letters.top;
    const int to = across ? letters.right() : letters.bottom();
    const int limit = across ? image.height : image.width;
    for (int line = distance; line < distance + linesTaken; ++line) {
        const int fixed = across ? (side.dy < 0 ? letters.top - line : letters.bottom() + line)
                                 : (side.dx < 0 ? letters.left - line : letters.right() + line);
        inside = fixed >= 0 && fixed < limit;
        if (!inside)
            return {};
        for (int i = from; i <= to; ++i) {
            const int x = across ? i : fixed, y = across ? fixed : i;
            const std::uint8_t *p =
                image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
            for (int c = 0; c < 3; ++c)
                channels[c].push_back(p[c]);
        }
    }
    Colour colour{};
    for (int c = 0; c < 3; ++c) {
        std::vector<int> &values = channels[c];
        std::sort(values.begin(), values.end());
        const std::size_t quarter = values.size() / 4;
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(quarter);
        const auto last = values.end() - static_cast<std::ptrdiff_t>(quarter);
        long sum = 0;
        for (auto v = first; v != last; ++v)
            sum += *v;
        colour[c] = static_cast<int>(sum / std::max<std::ptrdiff_t>(1, last - first));
    }
    return colour;
}

// Whether the background beside the letters changes within `reach` lines outward.
bool EndsWithin(const Rgb8Image &image, const PixelRect &letters, const Side &side, int reach,
                int least, const PatchParams &params)
{
    bool inside = false;
    const int lines = params.linesTaken;
    const Colour background =
        ColourOfLines(image, letters, side, params.backgroundAt, lines, inside);
    if (!inside)
        return false;
    // The patch ends where the colour departs and stays away: past its edge, not on a speck.
    bool departed = false;
    for (int distance = params.backgroundAt + lines; distance <= reach; ++distance) {
        const Colour colour = ColourOfLines(image, letters, side, distance, lines, inside);
        if (!inside)
            return false;
        const bool away = ColourApart(colour, background) > least;
        if (away && departed)
            return true;
        departed = away;
    }
    return false;
}

// Whether a line one to three pixels wide runs along the letters' side within `reach` lines
// outward, standing out in one channel by more than `least` from the lines on either side of
// it, one way: a frame's side.
bool LineWithin(const Rgb8Image &image, const PixelRect &letters, const Side &side, int reach,
                int least, const PatchParams &params)
{
    std::vector<Colour> lines;
    for (int distance = 0; distance <= reach + params.thickestFrame; ++distance) {
        bool inside = false;
        const Colour colour = ColourOfLines(image, letters, side, distance, 1, inside);
        if (!inside)
            break;
        lines.push_back(colour);
    }
    const int count = static_cast<int>(lines.size());
    for (int first = params.backgroundAt + 1; first <= reach; ++first)
        for (int width = 1; width <= params.thickestFrame && first + width < count; ++width)
            for (int c = 0; c < 3; ++c) {
                const int before = lines[first - 1][c], after = lines[first + width][c];
                bool lighter = true, darker = true;
                for (int line = first; line < first + width; ++line) {
                    const int value = lines[line][c];
                    lighter = lighter && value > before + least && value > after + least;
                    darker = darker && value < before - least && value < after - least;
                }
                if (lighter || darker)
                    return true;
            }
    return false;
}

// Whether `holds` is true of every side of the letters, each looked at as far out as a
// caption's box leaves room around its letters: a little above and below, more beside.
template <typename SideTest>
bool AllAround(const PixelRect &letters, const PatchParams &params, const SideTest &holds)
{
    const int height = letters.height;
    const int aboveAndBelow = height + 4;
    const int beside = std::max(4 * height + 8, (params.widestButton - letters.width) / 2);
    return holds(Side{0, -1}, aboveAndBelow) && holds(Side{0, 1}, aboveAndBelow) &&
           holds(Side{-1, 0}, beside) && holds(Side{1, 0}, beside);
}

} // namespace

bool FramedAroundText(const Rgb8Image &image, const PixelRect &letters, int least,
                      const PatchParams &params)
{
    return AllAround(letters, params, [&](const Side &side, int reach) {
        return LineWithin(image, letters, side, reach, least, params);
    });
}

bool OnPatchAroundText(const Rgb8Image &image, const PixelRect &letters, int least,
                       const PatchParams &params)
{
    return AllAround(letters, params, [&](const Side &side, int reach) {
        return EndsWithin(image, letters, side, reach, least, params);
    });
}

} // namespace menumaker::detect
