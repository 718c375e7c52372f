#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <functional>
#include <vector>

namespace menumaker::detect {

// Groups the boxes of letter-sized pieces into lines of text: pieces side by side at about
// the same height, and the small marks (dots, accents) just above or below them.
std::vector<PixelRect> GroupIntoLines(const std::vector<PixelRect> &pieces,
                                      const LineParams &params);

// The same, where two pieces join only when `mayJoin` allows it for their indices; each line
// with the indices of its pieces.
struct GroupedLine
{
    PixelRect box;
    std::vector<int> pieces;
};
std::vector<GroupedLine> GroupIntoLines(const std::vector<PixelRect> &pieces,
                                        const LineParams &params,
                                        const std::function<bool(int, int)> &mayJoin);

} // namespace menumaker::detect
