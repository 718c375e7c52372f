/*
 * Draws one menu screen of a given style, side and seed, and records for each caption where it
 * truly lies. DrawHardScreen runs the whole path: Choose settles a Design, the backdrop is
 * painted, the captions are measured, LayOut places them, decorations go into free space, and
 * title and captions are drawn last. One Dice supplies the random choices throughout, so adding,
 * dropping or moving a roll changes what is drawn after it for the same seed. Occupancy keeps the
 * parts apart. A failure is reported in Screen::problem, and the image is then left unset.
 */
#include "hard_screen.h"

#include "buttons.h"
#include "colours.h"
#include "font_files.h"
#include "model/side_profile.h"
#include "text_mask.h"
#include "textures.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cmath>

namespace menumaker::screens {
namespace {

enum class Kind
{
    Plain,
    Button,
};

enum class Effect
{
    None,
    Outline, // one pixel all round
    Shadow,  // the letters again, one or two pixels below and right
    Glow,    // a soft halo two pixels wide
};

// What one screen of a style looks like, once the dice have chosen.
struct Design
{
    Texture texture = Texture::Colour;
    QRawFont font;
    QRawFont titleFont;
    bool smooth = true; // the captions' letters anti-aliased
    Kind aircraft = Kind::Plain;
    Kind bar = Kind::Plain; // the other sides and EXIT
    ButtonLook button;
    Effect effect = Effect::None;
    bool capitals = false;
    bool lowContrast = false;
    bool doubled = false;
    int padX = 8, padY = 4;
};

constexpr std::array kTitles = {"SELECT AIRCRAFT",    "Hangar",      "Choose your mount",
                                "SQUADRON READINESS", "Flight line", "Ready room"};
constexpr std::array kPanelLines = {"Max speed %1 km/h", "Ceiling %1 m", "Range %1 km",
                                    "Climb %1 m/min",    "Weight %1 kg", "Crew 1, %1 rounds"};

// Callers roll `pixelSize` while forming the arguments, so the size is drawn before the family is
// picked here.
QRawFont PickOutline(Dice &dice, int pixelSize, bool bold, QString &problem)
{
    const OutlineFamily &family = dice.pick(OutlineFamilies());
    return LoadFont(bold ? *family.bold : *family.regular, pixelSize, problem);
}

QRawFont PickBitmap(Dice &dice, std::span<const FontFile *const> fonts, QString &problem)
{
    // The view used below makes the family test a comparison of characters; two plain pointers
    // would be compared by address. Only Terminus costs a second roll, so the number of rolls
    // depends on the file picked. For the others the 13 has no effect, as a bitmap font keeps its
    // own size.
    const FontFile *file = dice.pick(fonts);
    // Terminus holds several sizes; the others one each.
    return LoadFont(*file, file->family == std::string_view("Terminus") ? dice.between(12, 16) : 13,
                    problem);
}

// An outline font at `low` to `high` pixels with chance `outline`, else a bitmap font.
QRawFont PickOutlineOrBitmap(Dice &dice, double outline, int low, int high, bool bold,
                             QString &problem)
{
    return dice.chance(outline) ? PickOutline(dice, dice.between(low, high), bold, problem)
                                : PickBitmap(dice, BitmapFonts(), problem);
}

// Returns a copy because callers pass temporary arrays, and the reference that Dice::pick gives
// points into the array. The array must not be empty, since pick rolls between 0 and its size less
// one.
template <typename T, std::size_t N> T Any(Dice &dice, const std::array<T, N> &items)
{
    return dice.pick(std::span<const T>(items));
}

// Rolls what the styles share first, then lets the style's case overwrite it and add its own. The
// shared rolls are made even where a style ignores them: `boldOutline` is rolled for bitmap fonts
// too, and Doubled rolls its padding a second time.
Design Choose(HardStyle style, Dice &dice, QString &problem)
{
    Design d;
    const bool boldOutline = dice.chance(0.5);
    d.capitals = dice.chance(0.15);
    d.padX = dice.between(6, 16);
    d.padY = dice.between(3, 8);
    // Flat stands unless a case says otherwise; CamouflageOutlined is the one style with buttons
    // that relies on it.
    d.button.face = ButtonFace::Flat;
    d.button.frameWidth = dice.between(0, 2);
    d.button.bevel = dice.between(2, 3);
    using enum ButtonFace;
    switch (style) {
    case HardStyle::BitmapOnSky:
        d.texture = Texture::Sky;
        d.font = PickBitmap(dice, BitmapFonts(), problem);
        d.smooth = false;
        d.effect = dice.chance(0.4) ? Effect::Shadow : Effect::None;
        break;
    case HardStyle::SmallListBar:
        d.texture = dice.chance(0.5) ? Texture::Colour : Texture::Sky;
        d.font = PickOutlineOrBitmap(dice, 0.5, 11, 14, boldOutline, problem);
        d.smooth = false;
        d.bar = Kind::Button;
        d.button.face = Any(dice, std::array{Flat, Gradient, Bevelled});
        break;
    case HardStyle::CapitalsBevelled:
        d.texture = dice.chance(0.5) ? Texture::Colour : Texture::MetalPlate;
        d.font = PickBitmap(dice, BitmapFonts(), problem);
        d.smooth = false;
        d.capitals = true;
        d.aircraft = d.bar = Kind::Button;
        d.button.face = Bevelled;
        break;
    case HardStyle::SkyShadowed:
        d.texture = Texture::Sky;
        d.font = PickOutline(dice, dice.between(14, 22), boldOutline, problem);
        d.effect = Effect::Shadow;
        d.bar = dice.chance(0.5) ? Kind::Button : Kind::Plain;
        d.button.face = Any(dice, std::array{Flat, Gradient, Rounded});
        break;
    case HardStyle::ThinFramesTextured:
        d.texture = Any(dice, std::array{Texture::Camouflage, Texture::MetalPlate, Texture::Sky});
        d.font = PickOutlineOrBitmap(dice, 0.5, 13, 20, boldOutline, problem);
        d.smooth = d.font.isValid() && !dice.chance(0.4);
        d.aircraft = d.bar = Kind::Button;
        d.button.face = FrameOnly;
        d.button.frameWidth = 1;
        break;
    case HardStyle::DitheredMetallic:
        d.texture = Any(dice, std::array{Texture::Colour, Texture::MetalPlate});
        d.font = PickOutline(dice, dice.between(13, 20), true, problem);
        d.aircraft = d.bar = Kind::Button;
        d.button.face = Metallic;
        d.button.frameWidth = 1;
        break;
    case HardStyle::SmallOnButtons:
        d.texture = Any(dice, std::array{Texture::Colour, Texture::Sky, Texture::MetalPlate});
        d.font = dice.chance(0.6) ? PickOutline(dice, dice.between(10, 12), boldOutline, problem)
                                  : PickBitmap(dice, SmallBitmapFonts(), problem);
        d.smooth = dice.chance(0.5);
        d.aircraft = d.bar = Kind::Button;
        d.button.face = Any(dice, std::array{Flat, Gradient, Bevelled, Rounded});
        d.padY = dice.between(3, 5);
        break;
    case HardStyle::Doubled:
        d.texture = Any(dice, std::array{Texture::Colour, Texture::Sky, Texture::MetalPlate,
                                         Texture::Camouflage});
        d.font = PickBitmap(dice, SmallBitmapFonts(), problem);
        d.smooth = false;
        d.doubled = true;
        d.aircraft = d.bar = Kind::Button;
        d.button.face = Bevelled;
        // Sizes here are in small pixels: a bevel of 1 to 2 is shown as 2 to 4, and a padX of 3 to
        // 8 as 6 to 16, the range of the other styles.
        d.button.bevel = dice.between(1, 2);
        d.button.frameWidth = dice.between(0, 1);
        d.padX = dice.between(3, 8);
        d.padY = dice.between(2, 4);
        break;
    case HardStyle::CamouflageOutlined:
        d.texture = Texture::Camouflage;
        d.font = PickOutlineOrBitmap(dice, 0.5, 14, 22, true, problem);
        d.smooth = dice.chance(0.6);
        d.effect = Effect::Outline;
        d.bar = dice.chance(0.5) ? Kind::Button : Kind::Plain;
        break;
    case HardStyle::LowContrast:
        d.texture = dice.chance(0.5) ? Texture::MetalPlate : Texture::Camouflage;
        d.font = PickOutline(dice, dice.between(15, 22), true, problem);
        d.lowContrast = true;
        d.effect = dice.chance(0.3) ? Effect::Glow : Effect::None;
        break;
    case HardStyle::MetalShadowButtons:
        d.texture = Texture::MetalPlate;
        d.font = PickOutlineOrBitmap(dice, 0.6, 13, 20, boldOutline, problem);
        d.smooth = dice.chance(0.7);
        d.aircraft = d.bar = Kind::Button;
        d.button.face = Any(dice, std::array{Flat, Gradient, Bevelled, Rounded});
        d.button.shadowDepth = dice.between(2, 5);
        d.button.shadowAlpha = dice.between(110, 190);
        break;
    case HardStyle::GradientRounded:
        d.texture = Any(dice, std::array{Texture::Colour, Texture::Sky});
        d.font = PickOutline(dice, dice.between(13, 22), boldOutline, problem);
        d.aircraft = Kind::Button;
        d.bar = dice.chance(0.5) ? Kind::Button : Kind::Plain;
        d.button.face = dice.chance(0.6) ? Gradient : Rounded;
        // Effects are painted only round plain captions, so the glow shows in the bar, and there
        // only when the roll above made it plain.
        d.effect = Effect::Glow;
        break;
    }
    // A title on a doubled screen in an outline font is rolled at 12 to 16 pixels and shown at 24
    // to 32, close to the 22 to 32 of the full-size styles.
    d.titleFont = dice.chance(0.5)
                      ? PickBitmap(dice, d.doubled ? SmallBitmapFonts() : BitmapFonts(), problem)
                      : PickOutline(dice, d.doubled ? dice.between(12, 16) : dice.between(22, 32),
                                    true, problem);
    return d;
}

// The rectangles already taken on a screen, each with the room it keeps around it.
class Occupancy
{
public:
    // The room is added to the taken side only, so it is the least gap between two rectangles and
    // is not counted twice. With room 4, a rectangle over x 10 to 19 blocks 6 to 23, and the next
    // may start at 24.
    bool free(const QRect &rect, int room) const
    {
        return std::none_of(taken_.begin(), taken_.end(), [&](const QRect &other) {
            return other.adjusted(-room, -room, room, room).intersects(rect);
        });
    }
    void take(const QRect &rect) { taken_.push_back(rect); }

private:
    std::vector<QRect> taken_;
};

struct Item
{
    QString text;
    Kind kind = Kind::Plain;
    QSize size; // the button, or the letters' advance and height
    QRect rect; // where it is placed
};

// The brightness of the pixels in `area`: lowest, mean and highest.
struct LumaRange
{
    int low = 255, mean = 0, high = 0;
};

// Reads the pixels as QRgb, so the image must have 32 bits a pixel, as the Format_RGB32 canvas
// has. The part of `area` outside the picture is ignored.
LumaRange LumaOver(const QImage &image, const QRect &area)
{
    LumaRange range;
    long long sum = 0, count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int luma = Luma(QColor(line[x]));
            range.low = std::min(range.low, luma);
            range.high = std::max(range.high, luma);
            sum += luma;
            ++count;
        }
    }
    range.mean = count ? static_cast<int>(sum / count) : 128;
    return range;
}

QColor MeanColour(const QImage &image, const QRect &area)
{
    long long r = 0, g = 0, b = 0, count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x, ++count) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    // An area wholly outside the picture has no mean, and this also avoids a division by zero.
    if (!count)
        return Qt::gray;
    return QColor(static_cast<int>(r / count), static_cast<int>(g / count),
                  static_cast<int>(b / count));
}

// A colour for letters over `area` that every pixel there differs from by at least
// `contrast` in brightness where that can be had, else by as much as can be.
QColor LettersColour(Dice &dice, const QImage &image, const QRect &area, int contrast)
{
    const LumaRange range = LumaOver(image, area);
    const int light = range.high + contrast;
    const int dark = range.low - contrast;
    // When both sides fit, a roll decides; when one fits, it is taken without a roll. When neither
    // fits, the side with more space wins: with low 60, high 200 and contrast 90, light would be
    // 290 and dark -30, so 55 above is weighed against 60 below and the brightness becomes 0. With
    // low 100 and high 140, light 230 and dark 10 both fit.
    const bool chooseLight = light <= 255 && (dark < 0 || dice.chance(0.5))
                                 ? true
                                 : (dark < 0 && 255 - range.high > range.low);
    const int luma = chooseLight ? std::min(255, light) : std::max(0, dark);
    const QColor hue = dice.chance(0.5) ? QColor(Qt::gray) : dice.colour(60, 200);
    return WithLuma(hue, luma);
}

// The other extreme of brightness from `letters`, for an outline, a shadow or a glow.
QColor EffectColour(Dice &dice, const QColor &letters)
{
    return Luma(letters) >= 128
               ? QColor(dice.between(0, 40), dice.between(0, 40), dice.between(0, 40))
               : QColor(dice.between(215, 255), dice.between(215, 255), dice.between(200, 255));
}

TextMask EffectOf(const TextMask &letters, Effect effect, Dice &dice)
{
    switch (effect) {
    case Effect::None:
        return {};
    case Effect::Outline:
        return letters.grown(1);
    case Effect::Shadow: {
        const int depth = dice.between(1, 2);
        return letters.shifted(QPoint(depth, depth));
    }
    case Effect::Glow:
        // A growth of 2 pixels at 0.35 joined with one of 1 pixel at 0.7 makes the halo fade in
        // two steps.
        return letters.grown(2, 0.35).unitedWith(letters.grown(1, 0.7));
    }
    return {};
}

struct Placed
{
    std::vector<Item> items;
    QRect title;
};

// Lays the captions out: the aircraft in one to three columns anywhere or scattered, the
// other sides and EXIT in a bar along the top or bottom or down one side.
bool LayOut(Dice &dice, std::vector<Item> &items, int aircraft, QSize canvas, const QRect &title,
            int room)
{
    // A single try: each call starts with only the title taken and fresh rolls, and false means
    // that something did not fit. Rectangles already written to `items` are then left as they are,
    // and the caller's next call overwrites them. The first `aircraft` items form the list and the
    // rest the bar; the bar must have at least one item, as its count divides the spare width.
    Occupancy occupancy;
    occupancy.take(title);
    const int margin = canvas.width() / 64 + 2;
    const int top = title.bottom() + room + 2;
    const int count = static_cast<int>(items.size());
    // The bar first: it takes a strip the list then keeps clear of.
    const int barPlace = dice.between(0, 3); // bottom, top, right, left
    int barWidth = 0, barHeight = 0;
    for (int i = aircraft; i < count; ++i) {
        barWidth = std::max(barWidth, items[i].size.width());
        barHeight = std::max(barHeight, items[i].size.height());
    }
    const int barCount = count - aircraft;
    if (barPlace <= 1) {
        const int y = barPlace == 0 ? canvas.height() - margin - barHeight : top;
        // Each slot is as wide as the widest item. With width 640, margin 12 and four slots of
        // 100, spare is 640 - 24 - 400 = 216; an even gap is then 54, and starting half a gap in,
        // at 39, leaves 27 pixels between the margin and the row at both ends.
        const int spare = canvas.width() - 2 * margin - barCount * barWidth;
        if (spare < barCount * room)
            return false;
        const bool even = dice.chance(0.6);
        const int gap =
            even ? spare / barCount : dice.between(room, std::max(room, spare / barCount));
        // For a row set against the right margin, the gap after the last slot is added back, so
        // that slot ends exactly at the margin.
        int x =
            even ? margin + gap / 2
                 : (dice.chance(0.5) ? margin
                                     : canvas.width() - margin - barCount * (barWidth + gap) + gap);
        for (int i = aircraft; i < count; ++i) {
            items[i].rect =
                QRect(QPoint(x, y + (barHeight - items[i].size.height()) / 2), items[i].size);
            x += barWidth + gap;
        }
    } else {
        const int x = barPlace == 2 ? canvas.width() - margin - barWidth : margin;
        const int step = barHeight + dice.between(room, 3 * room);
        int y = dice.chance(0.5) ? canvas.height() - margin - barCount * step + step - barHeight
                                 : top + dice.between(0, 2 * room);
        for (int i = aircraft; i < count; ++i) {
            items[i].rect = QRect(QPoint(x, y), items[i].size);
            y += step;
        }
    }
    // The positions above were computed without looking at the title or the far edges, so each is
    // checked here before it is taken. Sideways an item may go one pixel into the margin; up and
    // down, as far as the canvas edge.
    for (int i = aircraft; i < count; ++i) {
        if (!QRect(QPoint(0, 0), canvas)
                 .adjusted(margin - 1, 0, 1 - margin, 0)
                 .contains(items[i].rect) ||
            !occupancy.free(items[i].rect, room))
            return false;
        occupancy.take(items[i].rect);
    }

    int widest = 0, tallest = 0;
    for (int i = 0; i < aircraft; ++i) {
        widest = std::max(widest, items[i].size.width());
        tallest = std::max(tallest, items[i].size.height());
    }
    if (dice.chance(0.2)) {
        // Scattered, as on a map of airfields.
        for (int i = 0; i < aircraft; ++i) {
            bool placed = false;
            for (int attempt = 0; attempt < 200 && !placed; ++attempt) {
                const QRect rect(
                    QPoint(dice.between(margin, canvas.width() - margin - items[i].size.width()),
                           dice.between(top, canvas.height() - margin - items[i].size.height())),
                    items[i].size);
                if (occupancy.free(rect, room)) {
                    items[i].rect = rect;
                    occupancy.take(rect);
                    placed = true;
                }
            }
            if (!placed)
                return false;
        }
        return true;
    }
    const int columns = dice.between(1, 3);
    // Rounds up: 7 aircraft in 3 columns give 3 a column, filled 3, 3 and 1. With 4 in 3 columns
    // it is 2, and the last column stays empty.
    const int perColumn = (aircraft + columns - 1) / columns;
    const int step = tallest + dice.between(room, 3 * room);
    const int firstY = dice.between(top, std::max(top, top + 3 * room));
    int x = dice.between(margin, margin + canvas.width() / 8);
    for (int column = 0; column < columns; ++column) {
        for (int k = 0; k < perColumn; ++k) {
            const int i = column * perColumn + k;
            if (i >= aircraft)
                break;
            items[i].rect = QRect(QPoint(x, firstY + k * step), items[i].size);
            if (!QRect(QPoint(0, 0), canvas)
                     .adjusted(margin, margin, -margin, -margin)
                     .contains(items[i].rect) ||
                !occupancy.free(items[i].rect, room))
                return false;
            occupancy.take(items[i].rect);
        }
        x += widest + dice.between(3 * room, std::max(3 * room, canvas.width() / 4));
    }
    return true;
}

// An aircraft seen from the side and above at once, as a small picture would show it.
void PaintAircraft(QPainter &painter, const QRect &area, const QColor &colour)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The shapes are given as fractions of the area. In one of 160 by 64 the fuselage ellipse is
    // 144 wide and about 10 high, starting 8 pixels in; the wings run from 5 to 95 percent of the
    // height.
    const double w = area.width(), h = area.height();
    const QPointF o = area.topLeft();
    painter.drawEllipse(QRectF(o.x() + 0.05 * w, o.y() + 0.42 * h, 0.9 * w, 0.16 * h));
    painter.drawPolygon(
        QPolygonF({o + QPointF(0.38 * w, 0.5 * h), o + QPointF(0.5 * w, 0.05 * h),
                   o + QPointF(0.6 * w, 0.05 * h), o + QPointF(0.55 * w, 0.5 * h),
                   o + QPointF(0.6 * w, 0.95 * h), o + QPointF(0.5 * w, 0.95 * h)}));
    painter.drawPolygon(QPolygonF({o + QPointF(0.05 * w, 0.5 * h), o + QPointF(0.1 * w, 0.25 * h),
                                   o + QPointF(0.16 * w, 0.25 * h), o + QPointF(0.15 * w, 0.75 * h),
                                   o + QPointF(0.1 * w, 0.75 * h)}));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Decorations that belong to no caption: rules, badges, and an aircraft's picture beside a
// panel of its figures written like captions. None comes within `room` of a caption.
void PaintDecorations(QImage &image, Dice &dice, const Design &design, Occupancy &occupancy,
                      int room)
{
    const QSize canvas = image.size();
    // One ink serves the rules, the badges and the aircraft, chosen against the mean of the whole
    // picture before any of them is drawn.
    const QColor ink = DistinctFrom(dice, {MeanColour(image, image.rect())});
    {
        // The painter ends with this block, before the image is read and written by other means
        // further down.
        QPainter painter(&image);
        // A rule or badge that finds no free place in 20 tries is left out, which is no failure.
        for (int rule = dice.between(0, 2); rule > 0; --rule) {
            for (int attempt = 0; attempt < 20; ++attempt) {
                const int width = dice.between(canvas.width() / 4, canvas.width());
                const QRect line(dice.between(0, canvas.width() - width),
                                 dice.between(0, canvas.height() - 3), width, dice.between(1, 3));
                if (occupancy.free(line, room)) {
                    painter.fillRect(line, ink);
                    occupancy.take(line);
                    break;
                }
            }
        }
        for (int badge = dice.between(0, 2); badge > 0; --badge) {
            // This is 12 to 26 pixels on a canvas 640 wide. The inner disc is half as wide: a
            // radius of 20 gives discs of 40 and 20 pixels.
            const int radius = dice.between(canvas.width() / 80 + 4, canvas.width() / 32 + 6);
            for (int attempt = 0; attempt < 20; ++attempt) {
                const QRect disc(dice.between(0, canvas.width() - 2 * radius),
                                 dice.between(0, canvas.height() - 2 * radius), 2 * radius,
                                 2 * radius);
                if (!occupancy.free(disc, room))
                    continue;
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ink);
                painter.drawEllipse(disc);
                painter.setBrush(ink.lightness() > 128 ? ink.darker(250) : ink.lighter(250));
                painter.drawEllipse(
                    disc.adjusted(radius / 2, radius / 2, -radius / 2, -radius / 2));
                painter.setRenderHint(QPainter::Antialiasing, false);
                occupancy.take(disc);
                break;
            }
        }
    }
    if (!dice.chance(0.6))
        return;
    const QSize plane(canvas.width() / 4, canvas.width() / 10);
    const int lineHeight = TextHeight(design.font);
    const int lines = dice.between(2, 4);
    QStringList texts;
    int widest = 0;
    // Each figure once: the first `lines` of the figures in an order of the dice's own.
    std::array<int, kPanelLines.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // A Fisher-Yates shuffle, which swaps each place with itself or an earlier one, so all six
    // indices stay present once. At most four are used below, so no figure is repeated.
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(dice.between(0, i))]);
    for (int i = 0; i < lines; ++i) {
        QString text =
            QString::fromLatin1(
                kPanelLines[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])])
                .arg(dice.between(2, 12) * 100);
        if (design.capitals)
            text = text.toUpper();
        widest = std::max(widest, TextAdvance(design.font, text));
        texts << text;
    }
    const QSize panel(widest + 2 * design.padX, lines * (lineHeight + 2) + 2 * design.padY);
    const QSize whole(std::max(plane.width(), panel.width()), plane.height() + 4 + panel.height());
    for (int attempt = 0; attempt < 40; ++attempt) {
        // The max keeps the range valid when the block is larger than the canvas; the test below
        // then turns every try down and the screen has no panel.
        const QRect area(QPoint(dice.between(0, std::max(0, canvas.width() - whole.width())),
                                dice.between(0, std::max(0, canvas.height() - whole.height()))),
                         whole);
        if (!QRect(QPoint(0, 0), canvas).contains(area) || !occupancy.free(area, room))
            continue;
        occupancy.take(area);
        const QRect panelRect(area.left(), area.top() + plane.height() + 4, panel.width(),
                              panel.height());
        QColor panelFill = Shade(MeanColour(image, panelRect), 40);
        QColor letters;
        {
            QPainter painter(&image);
            PaintAircraft(painter, QRect(area.topLeft(), plane), ink);
            painter.fillRect(panelRect, panelFill);
            painter.setPen(ink);
            painter.drawRect(panelRect.adjusted(0, 0, -1, -1));
        }
        letters = DistinctFrom(dice, {panelFill});
        // These lines use the captions' font and smoothing but are not recorded in the truth, so
        // they are text that counts as no caption.
        for (int i = 0; i < lines; ++i)
            TextMask::draw(design.font, texts[i],
                           QPoint(panelRect.left() + design.padX,
                                  panelRect.top() + design.padY + i * (lineHeight + 2) +
                                      static_cast<int>(std::ceil(design.font.ascent()))),
                           design.smooth)
                .paint(image, letters);
        break;
    }
}

// Doubles left and width, not right, since QRect's right is left + width - 1: pixels 10 to 14
// become 20 to 29, which is left 20 and width 10.
QRect Doubled(const QRect &rect)
{
    return QRect(rect.left() * 2, rect.top() * 2, rect.width() * 2, rect.height() * 2);
}

// For plain text the three spare pixels are taken off before doubling and put back after. With
// letters starting at 10 and no effect, outer starts at 7; the result starts at 20 - 3 = 17, where
// doubling 7 directly would give 14.
CaptionTruth Doubled(const CaptionTruth &truth)
{
    if (truth.boxed)
        return BoxTruth(Doubled(truth.rect));
    // The spare pixels are counted on the screen as it is shown.
    const QRect effects =
        truth.outer.adjusted(kPlainSpare, kPlainSpare, -kPlainSpare, -kPlainSpare);
    return PlainTruth(Doubled(truth.rect), Doubled(effects));
}

} // namespace

namespace {

struct StyleFacts
{
    const char *name;
    // Also the file name, without extension, of the style's kept screen.
    const char *key;
    PictureFormat format;
};

// In the order of HardStyle.
constexpr StyleFacts kStyleFacts[] = {
    {"bitmap font, plain captions on a sky", "bitmap-on-sky", PictureFormat::Bmp},
    {"small list without anti-aliasing, buttons in a bar", "small-list-bar", PictureFormat::Gif},
    {"capitals in a bitmap font, bevelled buttons", "capitals-bevelled", PictureFormat::Bmp},
    {"sky, plain captions with a drop shadow", "sky-shadowed", PictureFormat::Jpeg},
    {"thin frames on a textured backdrop", "thin-frames-textured", PictureFormat::Bmp},
    {"dithered to 256 colours, metallic buttons", "dithered-metallic", PictureFormat::Bmp8},
    {"10-12 px captions on buttons, 256 colours", "small-on-buttons", PictureFormat::Bmp8},
    {"drawn at 320 x 240 and doubled, bevelled", "doubled-bevelled", PictureFormat::Bmp},
    {"camouflage, outlined captions", "camouflage-outlined", PictureFormat::Gif},
    {"low-contrast captions on metal or camouflage", "low-contrast", PictureFormat::Bmp},
    {"metal plate, buttons with drop shadows", "metal-shadow-buttons", PictureFormat::Jpeg},
    {"gradient and rounded buttons, glowing captions", "gradient-rounded", PictureFormat::Bmp},
};
// Checks the number of rows only; their order has to be kept by hand, as FactsOf uses the style's
// value as the index.
static_assert(std::size(kStyleFacts) == kHardStyles);

const StyleFacts &FactsOf(HardStyle style)
{
    return kStyleFacts[static_cast<std::size_t>(style)];
}

} // namespace

const char *StyleName(HardStyle style)
{
    return FactsOf(style).name;
}

const char *StyleKey(HardStyle style)
{
    return FactsOf(style).key;
}

PictureFormat StyleFormat(HardStyle style)
{
    return FactsOf(style).format;
}

Screen DrawHardScreen(const HardScreenOptions &options)
{
    Dice dice(options.seed);
    Screen screen;
    screen.captions = SideCaptions(options.side);
    // One empty entry for each caption, so truth has the same length as captions even when the
    // function returns early.
    screen.truth.assign(screen.captions.size(), std::nullopt);
    const Design design = Choose(options.style, dice, screen.problem);
    if (!screen.problem.isEmpty())
        return screen;
    const QSize canvas = design.doubled ? QSize(320, 240) : QSize(640, 480);
    QImage image(canvas, QImage::Format_RGB32);
    PaintTexture(image, design.texture, dice);

    // On a canvas 640 wide this is 10, on one 320 wide 5, plus the shadow. LayOut places the
    // buttons without their shadows, so the added depth keeps the full distance clear beyond a
    // shadow.
    const int room = std::max(4, canvas.width() / 64) + design.button.shadowDepth;
    const int aircraft = ProfileOf(options.side).aircraftRows;
    std::vector<Item> items(screen.captions.size());
    const bool sameWidth = dice.chance(0.7);
    int widestText = 0;
    // Two passes are needed: buttons of the same width take it from the longest text, known only
    // after the first. Capitals are applied before measuring, as they change the advance, and only
    // to the drawn text; screen.captions keeps its spelling.
    for (std::size_t row = 0; row < items.size(); ++row) {
        items[row].text = QString::fromStdString(screen.captions[row]);
        if (design.capitals)
            items[row].text = items[row].text.toUpper();
        items[row].kind = static_cast<int>(row) < aircraft ? design.aircraft : design.bar;
        widestText = std::max(widestText, TextAdvance(design.font, items[row].text));
    }
    const int textHeight = TextHeight(design.font);
    for (Item &item : items) {
        const int advance = TextAdvance(design.font, item.text);
        item.size = item.kind == Kind::Button
                        ? QSize((sameWidth ? widestText : advance) + 2 * design.padX,
                                textHeight + 2 * design.padY)
                        : QSize(advance, textHeight);
    }

    const QString title = QString::fromLatin1(Any(dice, kTitles));
    const int titleWidth = TextAdvance(design.titleFont, title);
    const int titleHeight = TextHeight(design.titleFont);
    const int titleX = dice.chance(0.5)
                           ? (canvas.width() - titleWidth) / 2
                           : dice.between(room, std::max(room, canvas.width() - titleWidth - room));
    const QRect titleRect(titleX, dice.between(room, 3 * room), titleWidth, titleHeight);

    bool laidOut = false;
    // The title stays where it is, while each try rolls a new layout from the same dice.
    for (int attempt = 0; attempt < 300 && !laidOut; ++attempt)
        laidOut = LayOut(dice, items, aircraft, canvas, titleRect, room);
    if (!laidOut) {
        screen.problem = QStringLiteral("no layout found for screen %1").arg(options.seed);
        return screen;
    }

    // LayOut's own record is gone, so the final places are entered again, now with the shadows
    // included.
    Occupancy occupancy;
    occupancy.take(titleRect);
    for (const Item &item : items)
        occupancy.take(
            item.rect.adjusted(0, 0, design.button.shadowDepth, design.button.shadowDepth));
    PaintDecorations(image, dice, design, occupancy, room);

    const QColor titleColour = LettersColour(dice, image, titleRect, 90);
    TextMask::draw(design.titleFont, title,
                   QPoint(titleRect.left(),
                          titleRect.top() + static_cast<int>(std::ceil(design.titleFont.ascent()))),
                   true)
        .paint(image, titleColour);

    // One look for every button: its colours chosen against the backdrop under them all.
    ButtonLook button = design.button;
    // Taken over the whole picture, decorations and title included, as one look has to serve
    // buttons in different places.
    QColor backdrop = MeanColour(image, image.rect());
    button.fill = design.button.face == ButtonFace::Metallic
                      ? WithLuma(QColor(dice.between(120, 150), dice.between(120, 150),
                                        dice.between(125, 160)),
                                 dice.between(110, 150))
                      : DistinctFrom(dice, {backdrop, backdrop.lighter(130), backdrop.darker(130)});
    // Rolled for frame-only buttons too, though the next lines replace it by a colour that
    // contrasts, as far as it can, with the lightest and darkest pixels of the whole picture.
    button.frame = DistinctFrom(dice, {button.fill, backdrop});
    if (button.face == ButtonFace::FrameOnly)
        button.frame = LettersColour(dice, image, image.rect(), 40);
    std::vector<QColor> face = FaceColours(button);
    // With no face colours, the text is chosen against the backdrop. For frame-only buttons the
    // colour is replaced below for each button.
    const QColor buttonText =
        DistinctFrom(dice, face.empty() ? std::vector<QColor>{backdrop} : face);

    const int contrast = design.lowContrast ? dice.between(34, 48) : dice.between(80, 110);
    const int ascent = static_cast<int>(std::ceil(design.font.ascent()));
    for (std::size_t row = 0; row < items.size(); ++row) {
        const Item &item = items[row];
        if (item.kind == Kind::Button) {
            PaintButton(image, item.rect, button);
            const int advance = TextAdvance(design.font, item.text);
            // Centred by advance: on a button 140 wide, a text of 100 starts 20 pixels in. The
            // vertical origin is the baseline, hence the ascent.
            const QPoint origin(item.rect.left() + (item.rect.width() - advance) / 2,
                                item.rect.top() + design.padY + ascent);
            QColor text = buttonText;
            // The one-pixel frame is left out of the area, as it would otherwise count as backdrop
            // to contrast with.
            if (button.face == ButtonFace::FrameOnly)
                text = LettersColour(dice, image, item.rect.adjusted(1, 1, -1, -1), contrast);
            TextMask::draw(design.font, item.text, origin, design.smooth).paint(image, text);
            screen.truth[row] = BoxTruth(item.rect);
            continue;
        }
        const QPoint origin(item.rect.left(), item.rect.top() + ascent);
        const TextMask letters = TextMask::draw(design.font, item.text, origin, design.smooth);
        // Three pixels more on each side take in the place where an outline or glow, two pixels at
        // most, will lie. The colour is settled from the bare backdrop, before the effect is
        // painted.
        const QRect around = letters.box().adjusted(-3, -3, 3, 3);
        const QColor colour = LettersColour(dice, image, around, contrast);
        const TextMask effect = EffectOf(letters, design.effect, dice);
        // The effect goes first so that the letters cover it.
        if (design.effect != Effect::None)
            effect.paint(image, EffectColour(dice, colour));
        letters.paint(image, colour);
        // The letters' own box is used, not item.rect, whose width is the advance and may differ
        // from the ink. A null rectangle tells PlainTruth that there is no effect.
        screen.truth[row] =
            PlainTruth(letters.box(), design.effect == Effect::None ? QRect() : effect.reach());
    }

    if (design.doubled) {
        // FastTransformation takes the nearest pixel, so each becomes a 2 by 2 block without
        // blended edges, and the doubled rectangles fit exactly.
        image = image.scaled(image.width() * 2, image.height() * 2, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
        for (auto &truth : screen.truth)
            if (truth)
                truth = Doubled(*truth);
    }
    screen.image = image;
    return screen;
}

} // namespace menumaker::screens
