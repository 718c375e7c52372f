#pragma once

#include <QRect>

namespace menumaker::ui {

// The windows are laid out in twips (1/1440 inch) for a density of 12 twips per pixel.
inline constexpr int kTwipsPerPixel = 12;

constexpr int TwipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect TwipRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

} // namespace menumaker::ui
