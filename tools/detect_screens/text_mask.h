#pragma once

// A line of text as coverage: how much of each pixel its letters (or an effect around them)
// cover, drawn from a font file at whole-pixel positions, and painted onto a screen in a
// colour. The letters' own box is where a caption's truth starts.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>

namespace menumaker::screens {

// The width a line of text advances, in whole pixels.
int TextAdvance(const QRawFont &font, const QString &text);
// From the top of the tallest letter to the lowest descent, in whole pixels.
int TextHeight(const QRawFont &font);

class TextMask
{
public:
    TextMask() = default;
    // `text` with its baseline starting at `origin`; `smooth` keeps the font's anti-aliasing,
    // else each pixel is covered or not.
    static TextMask draw(const QRawFont &font, const QString &text, QPoint origin, bool smooth);

    // The box of the pixels more than about a third covered; null when nothing is.
    QRect box() const;
    // The box of every pixel covered at all.
    QRect reach() const;

    // Every pixel within `radius` (a square around it) of a covered one, as covered as the
    // most covered of them times `strength` (0 to 1).
    TextMask grown(int radius, double strength = 1.0) const;
    TextMask shifted(QPoint by) const;
    // The larger coverage of the two at each pixel.
    TextMask unitedWith(const TextMask &other) const;

    // Blends `colour` into `target` by the coverage.
    void paint(QImage &target, const QColor &colour) const;

private:
    QImage coverage_; // Grayscale8
    QPoint offset_;   // where coverage_'s top-left pixel lies on the screen
};

} // namespace menumaker::screens
