#pragma once

#include "detect/image_types.h"

namespace menumaker::detect {

// The outer edge of a box, exact to the pixel, from an outline of it in the sharp-change
// mask: on each side the outermost strong colour step from a little inside the outline to
// `reach` pixels beyond it. Averaged along each side, the steps hold on noisy and dithered
// pictures, where the mask breaks up. An outline of the frame's outer edge needs little
// reach; one of its inner edge needs a frame's depth.
PixelRect OuterBoxEdge(const Rgb8Image &image, const PixelRect &outline, int reach);

} // namespace menumaker::detect
