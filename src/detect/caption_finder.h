#pragma once

#include "detect/caption_regions.h"
#include "detect/image_types.h"

#include <optional>
#include <string>
#include <vector>

namespace menumaker::detect {

class LineReader;

// What a search for captions gives: for each caption its rectangle or nothing, or why no
// search could be made.
struct CaptionSearch
{
    std::vector<std::optional<PixelRect>> rects;
    std::optional<std::string> problem;
};

// Finds the captions of one picture of a selection screen. A caption in a box (a framed or
// filled rectangle) measures the box's outer edge, frame included; plain text measures its
// own pixels. Const members may run on any thread, also at once.
class CaptionFinder
{
public:
    // Looks at the picture's boxes and lines of text; reads nothing yet.
    explicit CaptionFinder(Rgb8Image image);

    // The box or line of text under a point, if any.
    std::optional<PixelRect> regionAt(int x, int y) const;

    // Reads every box and line and finds each caption among them. A caption no region
    // reads like, or more than one about equally, is not found: a wrong rectangle is worse
    // than none.
    CaptionSearch findCaptions(const std::vector<std::string> &captions) const;

private:
    std::string ReadBest(LineReader &reader, const PixelRect &area,
                         const std::vector<std::string> &captions,
                         const std::vector<std::string> &alphabets) const;

    Rgb8Image image_;
    std::vector<CaptionRegion> regions_;
};

} // namespace menumaker::detect
