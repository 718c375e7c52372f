#pragma once

// The boxes of the example Axis screen (examples/hangarg.bmp, .jpg, .gif) in row order, as
// the finder gives them.

#include "detect/image_types.h"
#include "example_screen_boxes.h"

#include <array>
#include <cstddef>

namespace menumaker::screens {

inline constexpr auto kExampleBoxes = [] {
    std::array<detect::PixelRect, std::size(kExampleScreenBoxes)> boxes{};
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        const ExampleScreenBox &box = kExampleScreenBoxes[row];
        boxes[row] = {box.left, box.top, box.width, box.height};
    }
    return boxes;
}();

} // namespace menumaker::screens
