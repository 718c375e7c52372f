#pragma once

#include "detect/image_types.h"

#include <QRect>
#include <cstdlib>

namespace menumaker::screens {

// Where a caption truly is. On a button: the button's outer edge, frame and bevel included,
// a shadow it casts on the backdrop left out. Written on the picture: the box of its
// letters, and any outline, shadow or glow around them may be taken in, with at most three
// pixels beyond all of that on any side.
struct CaptionTruth
{
    QRect rect;  // the button's outer edge, or the box of the letters
    QRect outer; // the largest rectangle that is still right; the same as rect on a button
    bool boxed = false;
};

inline constexpr int kPlainSpare = 3;

// A caption written on the picture whose letters fill `letters` and whose effects reach over
// `effects` (null when it has none).
inline CaptionTruth PlainTruth(const QRect &letters, const QRect &effects = {})
{
    const QRect reach = effects.isNull() ? letters : letters.united(effects);
    return {letters, reach.adjusted(-kPlainSpare, -kPlainSpare, kPlainSpare, kPlainSpare), false};
}

inline CaptionTruth BoxTruth(const QRect &box)
{
    return {box, box, true};
}

// Whether a found rectangle is right for `truth`: for a button each edge within one pixel of
// its outer edge; for plain text every letter inside and nothing past the outer rectangle.
inline bool FoundRight(const detect::PixelRect &found, const CaptionTruth &truth)
{
    const QRect rect(found.left, found.top, found.width, found.height);
    if (truth.boxed) {
        const QRect &t = truth.rect;
        return std::abs(rect.left() - t.left()) <= 1 && std::abs(rect.top() - t.top()) <= 1 &&
               std::abs(rect.right() - t.right()) <= 1 && std::abs(rect.bottom() - t.bottom()) <= 1;
    }
    return rect.contains(truth.rect) && truth.outer.contains(rect);
}

} // namespace menumaker::screens
