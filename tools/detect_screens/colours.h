#pragma once

// Choosing colours for test screens that a person can read.

#include "dice.h"

#include <QColor>
#include <vector>

namespace menumaker::screens {

int Luma(const QColor &colour);

// How far apart two colours look: mostly by brightness, as a designer keeps text readable
// (and as JPEG keeps colour at half the resolution), partly by hue.
int Distance(const QColor &a, const QColor &b);

// A colour that stands out from all of `others`: the best of a few random tries.
QColor DistinctFrom(Dice &dice, const std::vector<QColor> &others);

// `colour` moved by `step` in every channel: darker, or lighter where it cannot be darker.
QColor Shade(const QColor &colour, int step);

// `colour` with every channel moved by the same amount so that its brightness is `luma`.
QColor WithLuma(const QColor &colour, int luma);

} // namespace menumaker::screens
