#include "detect/box_edges.h"

#include "detect/colour_steps.h"

#include <algorithm>

namespace menumaker::detect {
namespace {

constexpr int kStepThreshold = 24;
// A step counts as the box's edge when it is at least this share of the strongest nearby.
constexpr double kEdgeShareOfStrongest = 0.6;
// How far from the outline's bounding box the edge may lie (blur, ringing).
constexpr int kSearchDepth = 3;

// Of the steps at positions `first`, `first + direction`, ..., the one nearest `first` that
// is nearly as strong as the strongest; `first` is the outermost position.
template <typename Strength> int OutermostStrongStep(int first, int direction, Strength strength)
{
    double strongest = 0;
    double values[kSearchDepth + 1];
    for (int i = 0; i <= kSearchDepth; ++i) {
        values[i] = strength(first + i * direction);
        strongest = std::max(strongest, values[i]);
    }
    for (int i = 0; i <= kSearchDepth; ++i)
        if (values[i] >= kEdgeShareOfStrongest * strongest)
            return first + i * direction;
    return first;
}

} // namespace

PixelRect OuterBoxEdge(const Rgb8Image &image, const PixelRect &outline)
{
    // Measure each side away from the corners, where the other sides' steps lie.
    const int inset = std::min(4, std::min(outline.width, outline.height) / 4);
    const int x0 = outline.left + inset, x1 = outline.right() - inset;
    const int y0 = outline.top + inset, y1 = outline.bottom() - inset;
    const auto rowStep = [&](int y) {
        if (y <= 0 || y >= image.height)
            return 0.0;
        return RowStep(image, y, x0, x1, kStepThreshold).mean;
    };
    const auto columnStep = [&](int x) {
        if (x <= 0 || x >= image.width)
            return 0.0;
        return ColumnStep(image, x, y0, y1, kStepThreshold).mean;
    };
    // A step at y lies between rows y - 1 and y: the top row is y, the bottom row y - 1.
    const int top = OutermostStrongStep(outline.top, 1, rowStep);
    const int bottom = OutermostStrongStep(outline.bottom() + 1, -1, rowStep) - 1;
    const int left = OutermostStrongStep(outline.left, 1, columnStep);
    const int right = OutermostStrongStep(outline.right() + 1, -1, columnStep) - 1;
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace menumaker::detect
