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

// The box's edge among the steps from `inner` - `outward` * kInward out to `reach` beyond
// beyond `inner`: the outermost strong one. The search starts a little inside, so that the
// box's own step is among those compared even when specks beside the outline widen it.
template <typename Strength>
int OutermostStrongStep(int inner, int outward, int reach, Strength strength)
{
    const int first = inner - kInward * outward;
    std::vector<StepStrength> steps;
    double strongest = 0;
    std::size_t strongestAt = 0;
    for (int i = 0; i <= kInward + reach; ++i) {
        steps.push_back(strength(first + i * outward));
        if (steps.back().mean > strongest) {
            strongest = steps.back().mean;
            strongestAt = steps.size() - 1;
        }
    }
    // A blurred edge fades outward from its strongest step; a frame's outer edge is a step
    // of its own, about as strong as the one inside it.
    for (std::size_t i = steps.size() - 1; i > strongestAt; --i) {
        const bool strong =
            steps[i].mean >= kShareOfStrongest * strongest || steps[i].share >= kSharpAlongSide;
        if (strong && steps[i].mean >= kNotFading * steps[i - 1].mean)
            return first + static_cast<int>(i) * outward;
    }
    return first + static_cast<int>(strongestAt) * outward;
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
    const int top = OutermostStrongStep(o.top + 1, -1, reach, rowStep);
    const int bottom = OutermostStrongStep(o.bottom() + 1, 1, reach, rowStep) - 1;
    const int left = OutermostStrongStep(o.left + 1, -1, reach, columnStep);
    const int right = OutermostStrongStep(o.right() + 1, 1, reach, columnStep) - 1;
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace menumaker::detect
