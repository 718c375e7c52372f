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
struct CastShadow
{
    // Whether the corners of such a shadow are seen beside the box.
    bool seen = false;
    // The button's outer edge, the shadow left out, where all the evidence agrees: the band
    // past the button is one shade darker than the backdrop all across, and the button's
    // outermost row and column are not part of it. Nothing where a shadow is seen but does
    // not agree.
    std::optional<PixelRect> button;
};

// Looks for the shadow of a button whose top and left edges are those of `box`; its bottom
// and right edges may lie at the button's edge or at the shadow's, or near either.
CastShadow CastShadowBeside(const Rgb8Image &image, const PixelRect &box,
                            const CastShadowParams &params);

} // namespace menumaker::detect
