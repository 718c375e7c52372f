#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <vector>

namespace menumaker::detect {

// Groups the boxes of letter-sized pieces into lines of text: pieces side by side at about
// the same height, and the small marks (dots, accents) just above or below them.
std::vector<PixelRect> GroupIntoLines(const std::vector<PixelRect> &pieces,
                                      const LineParams &params);

} // namespace menumaker::detect
