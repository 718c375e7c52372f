#include "screen_generator.h"

#include "model/aircraft_list.h"
#include "model/side_profile.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cstdlib>
#include <random>

namespace menumaker::screens {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

const char *const kFamilies[] = {"DejaVu Sans",          "DejaVu Serif",     "DejaVu Sans Mono",
                                 "Liberation Sans",      "Liberation Serif", "Liberation Mono",
                                 "DejaVu Sans Condensed"};
const char *const kTitles[] = {"Select your aircraft", "Hangar", "Choose a fighter",
                               "Squadron readiness", "Flight line"};

class Dice
{
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    QColor colour(int low, int high)
    {
        return QColor(between(low, high), between(low, high), between(low, high));
    }
    std::mt19937 &engine() { return engine_; }

private:
    std::mt19937 engine_;
};

int Luma(const QColor &c)
{
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

// How far apart two colours look: mostly by brightness, as a designer keeps text readable
// (and as JPEG keeps colour at half the resolution), partly by hue.
int Distance(const QColor &a, const QColor &b)
{
    const int channel = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
    return std::abs(Luma(a) - Luma(b)) + channel / 4;
}

// A colour that stands out from all of `others`: the best of a few random tries.
QColor DistinctFrom(Dice &dice, const std::vector<QColor> &others)
{
    QColor best;
    int bestDistance = -1;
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

// The colours the backdrop takes somewhere: its base and how far gradient and blotches
// move it.
std::vector<QColor> BackdropColours(const QColor &base)
{
    return {base, base.lighter(140), base.lighter(170), base.darker(140)};
}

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
            colour.setAlpha(0);
            blotch.setColorAt(1, colour);
            painter.fillRect(image.rect(), blotch);
        }
    } else if (backdrop == Backdrop::Noisy) {
        painter.end();
        const int amplitude = dice.between(6, 14);
        for (int y = 0; y < kHeight; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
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
    painter.drawLine(0, dice.between(60, 90), kWidth / 2, dice.between(20, 40));
    painter.drawLine(kWidth / 2, dice.between(20, 40), kWidth, dice.between(60, 90));
    const int floor = dice.between(355, 375);
    painter.drawLine(0, floor, kWidth, floor);
}

// The rectangle of the pixels a text leaves when drawn at `origin` (its baseline start).
QRect InkOf(const QString &text, const QFont &font, QPoint origin)
{
    QImage canvas(kWidth, kHeight, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
    painter.end();
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < kWidth; ++x)
            if (qAlpha(line[x]) >= 96) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct Look
{
    QFont font;
    CaptionStyle style;
    QColor fill, frame, text;
    int frameWidth;
    int padX, padY;
    int shadowDepth = 0, shadowStep = 0; // of a box's shadow, past its face
};

Look ChooseLook(Dice &dice, CaptionStyle style, const QColor &base)
{
    Look look;
    look.font = QFont(QString::fromLatin1(kFamilies[dice.between(0, std::size(kFamilies) - 1)]));
    look.font.setPixelSize(dice.between(14, 26));
    look.font.setBold(dice.chance(0.4));
    if (dice.chance(0.3))
        look.font.setStyleStrategy(QFont::NoAntialias);
    look.style = style;
    // Box and text stand out from whatever lies around them.
    const std::vector<QColor> backdrop = BackdropColours(base);
    look.fill = DistinctFrom(dice, backdrop);
    std::vector<QColor> aroundFrame = backdrop;
    aroundFrame.push_back(look.fill);
    look.frame = DistinctFrom(dice, aroundFrame);
    const bool filled = style != CaptionStyle::Framed && style != CaptionStyle::Plain;
    look.text = DistinctFrom(dice, filled ? std::vector<QColor>{look.fill} : backdrop);
    look.frameWidth = dice.between(1, 3);
    look.padX = dice.between(6, 24);
    look.padY = dice.between(4, 10);
    if (style == CaptionStyle::Raised) {
        look.shadowDepth = dice.between(2, 4);
        look.shadowStep = dice.between(16, 40);
    }
    return look;
}

// `colour` moved by `step` in every channel: darker, or lighter where it cannot be darker.
QColor Shade(const QColor &colour, int step)
{
    if (Luma(colour) < step + 10)
        step = -step;
    return QColor(std::clamp(colour.red() - step, 0, 255),
                  std::clamp(colour.green() - step, 0, 255),
                  std::clamp(colour.blue() - step, 0, 255));
}

// A face lit above and left, shaded below and right, with a shadow `depth` deep falling
// below and right of it, `step` away from `backdrop`.
void PaintRaised(QPainter &painter, const QRect &face, const QColor &fill, const QColor &backdrop,
                 int depth, int step)
{
    painter.fillRect(face.translated(depth, depth), Shade(backdrop, step));
    painter.fillRect(face, fill);
    constexpr int kBevel = 2;
    painter.fillRect(QRect(face.topLeft(), QSize(face.width(), kBevel)), fill.lighter(150));
    painter.fillRect(QRect(face.topLeft(), QSize(kBevel, face.height())), fill.lighter(150));
    painter.fillRect(QRect(face.left(), face.bottom() - kBevel + 1, face.width(), kBevel),
                     fill.darker(150));
    painter.fillRect(QRect(face.right() - kBevel + 1, face.top(), kBevel, face.height()),
                     fill.darker(150));
}

// Draws one caption in a box of `boxWidth` at `topLeft`, the text centred, over `backdrop`;
// returns its truth.
QRect PaintCaption(QPainter &painter, const Look &look, const QString &text, QPoint topLeft,
                   int boxWidth, const QColor &backdrop)
{
    const QFontMetrics metrics(look.font);
    const int boxHeight = metrics.ascent() + metrics.descent() + 2 * look.padY;
    QRect box(topLeft, QSize(boxWidth, boxHeight));
    const bool filled =
        look.style == CaptionStyle::Filled || look.style == CaptionStyle::FramedFilled;
    const bool framed =
        look.style == CaptionStyle::Framed || look.style == CaptionStyle::FramedFilled;
    // Only a box with a face casts a shadow; a raised button draws its own.
    const bool castsShadow =
        look.shadowDepth > 0 && (filled || look.style == CaptionStyle::Rounded);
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
        box.adjust(0, 0, look.shadowDepth, look.shadowDepth);
    }
    if (framed) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < look.frameWidth; ++i) {
            painter.setPen(QPen(look.frame, 1));
            painter.drawRect(box.adjusted(i, i, -1 - i, -1 - i));
        }
    }
    if (castsShadow)
        box.adjust(0, 0, look.shadowDepth, look.shadowDepth);
    const QPoint origin(box.left() + (boxWidth - metrics.horizontalAdvance(text)) / 2,
                        box.top() + look.padY + metrics.ascent());
    painter.setFont(look.font);
    painter.setPen(look.text);
    painter.drawText(origin, text);
    return look.style == CaptionStyle::Plain ? InkOf(text, look.font, origin) : box;
}

} // namespace

std::vector<std::string> SideCaptions(Side side)
{
    std::vector<std::string> captions = DefaultAircraftList(side);
    const SideProfile &profile = ProfileOf(side);
    captions.emplace_back(profile.otherSide1);
    captions.emplace_back(profile.otherSide2);
    captions.emplace_back("EXIT");
    return captions;
}

Screen DrawScreen(const ScreenOptions &options)
{
    Dice dice(options.seed);
    Screen screen;
    screen.captions = SideCaptions(options.side);
    screen.truth.assign(screen.captions.size(), std::nullopt);
    screen.boxed = options.style != CaptionStyle::Plain;
    screen.image = QImage(kWidth, kHeight, QImage::Format_RGB32);

    const QColor base = dice.chance(0.5) ? dice.colour(10, 90) : dice.colour(150, 240);
    QPainter painter(&screen.image);
    PaintBackdrop(painter, screen.image, options.backdrop, dice, base);
    PaintDecorations(painter, dice, base);

    QFont titleFont(QString::fromLatin1(kFamilies[dice.between(0, std::size(kFamilies) - 1)]));
    titleFont.setPixelSize(dice.between(26, 36));
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(DistinctFrom(dice, BackdropColours(base)));
    const QString title =
        options.oddity == Oddity::DecoyTitle
            ? QString::fromStdString(screen.captions.front())
            : QString::fromLatin1(kTitles[dice.between(0, std::size(kTitles) - 1)]);
    painter.drawText(QRect(0, dice.between(36, 44), kWidth, 44), Qt::AlignCenter, title);

    Look look = ChooseLook(dice, options.style, base);
    if (options.oddity == Oddity::FaintThinFrames) {
        look.frameWidth = 1;
        const int shift = base.lightness() < 128 ? 45 : -45;
        look.frame =
            QColor(std::clamp(base.red() + shift, 0, 255), std::clamp(base.green() + shift, 0, 255),
                   std::clamp(base.blue() + shift, 0, 255));
    }
    if (options.oddity == Oddity::DropShadows) {
        look.shadowDepth = dice.between(2, 5);
        look.shadowStep = dice.between(60, 120);
        look.frameWidth = dice.between(2, 4);
    }
    if (options.oddity == Oddity::FaintFaces) {
        look.fill = Shade(base, dice.between(26, 32));
        look.text = DistinctFrom(dice, BackdropColours(look.fill));
    }
    const QFontMetrics metrics(look.font);
    const int aircraft = ProfileOf(options.side).aircraftRows;
    const int perColumn = aircraft / 2;
    int widest = 0;
    for (const std::string &caption : screen.captions)
        widest = std::max(widest,
                          metrics.horizontalAdvance(options.oddity == Oddity::Capitals
                                                        ? QString::fromStdString(caption).toUpper()
                                                        : QString::fromStdString(caption)));
    // Three boxes side by side along the bottom, with room between them.
    const int bottomStep = (kWidth - 40) / 3;
    const int boxWidth = std::min(widest + 2 * look.padX, std::max(widest + 8, bottomStep - 24));
    // Room between the rows past any shadow.
    const int rowStep = metrics.height() + 2 * look.padY + look.shadowDepth + dice.between(10, 24);
    const int firstRow = dice.between(100, 130);
    const int columns[2] = {dice.between(20, 70), dice.between(330, 620 - boxWidth)};
    const int bottomRow = dice.between(392, 470 - metrics.height() - 2 * look.padY);

    for (std::size_t row = 0; row < screen.captions.size(); ++row) {
        const int r = static_cast<int>(row);
        QPoint topLeft;
        if (r < aircraft)
            topLeft = QPoint(columns[r / perColumn], firstRow + (r % perColumn) * rowStep);
        else
            topLeft =
                QPoint(20 + (r - aircraft) * bottomStep + (bottomStep - boxWidth) / 2, bottomRow);
        if (options.oddity == Oddity::MissingCaption && row == 0)
            continue;
        const bool copy = options.oddity == Oddity::SameCaptionTwice && row == 1;
        const std::string &caption = screen.captions[copy ? 0 : row];
        const QString text = options.oddity == Oddity::Capitals
                                 ? QString::fromStdString(caption).toUpper()
                                 : QString::fromStdString(caption);
        const QRect truth = PaintCaption(painter, look, text, topLeft, boxWidth, base);
        if (!copy)
            screen.truth[row] = truth;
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
        if (options.oddity == Oddity::Underlined && options.style == CaptionStyle::Plain) {
            const int overhang = dice.between(4, 12);
            painter.fillRect(QRect(truth.left() - overhang, truth.bottom() + dice.between(3, 5),
                                   truth.width() + 2 * overhang, dice.between(1, 3)),
                             look.text);
        }
        if (options.oddity == Oddity::LineUnderFirstBox && row == 0) {
            const int gap = dice.between(0, 4);
            painter.setPen(QPen(look.frame, 1));
            painter.drawLine(0, truth.bottom() + 1 + gap, kWidth, truth.bottom() + 1 + gap);
        }
    }
    return screen;
}

} // namespace menumaker::screens
