#include "detect/box_around_line.h"

#include "detect/colour_steps.h"

namespace menumaker::detect {
namespace {

// Along the line's width nearly every column must step for a row to be a side of its box,
// and along the whole box a little less, for the ends the line does not reach.
constexpr double kAlongLine = 0.9;
constexpr double kAlongSide = 0.85;

template <typename Strength>
std::optional<int> FirstStep(int from, int step, int reach, int limit, Strength strength)
{
    for (int i = 0; i <= reach; ++i) {
        const int at = from + i * step;
        if (at <= 0 || at >= limit)
            return std::nullopt;
        if (strength(at) >= kAlongLine)
            return at;
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelRect> BoxAroundLine(const Rgb8Image &image, const PixelRect &line, int threshold)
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
    const auto top =
        FirstStep(line.top, -1, verticalReach, image.height, rowShare(line.left, line.right()));
    const auto bottom = FirstStep(line.bottom() + 1, 1, verticalReach, image.height,
                                  rowShare(line.left, line.right()));
    if (!top || !bottom)
        return std::nullopt;
    const auto left =
        FirstStep(line.left, -1, horizontalReach, image.width, columnShare(*top, *bottom - 1));
    const auto right = FirstStep(line.right() + 1, 1, horizontalReach, image.width,
                                 columnShare(*top, *bottom - 1));
    if (!left || !right)
        return std::nullopt;
    const PixelRect inside{*left, *top, *right - *left, *bottom - *top};
    const bool whole = rowShare(inside.left, inside.right())(inside.top) >= kAlongSide &&
                       rowShare(inside.left, inside.right())(inside.bottom() + 1) >= kAlongSide &&
                       columnShare(inside.top, inside.bottom())(inside.left) >= kAlongSide &&
                       columnShare(inside.top, inside.bottom())(inside.right() + 1) >= kAlongSide;
    if (!whole)
        return std::nullopt;
    return inside;
}

} // namespace menumaker::detect
