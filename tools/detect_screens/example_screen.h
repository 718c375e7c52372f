#pragma once

// The boxes examples/make_selection_screen.cpp draws on the example Axis screen
// (examples/hangarg.bmp, .jpg, .gif), in row order: a frame on a filled rectangle each.

#include "detect/image_types.h"

namespace menumaker::screens {

inline constexpr detect::PixelRect kExampleBoxes[] = {
    {60, 120, 150, 28},  {60, 170, 150, 28},  {60, 220, 150, 28},  {60, 270, 150, 28},
    {430, 120, 150, 28}, {430, 170, 150, 28}, {430, 220, 150, 28}, {430, 270, 150, 28},
    {60, 400, 120, 28},  {260, 400, 120, 28}, {460, 400, 120, 28},
};

} // namespace menumaker::screens
