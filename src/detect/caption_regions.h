#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"
#include "detect/stroke_lines.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace menumaker::detect {

// A place on the picture that may hold a caption.
struct CaptionRegion
{
    // What a caption found here measures: the box's outer edge, or the text's own pixels.
    PixelRect rect;
    // Where its text lies, clear of any frame: what is read.
    PixelRect text;
    bool boxed = false;
    // Whether the box's edge is beyond doubt; a caption read in a box in doubt is not found.
    bool certain = true;
    // The colour of its letters where they were found as strokes of one colour: what is read
    // is the pixels close to it, not all that differs from the backdrop.
    std::optional<InkColour> ink;
    // Its letters with the margin they are read with, clear of pieces of a texture that joined
    // their line, where that is not `text`.
    std::optional<PixelRect> letters;
    // The colour of letters found as strokes of one colour at the place of a line found from
    // the edges: another kind of its ink to read it in.
    std::optional<InkColour> strokeInk;

    // What its size is compared by.
    PixelRect sized() const { return letters.value_or(text); }
};

// Every box with something inside it and every line of text outside the boxes; nothing when
// asked to stop before it is done.
std::vector<CaptionRegion> FindCaptionRegions(const Rgb8Image &image, const Params &params,
                                              std::stop_token stop = {});

} // namespace menumaker::detect
