#pragma once

#include <QFontMetrics>
#include <QRect>

namespace menumaker::ui {

// How many pixels the twips (1/1440 inch) of a layout come to. The windows were designed at
// 12 twips per pixel for the default desktop font of 9 points at 96 dots per inch, whose lines
// are 14 pixels high; another font scales the whole layout by its line height, so that the
// controls keep their proportions and their texts still fit.
class TwipScale
{
public:
    static constexpr int kDesignTwipsPerPixel = 12;
    static constexpr int kDesignLineHeight = 14;

    // The density the windows were designed for.
    constexpr TwipScale() = default;

    static TwipScale forFont(const QFontMetrics &metrics)
    {
        return TwipScale(metrics.height(), kDesignTwipsPerPixel * kDesignLineHeight);
    }

    // This scale, or the smallest larger one at which `twips` come to at least `pixels`.
    constexpr TwipScale atLeast(int twips, int pixels) const
    {
        if (twips <= 0 || pixels * denominator_ <= twips * numerator_)
            return *this;
        return TwipScale(pixels, twips);
    }

    constexpr int pixels(int twips) const
    {
        return (2 * twips * numerator_ + denominator_) / (2 * denominator_);
    }

    // Edges are rounded, not sizes, so that controls that touch in twips never overlap.
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(QPoint(pixels(left), pixels(top)),
                     QPoint(pixels(left + width) - 1, pixels(top + height) - 1));
    }

    constexpr double pixelsPerTwip() const { return double(numerator_) / denominator_; }

private:
    constexpr TwipScale(int pixels, int twips) : numerator_(pixels), denominator_(twips) {}

    // Pixels per twip as the fraction numerator_ / denominator_, so that the design density
    // gives exactly the pixels it was drawn with.
    int numerator_ = 1;
    int denominator_ = kDesignTwipsPerPixel;
};

} // namespace menumaker::ui
