#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

namespace menumaker::detect {

// Whether the letters in `letters` stand on a patch of colour that ends on all four sides
// close around them: the face of a box (rounded, bevelled, or drowned in the backdrop's
// grain) whose outline was not found, or a frame around text on its backdrop's colour. Each
// side is followed outward two lines at a time, each channel taken at its mean over the
// middle half, so that grain, dithering and letters nearby count for little; where the
// colour departs by more than `least` from the letters' own background and stays away, the
// patch ends on that side.
bool OnPatchAroundText(const Rgb8Image &image, const PixelRect &letters, int least,
                       const PatchParams &params);

// Whether a thin line runs along all four sides of the letters, close around them as a
// caption's box leaves room, standing out by more than `least` from what lies on either side
// of it: a frame around text on its backdrop's colour, its outline too faint in places for
// the edges to show it whole.
bool FramedAroundText(const Rgb8Image &image, const PixelRect &letters, int least,
                      const PatchParams &params);

} // namespace menumaker::detect
