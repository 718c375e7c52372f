#include "detect/box_edges.h"

#include "detect/colour_steps.h"

#include <algorithm>
#include <vector>

namespace menumaker::detect {
namespace {

constexpr int kStepThreshold = 40;
// How far out from the innermost outline a frame's outer edge may lie.
constexpr int kInward = 2;
// A step belongs to the box when it is this strong against the strongest step nearby, or
// when nearly all of the side steps sharply there.
constexpr double kShareOfStrongest = 0.5;
constexpr double kSharpAlongSide = 0.85;
constexpr double kNotFading = 0.8;

// The steps on one side of a box, from `inner` - `outward` * kInward out to `reach` beyond
// `inner`. The search starts a little inside, so that the box's own step is among those
// compared even when specks beside the outline widen it.
struct SideSteps
{
    int first = 0;
    int outward = 1;
    std::vector<StepStrength> steps;
    std::size_t strongestAt = 0;

    int At(std::size_t i) const { return first + static_cast<int>(i) * outward; }

    // The outermost strong step up to `last`. A blurred edge fades outward from its
    // strongest step; a frame's outer edge is a step of its own, about as strong as the one
    // inside it.
    std::size_t Outermost(std::size_t last) const
    {
        const double strongest = steps[strongestAt].mean;
        for (std::size_t i = std::min(last, steps.size() - 1); i > strongestAt; --i) {
            const bool strong =
                steps[i].mean >= kShareOfStrongest * strongest || steps[i].share >= kSharpAlongSide;
            if (strong && steps[i].mean >= kNotFading * steps[i - 1].mean)
                return i;
        }
        return strongestAt;
    }
};

template <typename Strength>
SideSteps MeasureSide(int inner, int outward, int reach, Strength strength)
{
    SideSteps side;
    side.first = inner - kInward * outward;
    side.outward = outward;
    for (int i = 0; i <= kInward + reach; ++i) {
        side.steps.push_back(strength(side.At(side.steps.size())));
        if (side.steps.back().mean > side.steps[side.strongestAt].mean)
            side.strongestAt = side.steps.size() - 1;
    }
    return side;
}

} // namespace

PixelRect OuterBoxEdge(const Rgb8Image &image, const PixelRect &outline, int reach)
{
    // Measure each side away from the corners, where the other sides' steps lie.
    const PixelRect &o = outline;
    const int inset = std::min(4, std::min(o.width, o.height) / 4);
    const int x0 = o.left + inset, x1 = o.right() - inset;
    const int y0 = o.top + inset, y1 = o.bottom() - inset;
    const auto rowStep = [&](int y) {
        if (y <= 0 || y >= image.height)
            return StepStrength{};
        return RowStep(image, y, x0, x1, kStepThreshold);
    };
    const auto columnStep = [&](int x) {
        if (x <= 0 || x >= image.width)
            return StepStrength{};
        return ColumnStep(image, x, y0, y1, kStepThreshold);
    };
    // The outline holds the pixel above or left of each step it follows. A step at y lies
    // between rows y - 1 and y: the top row is y, the bottom row y - 1.
    const SideSteps sides[4] = {MeasureSide(o.top + 1, -1, reach, rowStep),
                                MeasureSide(o.bottom() + 1, 1, reach, rowStep),
                                MeasureSide(o.left + 1, -1, reach, columnStep),
                                MeasureSide(o.right() + 1, 1, reach, columnStep)};
    // A frame reaches about as far beyond the outline on every side. A step further out on
    // one side only is something else drawn beside the box: a line, a neighbour.
    std::size_t nearest = sides[0].steps.size();
    for (const SideSteps &side : sides)
        nearest = std::min(nearest, side.Outermost(side.steps.size()));
    int edge[4];
    for (int i = 0; i < 4; ++i)
        edge[i] = sides[i].At(sides[i].Outermost(nearest + 1));
    const int top = edge[0], bottom = edge[1] - 1, left = edge[2], right = edge[3] - 1;
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace menumaker::detect
