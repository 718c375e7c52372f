#pragma once

#include "detect/image_types.h"

namespace menumaker::detect {

// The outer edge of a box, exact to the pixel, from the bounding box of its outline in the
// sharp-change mask (which also holds the pixels just outside the box): on each side the
// outermost strong colour step near the outline's edge.
PixelRect OuterBoxEdge(const Rgb8Image &image, const PixelRect &outline);

} // namespace menumaker::detect
