#pragma once

#include "detect/image_types.h"

#include <cstdint>
#include <vector>

namespace menumaker::detect {

// The pixels of thin strokes, bright ones and dark ones apart: those that stand out in
// brightness from what a square of 2 * `radius` + 1 pixels around them holds without them
// (a morphological top-hat). A letter's strokes and a thin frame are kept; the edge between
// two patches of a texture, a gradient's bands and the face of a box are not, however sharp.
// A pixel belongs to a stroke when it stands out by more than the threshold: at least
// `least`, and well above what nine in ten of the picture's pixels reach, the backdrop's
// own grain. One byte per pixel, 1 or 0.
struct StrokeMasks
{
    std::vector<std::uint8_t> bright;
    std::vector<std::uint8_t> dark;
    int threshold = 0;
};
StrokeMasks FindStrokes(const Rgb8Image &image, int radius, int least);

} // namespace menumaker::detect
