/*
 * Colour arithmetic in whole numbers, built on Luma: Distance compares brightness first, and
 * DistinctFrom, Shade and WithLuma choose or move colours by these measures.
 */
#include "colours.h"

#include <algorithm>
#include <cstdlib>

namespace menumaker::screens {

int Luma(const QColor &c)
{
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

// Pure blue against black gives 29 for brightness plus 255 / 4 = 63, so 92.
int Distance(const QColor &a, const QColor &b)
{
    const int channel = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
    return std::abs(Luma(a) - Luma(b)) + channel / 4;
}

QColor DistinctFrom(Dice &dice, const std::vector<QColor> &others)
{
    QColor best;
    int bestDistance = -1;
    // All 40 tries are drawn whatever they give. With no others the first candidate wins, as later
    // ones only tie at 255.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QColor candidate = dice.colour(0, 255);
        int nearest = 255;
        for (const QColor &other : others)
            nearest = std::min(nearest, Distance(candidate, other));
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = candidate;
        }
    }
    return best;
}

QColor Shade(const QColor &colour, int step)
{
    // With a step of 40, a colour of brightness below 50 is lightened instead.
    if (Luma(colour) < step + 10)
        step = -step;
    return QColor(std::clamp(colour.red() - step, 0, 255),
                  std::clamp(colour.green() - step, 0, 255),
                  std::clamp(colour.blue() - step, 0, 255));
}

QColor WithLuma(const QColor &colour, int luma)
{
    QColor result = colour;
    // Clamped channels make a shift fall short, so it is repeated: (250, 0, 0) asked for 100 goes
    // from 74 to 94, 98 and then 100. After four rounds the result may still be off.
    for (int attempt = 0; attempt < 4 && Luma(result) != luma; ++attempt) {
        const int shift = luma - Luma(result);
        result = QColor(std::clamp(result.red() + shift, 0, 255),
                        std::clamp(result.green() + shift, 0, 255),
                        std::clamp(result.blue() + shift, 0, 255));
    }
    return result;
}

} // namespace menumaker::screens
