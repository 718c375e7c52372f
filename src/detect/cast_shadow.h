#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <optional>

namespace menumaker::detect {

// A raised button's drop shadow: its own silhouette cast on the backdrop, moved down and
// right, so that it shows beyond the button's bottom and right edges only. The shadow is as
// wide and as tall as the button, and its top-right and bottom-left corners start one offset
// in from the button's: its outer edges moved back by that offset are the button's edges,
// even where the button's own edge barely steps against the shadow.
//
// What a drop shadow tells of a box whose top and left edges are the button's: the button's
// outer edge, its shadow left out, where such a shadow is seen beside it and all the evidence
// agrees: the band past the button in a shade of the backdrop, the backdrop beside its
// corners, its corners square, and the button's outermost lines its own. Its bottom and right
// edges may lie at the button's edge or at the shadow's, or near either. Where a band like a
// shadow's lies there but a corner shows neither the backdrop nor the button's own lines, the
// box may hold the shadow or not: its edge is in doubt.
struct ShadowBeside
{
    std::optional<PixelRect> button;
    bool inDoubt = false;
};
ShadowBeside ShadowBesideBox(const Rgb8Image &image, const PixelRect &box,
                             const CastShadowParams &params);

} // namespace menumaker::detect
