#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <optional>

namespace menumaker::detect {

// The inside of a box drawn around a line of text, where the sharp-change mask shows no
// whole outline (noise, JPEG blocks): the nearest straight colour steps above, below, left and
// right of the line that run along the box's whole sides. Nothing when there is no such box.
std::optional<PixelRect> BoxAroundLine(const Rgb8Image &image, const PixelRect &line, int threshold,
                                       const BoxAroundLineParams &params);

} // namespace menumaker::detect
