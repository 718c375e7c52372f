#pragma once

#include "detect/caption_matching.h"
#include "detect/caption_regions.h"
#include "detect/finder_params.h"
#include "detect/image_types.h"
#include "detect/not_found.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace menumaker::detect {

class OcrReader;

// What a search for captions gives: for each caption its rectangle, or nothing and why; or why
// no search could be made at all.
struct CaptionResults
{
    std::vector<std::optional<PixelRect>> rects;
    std::vector<NotFound> reasons;
    std::optional<std::string> problem;
    bool stopped = false;
};

// Finds the captions of one picture of a selection screen. A caption on a button measures the
// button's outer edge, frame and bevel included, a shadow cast beside it left out; plain text
// measures the box of its letters. Only the screen's own area, the top-left 640 x 480, is
// looked at. Const members may run on any thread, also at once.
class CaptionFinder
{
public:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;

    // Looks at the picture's boxes and lines of text; reads nothing yet. Asked to stop, it
    // ends soon and leaves nothing to find. `params` tunes every stage, now and when reading.
    explicit CaptionFinder(Rgb8Image image, std::stop_token stop = {}, const Params &params = {});

    // Whether the picture was larger than the screen and only its top-left part is looked at.
    bool croppedToScreen() const { return cropped_; }

    // The box or line of text under a point, if any.
    std::optional<PixelRect> regionAt(int x, int y) const;

    // Reads the boxes and lines and finds each caption among them. A caption no region
    // reads like, or more than one about equally, is not found: a wrong rectangle is worse
    // than none. Asked to stop, it ends after the region it is reading and finds nothing.
    CaptionResults findCaptions(const std::vector<std::string> &captions,
                                std::stop_token stop = {}) const;

private:
    std::string readBest(OcrReader &reader, const CaptionRegion &region,
                         const std::vector<std::string> &captions,
                         const std::vector<std::string> &alphabets, bool holdsAnother,
                         std::optional<InkColour> &readInKind,
                         std::vector<ReadLetter> &readLetters) const;

    Params params_;
    bool cropped_ = false;
    Rgb8Image image_;
    std::vector<CaptionRegion> regions_;
};

} // namespace menumaker::detect
