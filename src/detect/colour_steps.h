#pragma once

#include "detect/image_types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace menumaker::detect {

// How far apart two pixels are in colour: the largest difference of one channel, 0..255.
// Taking the largest channel keeps text of one hue on another of equal brightness apart.
int ColourDistance(const Rgb8Image &image, int x1, int y1, int x2, int y2);

// How much neighbouring pixels of the backdrop differ, on the scale of SharpChangeMask's
// threshold: noise, dithering and grain raise it.
int NoiseLevel(const Rgb8Image &image);

// The pixels where the colour changes sharply: the left or upper pixel of every neighbouring
// pair (across or down) whose colours, each averaged with its two neighbours along the edge
// between them, differ by more than `threshold`. The averaging keeps the edges of letters and
// boxes but not those of noise and dithering; marking one pixel of a pair keeps letters
// close to a frame apart from it. One byte per pixel, 1 or 0.
std::vector<std::uint8_t> SharpChangeMask(const Rgb8Image &image, int threshold);

// How sharply the colour steps between row y - 1 and row y over columns [from, to], each
// side averaged over three neighbouring columns against noise: the share of columns whose
// step exceeds `threshold`, and the mean step.
struct StepStrength
{
    double share = 0;
    double mean = 0;
    // The mean change of each channel across the step, from the upper or left pixel to the
    // other: which way it goes.
    std::array<double, 3> change{};
    // The mean step in brightness alone (luma, as JPEG keeps it at full resolution where it
    // may keep colour at half).
    double brightness = 0;
};
StepStrength RowStep(const Rgb8Image &image, int y, int from, int to, int threshold);
// The same between column x - 1 and column x over rows [from, to].
StepStrength ColumnStep(const Rgb8Image &image, int x, int from, int to, int threshold);

// How far `colour` lies from the nearest shade of `of` (`of` scaled, as a shadow or a darker
// shade scales a colour), in the largest channel.
double FromShadeOf(const std::array<double, 3> &colour, const std::array<double, 3> &of);

} // namespace menumaker::detect
