#pragma once

// Small pictures painted from rectangles of one colour, for the finder's unit-level cases.

#include "detect/image_types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace menumaker::detect_tests {

using Colour = std::array<std::uint8_t, 3>;

struct Fill
{
    detect::PixelRect rect;
    Colour colour;
    // Every other pixel in the other colour, as a palette of 256 colours dithers a fill.
    std::optional<Colour> dither = std::nullopt;
};

// The fills painted in turn, each over those before it, on black, as far as the picture reaches.
inline detect::Rgb8Image Paint(int width, int height, const std::vector<Fill> &fills)
{
    detect::Rgb8Image image;
    image.width = width;
    image.height = height;
    image.rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
    for (const Fill &fill : fills)
        for (int y = std::max(0, fill.rect.top); y <= std::min(height - 1, fill.rect.bottom()); ++y)
            for (int x = std::max(0, fill.rect.left); x <= std::min(width - 1, fill.rect.right());
                 ++x) {
                const Colour &colour = fill.dither && (x + y) % 2 ? *fill.dither : fill.colour;
                std::copy(colour.begin(), colour.end(),
                          image.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 3);
            }
    return image;
}

inline std::vector<Fill> Joined(std::vector<Fill> first, const std::vector<Fill> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace menumaker::detect_tests
