#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <stop_token>
#include <vector>

namespace menumaker::detect {

// A line of letters found as thin strokes of one colour, bright or dark against what is
// around them: the box of its strokes and their colour.
struct StrokeLine
{
    PixelRect letters;
    InkColour ink{};
    // Whether its box is beyond doubt the letters': none of them is joined to something else.
    bool clearEnds = true;
};

// The lines of letters among the picture's strokes. A letter on a textured backdrop touches
// the edges of the texture's patches, and the patches' corners may be as thin as a stroke;
// but its strokes are of one colour, which the texture's are not. Nothing when asked to stop.
std::vector<StrokeLine> FindStrokeLines(const Rgb8Image &image, const Params &params,
                                        std::stop_token stop = {});

} // namespace menumaker::detect
