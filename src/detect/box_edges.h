#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <array>
#include <optional>

namespace menumaker::detect {

// The outer edge of a box, exact to the pixel, from an outline of it in the sharp-change
// mask: on each side the outermost strong colour step from a little inside the outline to
// `reach` pixels beyond it. Averaged along each side, the steps hold on noisy and dithered
// pictures, where the mask breaks up. An outline of the frame's outer edge needs little
// reach; one of its inner edge needs a frame's depth.
// A dark band past the face on two sides that meet at a corner (a shadow cast by a raised
// button, or its bevel) is measured with the box.
struct BoxEdge
{
    PixelRect rect;
    // How deep a shadow lies inside each edge (top, bottom, left, right), past the face.
    std::array<int, 4> shadow{};
    // The outline it was measured from.
    PixelRect outline;
};
BoxEdge OuterBoxEdge(const Rgb8Image &image, const PixelRect &outline, int reach,
                     const BoxEdgeParams &params);

// The box moved out by one pixel on each side where the line of pixels just outside it is
// lighter, or darker, than the lines on both sides of it: a frame line of the box's own (a white
// rim around a dark face), which steps less against a backdrop close to it than against the face
// and may be left out where the edges are measured.
PixelRect WithOwnLinesOutside(const Rgb8Image &image, const PixelRect &box,
                              const BoxEdgeParams &params);

// Whether a box's outer edge is beyond doubt: the frame inside it is about equally deep on
// all four sides (up to `deepest`, or absent on all four, for a filled box), and no line
// runs close outside it. A line drawn near a box, or a frame that blurring thinned on some
// sides, leaves the edge in doubt.
// A frame's step one pixel outside the box on every side moves the edge out to it. Gives the
// edge, or nothing where it is in doubt. A box with a dark band on two sides is in doubt: a
// shadow cast on the backdrop is no part of the button, a bevel is, and the two look alike.
// The steps of the `letters` the box holds are no part of its frame.
std::optional<PixelRect> EdgeBeyondDoubt(const Rgb8Image &image, const BoxEdge &box,
                                         const PixelRect &letters, int deepest,
                                         const BoxEdgeParams &params);

} // namespace menumaker::detect
