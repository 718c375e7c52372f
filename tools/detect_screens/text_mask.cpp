/*
 * Turns text into a map of coverage placed on the screen, then measures it, spreads it, merges it
 * and blends a colour through it. Drawing renders the glyphs onto a transparent canvas and keeps
 * the alpha; growing, shifting and uniting return new masks, so calls can be chained and the
 * source stays as it was. A mask pairs its pixels with offset_, and whatever enlarges the pixels
 * has to move offset_ to match, or boxes and paint land in the wrong place. No screen is touched
 * until paint().
 */
#include "text_mask.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace menumaker::screens {
namespace {

// The cut-off without smoothing: coverage of 128 or more out of 255 becomes full, less becomes
// none.
constexpr int kHalfCovered = 128;
// A pixel of a letter, as the eye and the truth count it.
constexpr int kInk = 96;

// The pen position of every glyph, rounded to whole pixels as a pixel font needs.
QList<QPointF> GlyphPositions(const QRawFont &font, const QList<quint32> &glyphs, QPointF origin)
{
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::KernedAdvances);
    QList<QPointF> positions;
    // The sum keeps its fractions and only the stored position is rounded, so rounding errors
    // don't pile up: advances of 5.4 from 0 put the pen at 0, 5 and 11.
    double x = origin.x();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions.append(QPointF(std::round(x), origin.y()));
        x += advances.value(i).x();
    }
    return positions;
}

QRect BoxOver(const QImage &coverage, QPoint offset, int threshold)
{
    // The edges start beyond the opposite sides, so the first hit sets all four, and right stays
    // -1 when no pixel reaches the threshold.
    int left = coverage.width(), top = coverage.height(), right = -1, bottom = -1;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar *line = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x)
            if (line[x] >= threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    // Both corners are inclusive: hits in columns 5 to 9 make a box 5 wide.
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(offset);
}

} // namespace

int TextAdvance(const QRawFont &font, const QString &text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::KernedAdvances);
    double x = 0;
    // The last glyph is left to the return line; empty text skips the loop and advances 0.
    for (qsizetype i = 0; i + 1 < glyphs.size(); ++i)
        x = std::round(x) + advances[i].x();
    return static_cast<int>(std::round(x) + (advances.isEmpty() ? 0 : advances.last().x()));
}

int TextHeight(const QRawFont &font)
{
    return static_cast<int>(std::ceil(font.ascent()) + std::ceil(font.descent()));
}

TextMask TextMask::draw(const QRawFont &font, const QString &text, QPoint origin, bool smooth)
{
    const int margin = 4;
    const int ascent = static_cast<int>(std::ceil(font.ascent()));
    // The margin leaves room for letters that reach past their advance or the font's height. On
    // the canvas the baseline starts at (margin, margin + ascent), so the area must begin at the
    // origin less those same amounts.
    const QRect area(origin.x() - margin, origin.y() - ascent - margin,
                     TextAdvance(font, text) + 2 * margin, TextHeight(font) + 2 * margin);
    QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The painter lives in its own scope so that drawing has ended before the canvas is read.
        QPainter painter(&canvas);
        QGlyphRun run;
        run.setRawFont(font);
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        run.setGlyphIndexes(glyphs);
        run.setPositions(GlyphPositions(font, glyphs, QPointF(margin, margin + ascent)));
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    TextMask mask;
    mask.offset_ = area.topLeft();
    mask.coverage_ = QImage(area.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < area.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        uchar *to = mask.coverage_.scanLine(y);
        for (int x = 0; x < area.width(); ++x) {
            // The canvas began transparent, so alpha alone tells how far a glyph covers the pixel.
            const int alpha = qAlpha(from[x]);
            to[x] = static_cast<uchar>(smooth ? alpha : (alpha >= kHalfCovered ? 255 : 0));
        }
    }
    return mask;
}

QRect TextMask::box() const
{
    return BoxOver(coverage_, offset_, kInk);
}

QRect TextMask::reach() const
{
    // Threshold 1 takes in the faint edges and weak effects that box() leaves out.
    return BoxOver(coverage_, offset_, 1);
}

TextMask TextMask::grown(int radius, double strength) const
{
    TextMask result;
    result.offset_ = offset_ - QPoint(radius, radius);
    const int width = coverage_.width() + 2 * radius;
    const int height = coverage_.height() + 2 * radius;
    // A square's maximum, one direction after the other.
    QImage across(width, coverage_.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < coverage_.height(); ++y) {
        const uchar *from = coverage_.constScanLine(y);
        uchar *to = across.scanLine(y);
        for (int x = 0; x < width; ++x) {
            int most = 0;
            // Column x here is source column x - radius, so its neighbours are source columns x -
            // 2 * radius to x, cut to the image. With radius 2, source column 0 spreads over
            // columns 0 to 4, two to either side of its old place.
            for (int sx = std::max(0, x - 2 * radius); sx <= std::min(coverage_.width() - 1, x);
                 ++sx)
                most = std::max<int>(most, from[sx]);
            to[x] = static_cast<uchar>(most);
        }
    }
    result.coverage_ = QImage(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar *to = result.coverage_.scanLine(y);
        for (int x = 0; x < width; ++x) {
            int most = 0;
            for (int sy = std::max(0, y - 2 * radius); sy <= std::min(across.height() - 1, y); ++sy)
                most = std::max<int>(most, across.constScanLine(sy)[x]);
            // Strength belongs in this pass alone, or it would count twice. 255 at 0.5 gives 128;
            // a strength above 1 could overflow the byte.
            to[x] = static_cast<uchar>(std::lround(most * strength));
        }
    }
    return result;
}

TextMask TextMask::shifted(QPoint by) const
{
    TextMask result = *this;
    // Only the offset changes; QImage shares the pixels until one copy is written to.
    result.offset_ += by;
    return result;
}

TextMask TextMask::unitedWith(const TextMask &other) const
{
    const QRect mine(offset_, coverage_.size());
    const QRect theirs(other.offset_, other.coverage_.size());
    // united() ignores a null rectangle, so a default-made mask adds nothing to the area.
    const QRect area = mine.united(theirs);
    TextMask result;
    result.offset_ = area.topLeft();
    result.coverage_ = QImage(area.size(), QImage::Format_Grayscale8);
    // A new QImage holds undefined pixels, and the loops below don't reach corners outside both
    // masks.
    result.coverage_.fill(0);
    for (const TextMask *part : {this, &other})
        for (int y = 0; y < part->coverage_.height(); ++y) {
            const uchar *from = part->coverage_.constScanLine(y);
            uchar *to = result.coverage_.scanLine(y + part->offset_.y() - area.top()) +
                        (part->offset_.x() - area.left());
            for (int x = 0; x < part->coverage_.width(); ++x)
                to[x] = std::max(to[x], from[x]);
        }
    return result;
}

void TextMask::paint(QImage &target, const QColor &colour) const
{
    for (int y = 0; y < coverage_.height(); ++y) {
        const int ty = y + offset_.y();
        if (ty < 0 || ty >= target.height())
            continue;
        const uchar *from = coverage_.constScanLine(y);
        // Pixels are accessed as QRgb, so the target must have 32 bits per pixel.
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(ty));
        for (int x = 0; x < coverage_.width(); ++x) {
            const int tx = x + offset_.x();
            if (tx < 0 || tx >= target.width() || from[x] == 0)
                continue;
            const int a = from[x];
            const QRgb under = to[tx];
            // Full coverage gives the colour itself; 128 with 200 over 100 gives 150. The colour's
            // own alpha plays no part.
            const auto mix = [a](int top, int bottom) {
                return (top * a + bottom * (255 - a)) / 255;
            };
            to[tx] = qRgb(mix(colour.red(), qRed(under)), mix(colour.green(), qGreen(under)),
                          mix(colour.blue(), qBlue(under)));
        }
    }
}

} // namespace menumaker::screens
