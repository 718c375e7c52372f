#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace locator_test {

// The relative luminance of a colour, as the Web Content Accessibility Guidelines define it.
inline double Luminance(QColor colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Their contrast ratio, from 1 (the same) to 21 (black on white).
inline double Contrast(QColor a, QColor b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace locator_test
