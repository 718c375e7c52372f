/*
 * Paints a 640 x 480 selection screen for one side and records where its captions were drawn.
 * DrawScreen leads: backdrop and stray lines first, then a random look shared by the captions, the
 * title, and one box per caption. One Dice, seeded from the options, feeds the choices, so adding,
 * removing or moving a draw changes what the same seed gives from there on. Steps that write
 * pixels directly end the shared painter and begin it again on the same image, which resets its
 * pen and brush. `truth` runs parallel to `captions`, with an empty entry for a caption left off.
 */
#include "screen_generator.h"

#include "colours.h"
#include "font_files.h"
#include "model/editor_model.h"
#include "model/side_profile.h"
#include "text_mask.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace menumaker::screens {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

const char *const kTitles[] = {"Select your aircraft", "Hangar", "Choose a fighter",
                               "Squadron readiness", "Flight line"};

// The colours the backdrop takes somewhere: its base and how far gradient and blotches
// move it.
std::vector<QColor> BackdropColours(const QColor &base)
{
    // These factors mirror PaintBackdrop: blotches use 140 both ways and the gradient ends at 170
    // at most. Change them together, or colours picked with DistinctFrom may blend into part of
    // the backdrop.
    return {base, base.lighter(140), base.lighter(170), base.darker(140)};
}

// Expects `painter` to be open on `image` and leaves it open. A backdrop without a branch here
// stays a flat fill of `base`.
void PaintBackdrop(QPainter &painter, QImage &image, Backdrop backdrop, Dice &dice,
                   const QColor &base)
{
    painter.fillRect(image.rect(), base);
    if (backdrop == Backdrop::Gradient) {
        QLinearGradient gradient(0, 0, dice.between(0, kWidth), kHeight);
        gradient.setColorAt(0, base);
        gradient.setColorAt(1, base.lighter(dice.between(130, 170)));
        painter.fillRect(image.rect(), gradient);
    } else if (backdrop == Backdrop::Blotchy) {
        for (int i = 0; i < 12; ++i) {
            const QPointF centre(dice.between(0, kWidth), dice.between(0, kHeight));
            QRadialGradient blotch(centre, dice.between(40, 140));
            QColor colour = dice.chance(0.5) ? base.lighter(140) : base.darker(140);
            blotch.setColorAt(0, colour);
            // The outer stop is the same colour at alpha 0, so the blotch fades out without a
            // visible rim or a shift in hue.
            colour.setAlpha(0);
            blotch.setColorAt(1, colour);
            painter.fillRect(image.rect(), blotch);
        }
    } else if (backdrop == Backdrop::Noisy) {
        // The pixels are written straight into the image, so the painter must let go of it first.
        // It has only filled rectangles so far, so no pen or hint is lost when it begins again.
        painter.end();
        const int amplitude = dice.between(6, 14);
        for (int y = 0; y < kHeight; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                // One offset serves the three channels, so the noise changes brightness rather
                // than tint, except where a channel is clamped at 0 or 255.
                const int n = dice.between(-amplitude, amplitude);
                const QColor c(line[x]);
                line[x] = qRgb(std::clamp(c.red() + n, 0, 255), std::clamp(c.green() + n, 0, 255),
                               std::clamp(c.blue() + n, 0, 255));
            }
        }
        painter.begin(&image);
    }
}

// Lines and a beam across the screen that belong to no caption.
void PaintDecorations(QPainter &painter, Dice &dice, const QColor &base)
{
    painter.setPen(QPen(DistinctFrom(dice, BackdropColours(base)), dice.between(1, 3)));
    // The two slanted lines draw their heights separately, so they need not meet in the middle of
    // the screen.
    painter.drawLine(0, dice.between(60, 90), kWidth / 2, dice.between(20, 40));
    painter.drawLine(kWidth / 2, dice.between(20, 40), kWidth, dice.between(60, 90));
    // Stays above the bottom row of boxes, which starts at 392 or lower.
    const int floor = dice.between(355, 375);
    painter.drawLine(0, floor, kWidth, floor);
}

// Draws `text` with its baseline starting at `origin` into the image `painter` paints on,
// keeping the painter's state; returns the text's coverage.
TextMask PaintText(QPainter &painter, const QRawFont &font, bool smooth, const QString &text,
                   QPoint origin, const QColor &colour)
{
    // The cast holds only while the painter is open on a QImage; another paint device would break
    // it.
    auto &image = *static_cast<QImage *>(painter.device());
    const QPainter::RenderHints hints = painter.renderHints();
    painter.end();
    const TextMask mask = TextMask::draw(font, text, origin, smooth);
    mask.paint(image, colour);
    painter.begin(&image);
    // Only the render hints are put back. Pen and brush return to their defaults with begin(), so
    // callers set them again before drawing shapes.
    painter.setRenderHints(hints);
    return mask;
}

// How the captions of one screen are drawn. ChooseLook fills it once, and DrawScreen then
// overrides parts of it for some oddities before it measures the boxes.
struct Look
{
    QRawFont font;
    bool smooth = true;
    CaptionStyle style;
    QColor fill, frame, text;
    int frameWidth;
    int padX, padY;
    int shadowDepth = 0, shadowStep = 0; // of a box's shadow, past its face
};

// A font that fails to load is reported through `problem`, which the caller must test before using
// the look.
Look ChooseLook(Dice &dice, CaptionStyle style, const QColor &base, QString &problem)
{
    Look look;
    const OutlineFamily &family =
        OutlineFamilies()[dice.between(0, static_cast<int>(OutlineFamilies().size()) - 1)];
    const int pixelSize = dice.between(14, 26);
    look.font = LoadFont(dice.chance(0.4) ? *family.bold : *family.regular, pixelSize, problem);
    look.smooth = !dice.chance(0.3);
    look.style = style;
    // Box and text stand out from whatever lies around them.
    const std::vector<QColor> backdrop = BackdropColours(base);
    look.fill = DistinctFrom(dice, backdrop);
    std::vector<QColor> aroundFrame = backdrop;
    aroundFrame.push_back(look.fill);
    look.frame = DistinctFrom(dice, aroundFrame);
    // Framed and plain captions lie directly on the backdrop, so their text must stand out from
    // its colours; in the other styles the text lies on the fill and needs to differ from that
    // alone.
    const bool filled = style != CaptionStyle::Framed && style != CaptionStyle::Plain;
    look.text = DistinctFrom(dice, filled ? std::vector<QColor>{look.fill} : backdrop);
    look.frameWidth = dice.between(1, 3);
    look.padX = dice.between(6, 24);
    look.padY = dice.between(4, 10);
    // Other styles keep a depth of 0, which means no shadow, unless DrawScreen sets one.
    if (style == CaptionStyle::Raised) {
        look.shadowDepth = dice.between(2, 4);
        look.shadowStep = dice.between(16, 40);
    }
    return look;
}

// A face lit above and left, shaded below and right, with a shadow `depth` deep falling
// below and right of it, `step` away from `backdrop`.
void PaintRaised(QPainter &painter, const QRect &face, const QColor &fill, const QColor &backdrop,
                 int depth, int step)
{
    // The shadow goes first and the face covers most of it, leaving strips `depth` wide at the
    // right and below.
    painter.fillRect(face.translated(depth, depth), Shade(backdrop, step));
    painter.fillRect(face, fill);
    constexpr int kBevel = 2;
    painter.fillRect(QRect(face.topLeft(), QSize(face.width(), kBevel)), fill.lighter(150));
    painter.fillRect(QRect(face.topLeft(), QSize(kBevel, face.height())), fill.lighter(150));
    // bottom() is the last row inside the rectangle, hence the + 1: a face at top 100 and 20 high
    // has bottom 119, and the strip covers rows 118 and 119. The dark strips come after the light
    // ones and win the corners they share.
    painter.fillRect(QRect(face.left(), face.bottom() - kBevel + 1, face.width(), kBevel),
                     fill.darker(150));
    painter.fillRect(QRect(face.right() - kBevel + 1, face.top(), kBevel, face.height()),
                     fill.darker(150));
}

// Draws one caption in a box of `boxWidth` at `topLeft`, the text centred, over `backdrop`;
// returns its truth.
CaptionTruth PaintCaption(QPainter &painter, const Look &look, const QString &text, QPoint topLeft,
                          int boxWidth, const QColor &backdrop)
{
    // The height depends on the font and padding, not on the text, so the boxes of one screen are
    // equally high.
    const int boxHeight = TextHeight(look.font) + 2 * look.padY;
    QRect box(topLeft, QSize(boxWidth, boxHeight));
    const bool filled =
        look.style == CaptionStyle::Filled || look.style == CaptionStyle::FramedFilled;
    const bool framed =
        look.style == CaptionStyle::Framed || look.style == CaptionStyle::FramedFilled;
    // Only a box with a face casts a shadow; a raised button draws its own.
    const bool castsShadow =
        look.shadowDepth > 0 && (filled || look.style == CaptionStyle::Rounded);
    // Painted before the face, which then hides all but the right and lower edges.
    if (castsShadow)
        painter.fillRect(box.translated(look.shadowDepth, look.shadowDepth),
                         Shade(backdrop, look.shadowStep));
    if (filled)
        painter.fillRect(box, look.fill);
    if (look.style == CaptionStyle::Rounded) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.fill);
        const qreal radius = std::min(6, boxHeight / 3);
        painter.drawRoundedRect(QRectF(box), radius, radius);
        painter.setBrush(Qt::NoBrush);
    }
    if (look.style == CaptionStyle::Raised) {
        PaintRaised(painter, box, look.fill, backdrop, look.shadowDepth, look.shadowStep);
    }
    if (framed) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < look.frameWidth; ++i) {
            painter.setPen(QPen(look.frame, 1));
            // A one-pixel outline reaches one pixel past the rectangle's width, hence the extra
            // -1. For a box at x 50 and 100 wide, the first pass covers columns 50 to 149, exactly
            // the box, and the second 51 to 148, so the frame grows inwards.
            painter.drawRect(box.adjusted(i, i, -1 - i, -1 - i));
        }
    }
    // `origin` is on the baseline, so the ascent is added below the top padding. With a box 100
    // wide and an advance of 61, the text starts 19 pixels in.
    const QPoint origin(box.left() + (boxWidth - TextAdvance(look.font, text)) / 2,
                        box.top() + look.padY + static_cast<int>(std::ceil(look.font.ascent())));
    const TextMask letters = PaintText(painter, look.font, look.smooth, text, origin, look.text);
    // A plain caption has no visible box, so its truth comes from the letters as drawn. Other
    // styles report the box, without its shadow.
    return look.style == CaptionStyle::Plain ? PlainTruth(letters.box()) : BoxTruth(box);
}

} // namespace

// The order matters to DrawScreen, which takes the first rows as aircraft and the rest as the
// bottom row.
std::vector<std::string> SideCaptions(Side side)
{
    EditorModel model;
    model.SelectSide(side);
    std::vector<std::string> captions;
    for (const int row : SideRows(model.table()))
        captions.push_back(model.rowText(row, RowField::Caption));
    return captions;
}

Screen DrawScreen(const ScreenOptions &options)
{
    Dice dice(options.seed);
    Screen screen;
    screen.captions = SideCaptions(options.side);
    // Entries stay empty until their own caption is painted.
    screen.truth.assign(screen.captions.size(), std::nullopt);
    // The pixels start out undefined, and the backdrop fills them. The noise code reads them as
    // QRgb, so the format must keep 32 bits per pixel.
    screen.image = QImage(kWidth, kHeight, QImage::Format_RGB32);

    const QColor base = dice.chance(0.5) ? dice.colour(10, 90) : dice.colour(150, 240);
    QPainter painter(&screen.image);
    PaintBackdrop(painter, screen.image, options.backdrop, dice, base);
    PaintDecorations(painter, dice, base);

    const OutlineFamily &titleFamily =
        OutlineFamilies()[dice.between(0, static_cast<int>(OutlineFamilies().size()) - 1)];
    QString problem;
    const QRawFont titleFont = LoadFont(*titleFamily.bold, dice.between(26, 36), problem);
    const QColor titleColour = DistinctFrom(dice, BackdropColours(base));
    // The decoy repeats the first caption as a title, but no truth is recorded for it.
    const QString title =
        options.oddity == Oddity::DecoyTitle
            ? QString::fromStdString(screen.captions.front())
            : QString::fromLatin1(kTitles[dice.between(0, std::size(kTitles) - 1)]);
    const int titleTop = dice.between(36, 44);
    Look look = ChooseLook(dice, options.style, base, problem);
    // On failure the caller gets a null image and the message, and no text has been drawn.
    if (!problem.isEmpty()) {
        screen.problem = problem;
        screen.image = QImage();
        return screen;
    }
    // Centres the title in a band 44 pixels high: with titleTop 40 and a text height of 30, the
    // text begins at 47.
    PaintText(painter, titleFont, true, title,
              QPoint((kWidth - TextAdvance(titleFont, title)) / 2,
                     titleTop + (44 - TextHeight(titleFont)) / 2 +
                         static_cast<int>(std::ceil(titleFont.ascent()))),
              titleColour);

    if (options.oddity == Oddity::FaintThinFrames) {
        look.frameWidth = 1;
        // Moves the frame 45 steps towards the middle, where there is room: a channel of 60
        // becomes 105 on a dark base, and 200 becomes 155 on a light one.
        const int shift = base.lightness() < 128 ? 45 : -45;
        look.frame =
            QColor(std::clamp(base.red() + shift, 0, 255), std::clamp(base.green() + shift, 0, 255),
                   std::clamp(base.blue() + shift, 0, 255));
    }
    // The depth has to be set before the row step is worked out, since it is part of that step.
    if (options.oddity == Oddity::DropShadows) {
        look.shadowDepth = dice.between(2, 5);
        look.shadowStep = dice.between(60, 120);
        look.frameWidth = dice.between(2, 4);
    }
    if (options.oddity == Oddity::FaintFaces) {
        look.fill = Shade(base, dice.between(26, 32));
        // The text is chosen again because the earlier colour was matched to a fill that has just
        // been replaced.
        look.text = DistinctFrom(dice, BackdropColours(look.fill));
    }
    const int textHeight = TextHeight(look.font);
    const int aircraft = ProfileOf(options.side).aircraftRows;
    // Relies on an even, non-zero number of aircraft rows: with 8, rows 0 to 3 go left and 4 to 7
    // right. An odd count would give a third column, past the end of `columns`.
    const int perColumn = aircraft / 2;
    int widest = 0;
    for (const std::string &caption : screen.captions)
        widest =
            std::max(widest, TextAdvance(look.font, options.oddity == Oddity::Capitals
                                                        ? QString::fromStdString(caption).toUpper()
                                                        : QString::fromStdString(caption)));
    // Three boxes side by side along the bottom, with room between them.
    const int bottomStep = (kWidth - 40) / 3;
    // Caps the padding so that neighbours at the bottom stay apart, but keeps at least 8 pixels
    // beyond the widest text. bottomStep is 200, so with padX 20 a widest text of 150 gives 176
    // instead of 190, and one of 180 gives 188.
    const int boxWidth = std::min(widest + 2 * look.padX, std::max(widest + 8, bottomStep - 24));
    // Room between the rows past any shadow.
    const int rowStep = textHeight + 2 * look.padY + look.shadowDepth + dice.between(10, 24);
    const int firstRow = dice.between(100, 130);
    // The upper limit keeps the right column's boxes within x 620; for a box 176 wide its left
    // edge is at most 444.
    const int columns[2] = {dice.between(20, 70), dice.between(330, 620 - boxWidth)};
    // Keeps the boxes above y 470: with a text height of 20 and padY 8 the box is 36 high and
    // starts at 434 at the latest.
    const int bottomRow = dice.between(392, 470 - textHeight - 2 * look.padY);

    for (std::size_t row = 0; row < screen.captions.size(); ++row) {
        const int r = static_cast<int>(row);
        QPoint topLeft;
        // With 8 aircraft, row 5 lands in the right column, second from the top. Later rows are
        // centred in steps of 200: boxes 176 wide start at 32, 232 and 432.
        if (r < aircraft)
            topLeft = QPoint(columns[r / perColumn], firstRow + (r % perColumn) * rowStep);
        else
            topLeft =
                QPoint(20 + (r - aircraft) * bottomStep + (bottomStep - boxWidth) / 2, bottomRow);
        if (options.oddity == Oddity::MissingCaption && row == 0)
            continue;
        // Row 1 shows the first caption again. Its own caption is then nowhere on the screen, so
        // its truth stays empty, while row 0 keeps the truth of the first copy.
        const bool copy = options.oddity == Oddity::SameCaptionTwice && row == 1;
        const std::string &caption = screen.captions[copy ? 0 : row];
        const QString text = options.oddity == Oddity::Capitals
                                 ? QString::fromStdString(caption).toUpper()
                                 : QString::fromStdString(caption);
        const CaptionTruth drawn = PaintCaption(painter, look, text, topLeft, boxWidth, base);
        if (!copy)
            screen.truth[row] = drawn;
        const QRect &truth = drawn.rect;
        // The bullet sits left of the letters and is not part of the truth. For letters 20 high it
        // is 10 wide, with a gap of 12 to 20 pixels.
        if (options.oddity == Oddity::Bulleted && options.style == CaptionStyle::Plain) {
            const int size = std::max(4, truth.height() / 2);
            const QRect bullet(truth.left() -
                                   dice.between(truth.height() * 6 / 10, truth.height()) - size,
                               truth.center().y() - size / 2, size, size);
            painter.setRenderHint(QPainter::Antialiasing, dice.chance(0.5));
            painter.setPen(Qt::NoPen);
            painter.setBrush(look.text);
            if (dice.chance(0.5))
                painter.drawEllipse(bullet);
            else
                painter.drawRect(bullet);
            painter.setBrush(Qt::NoBrush);
        }
        // The line starts below the letters' box and sticks out equally on both sides: 80 pixels
        // of text with an overhang of 10 give a line of 100.
        if (options.oddity == Oddity::Underlined && options.style == CaptionStyle::Plain) {
            const int overhang = dice.between(4, 12);
            painter.fillRect(QRect(truth.left() - overhang, truth.bottom() + dice.between(3, 5),
                                   truth.width() + 2 * overhang, dice.between(1, 3)),
                             look.text);
        }
        if (options.oddity == Oddity::LineUnderFirstBox && row == 0) {
            // A gap of 0 puts the line on the row directly below the box, touching it, so the
            // box's lower edge runs into a line across the whole screen.
            const int gap = dice.between(0, 4);
            painter.setPen(QPen(look.frame, 1));
            painter.drawLine(0, truth.bottom() + 1 + gap, kWidth, truth.bottom() + 1 + gap);
        }
    }
    return screen;
}

} // namespace menumaker::screens
