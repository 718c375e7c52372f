#pragma once

#include "detect/image_types.h"

namespace menumaker::detect {

// The outer edge of a box, exact to the pixel, from the bounding box of the innermost
// outline of its frame in the sharp-change mask: on each side the outermost strong colour
// step from there to a frame's depth further out. Averaged along each side, the steps hold
// on noisy and dithered pictures, where the mask breaks up.
PixelRect OuterBoxEdge(const Rgb8Image &image, const PixelRect &innerOutline);

} // namespace menumaker::detect
