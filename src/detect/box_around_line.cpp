/*
 * Walks outward from a line of text to the nearest colour step on each side that runs along enough
 * of the stretch measured. Top and bottom come first, because the rows between them are what the
 * left and right searches measure along. The four steps must then pass a second test as sides of
 * one rectangle, or there is no box.
 */
#include "detect/box_around_line.h"

#include "detect/colour_steps.h"

namespace menumaker::detect {
namespace {

template <typename Strength>
std::optional<int> FirstStep(int from, int step, int reach, int limit, double along,
                             Strength strength)
{
    // Tries `from` itself and up to `reach` places beyond it. The image's border ends the search,
    // as a step needs a pixel line on both sides.
    for (int i = 0; i <= reach; ++i) {
        const int at = from + i * step;
        if (at <= 0 || at >= limit)
            return std::nullopt;
        if (strength(at) >= along)
            return at;
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelRect> BoxAroundLine(const Rgb8Image &image, const PixelRect &line, int threshold,
                                       const BoxAroundLineParams &params)
{
    const auto rowShare = [&](int from, int to) {
        return [&image, from, to, threshold](int y) {
            return RowStep(image, y, from, to, threshold).share;
        };
    };
    const auto columnShare = [&](int from, int to) {
        return [&image, from, to, threshold](int x) {
            return ColumnStep(image, x, from, to, threshold).share;
        };
    };
    // Boxes leave about a letter's height of room around their text, rarely more.
    const int verticalReach = line.height + 12;
    const int horizontalReach = 3 * line.height + 40;
    // A step at y lies between rows y - 1 and y.
    const double along = params.alongLine;
    const auto top = FirstStep(line.top, -1, verticalReach, image.height, along,
                               rowShare(line.left, line.right()));
    const auto bottom = FirstStep(line.bottom() + 1, 1, verticalReach, image.height, along,
                                  rowShare(line.left, line.right()));
    if (!top || !bottom)
        return std::nullopt;
    const auto left = FirstStep(line.left, -1, horizontalReach, image.width, along,
                                columnShare(*top, *bottom - 1));
    const auto right = FirstStep(line.right() + 1, 1, horizontalReach, image.width, along,
                                 columnShare(*top, *bottom - 1));
    if (!left || !right)
        return std::nullopt;
    // The right and bottom steps lie just past the inside: steps at 10 and 50 enclose columns 10
    // to 49, a width of 40.
    const PixelRect inside{*left, *top, *right - *left, *bottom - *top};
    const double side = params.alongSide;
    // Top and bottom were measured only across the text's width. Measured again across the box's
    // full width, a step that stops soon after the text, such as an underline, can fall short
    // here.
    const bool whole = rowShare(inside.left, inside.right())(inside.top) >= side &&
                       rowShare(inside.left, inside.right())(inside.bottom() + 1) >= side &&
                       columnShare(inside.top, inside.bottom())(inside.left) >= side &&
                       columnShare(inside.top, inside.bottom())(inside.right() + 1) >= side;
    if (!whole)
        return std::nullopt;
    return inside;
}

} // namespace menumaker::detect
