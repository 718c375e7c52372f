#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace menumaker::detect {

struct Component
{
    PixelRect box;
    int pixels = 0;
};

// The 8-connected components of the set pixels of a mask (one byte per pixel), with a label
// per pixel: 0 where the mask is clear, else the component's index + 1.
struct Components
{
    std::vector<Component> list;
    std::vector<int> labels;
};

Components ConnectedComponents(const std::vector<std::uint8_t> &mask, int width, int height);

// A component that runs along all four sides of a rectangle and leaves its middle free: the
// outline of a framed or filled box rather than a letter.
struct RectangleOutline
{
    PixelRect sides;                   // its outermost straight rows and columns
    std::optional<PixelRect> touching; // the pixels of letters joined to it inside, if any
};
std::optional<RectangleOutline> FindRectangleOutline(const Components &components, int index,
                                                     int width, const OutlineParams &params);

// The outlines of boxes within a component that also holds lines running on past them: a
// seam or a rule that touches or crosses a box joins it in the mask. Each box is given once,
// by its outermost outline.
std::vector<RectangleOutline> OutlinesAmongLines(const Components &components, int index, int width,
                                                 const OutlineParams &params);

} // namespace menumaker::detect
