#pragma once

#include "detect/image_types.h"

#include <QRect>

namespace menumaker::screens {

// Whether a found rectangle is right for a caption whose truth is `truth`: for a box each
// edge within one pixel of its outer edge; for plain text all of the text's pixels inside,
// with at most six pixels to spare on any side.
inline bool FoundRight(const detect::PixelRect &found, const QRect &truth, bool boxed)
{
    const int dl = truth.left() - found.left;
    const int dt = truth.top() - found.top;
    const int dr = found.right() - truth.right();
    const int db = found.bottom() - truth.bottom();
    if (boxed)
        return dl >= -1 && dl <= 1 && dt >= -1 && dt <= 1 && dr >= -1 && dr <= 1 && db >= -1 &&
               db <= 1;
    return dl >= 0 && dl <= 6 && dt >= 0 && dt <= 6 && dr >= 0 && dr <= 6 && db >= 0 && db <= 6;
}

} // namespace menumaker::screens
