#pragma once

#include "detect/image_types.h"

#include <cstdint>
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

// Whether a component runs along all four sides of its own box and leaves the middle free:
// the outline of a framed or filled rectangle rather than a letter.
bool IsRectangleOutline(const Components &components, int index, int width);

} // namespace menumaker::detect
