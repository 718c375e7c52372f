/*
 * Paints a whole image with one of four random backdrops, picked by PaintTexture. Sky and
 * camouflage share a noise field from Octaves, which adds up layers from SmoothNoise; the metal
 * plate uses SmoothNoise directly, and the plain colour needs no noise. The painters take their
 * random values from the one Dice passed in, so adding, removing or moving a draw can change
 * everything drawn after it. Pixels are written as QRgb, and painter work is kept apart from
 * direct access to the rows.
 */
#include "textures.h"

#include "colours.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace menumaker::screens {
namespace {

// Smooth random values from 0 to 255 over `size`, changing over about `cell` pixels: a
// coarse grid of random values enlarged with smooth interpolation.
QImage SmoothNoise(Dice &dice, QSize size, int cell)
{
    // Two extra cells per direction leave enough to cut from after the half-cell shift below. For
    // 640 pixels and a cell of 106 the grid is 8 wide and grows to 848, from which 53 to 692 are
    // kept. A cell of 1 gives separate random pixels without enlargement.
    QImage grid(size.width() / cell + 2, size.height() / cell + 2, QImage::Format_Grayscale8);
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            grid.scanLine(y)[x] = static_cast<uchar>(dice.between(0, 255));
    return grid
        .scaled(grid.width() * cell, grid.height() * cell, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation)
        .copy(QRect(QPoint(cell / 2, cell / 2), size));
}

// Noise of a few sizes added up, each half as strong as the one coarser.
std::vector<double> Octaves(Dice &dice, QSize size, int coarsest, int count)
{
    // One value per pixel, row by row, so callers index it with y * width + x.
    std::vector<double> field(static_cast<std::size_t>(size.width() * size.height()), 0.0);
    double weight = 1.0, total = 0.0;
    // The cell halves along with the weight, and layers stop below 2 pixels. At least one layer
    // has to run, or total stays 0 and the division below has no valid result; the callers here
    // start at 16 or more.
    for (int octave = 0, cell = coarsest; octave < count && cell >= 2; ++octave, cell /= 2) {
        const QImage noise = SmoothNoise(dice, size, cell);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                field[static_cast<std::size_t>(y * size.width() + x)] +=
                    weight * noise.constScanLine(y)[x] / 255.0;
        total += weight;
        weight /= 2;
    }
    // Dividing by the sum of the weights brings the field back to 0 to 1, however many layers ran.
    // Four layers weigh 1 + 0.5 + 0.25 + 0.125 = 1.875.
    for (double &value : field)
        value /= total;
    return field;
}

void PaintColour(QImage &image, Dice &dice)
{
    // The colour is asked for in a dark or a light range, with a gap between 90 and 140. The
    // factors below are percentages: 150 makes the bottom 1.5 times darker or lighter.
    const QColor top = dice.chance(0.5) ? dice.colour(10, 90) : dice.colour(140, 230);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, dice.chance(0.5) ? top.darker(dice.between(110, 150))
                                            : top.lighter(dice.between(110, 150)));
    painter.fillRect(image.rect(), gradient);
}

void PaintSky(QImage &image, Dice &dice)
{
    const QColor high(dice.between(20, 60), dice.between(60, 110), dice.between(150, 210));
    const QColor low(dice.between(150, 200), dice.between(180, 215), dice.between(215, 245));
    {
        // This painter must be finished before the clouds are blended into the rows directly.
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 0, image.height());
        gradient.setColorAt(0, high);
        gradient.setColorAt(1, low);
        painter.fillRect(image.rect(), gradient);
    }
    const std::vector<double> clouds =
        Octaves(dice, image.size(), std::max(16, image.width() / 6), 4);
    // Noise up to the threshold leaves the sky bare, so a higher threshold means fewer clouds.
    const double threshold = dice.between(45, 60) / 100.0;
    const int white = dice.between(225, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double n = clouds[static_cast<std::size_t>(y * image.width() + x)];
            if (n <= threshold)
                continue;
            // Opacity rises from 0 at the threshold, and the factor 2.2 makes it full before the
            // noise reaches 1. With a threshold of 0.5, noise of 0.6 gives 0.1 / 0.5 * 2.2 = 0.44,
            // and from about 0.73 the cloud is solid.
            const double a = std::min(1.0, (n - threshold) / (1.0 - threshold) * 2.2);
            const auto mix = [a, white](int c) { return static_cast<int>(c + (white - c) * a); };
            line[x] = qRgb(mix(qRed(line[x])), mix(qGreen(line[x])), mix(qBlue(line[x])));
        }
    }
}

void PaintCamouflage(QImage &image, Dice &dice)
{
    constexpr std::array<QRgb, 6> kDrab = {qRgb(86, 94, 52),  qRgb(48, 62, 38),
                                           qRgb(104, 80, 50), qRgb(150, 138, 98),
                                           qRgb(30, 32, 28),  qRgb(120, 124, 84)};
    std::array<QRgb, 4> colours{};
    // Each pick is independent, so a colour can come up twice and neighbouring bands may merge.
    for (QRgb &colour : colours)
        colour = kDrab[static_cast<std::size_t>(dice.between(0, kDrab.size() - 1))];
    const std::vector<double> field =
        Octaves(dice, image.size(), std::max(16, image.width() / 8), 3);
    const int grain = dice.between(0, 8);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double n = field[static_cast<std::size_t>(y * image.width() + x)];
            // Summed noise gathers around the middle, so 0.3 to 0.7 is split into four bands and
            // the clamp gives the rest to the outer two. Noise of 0.55 gives 2.5, hence band 2.
            // Taking a band's colour unblended keeps the patch edges sharp.
            const int band = std::clamp(static_cast<int>((n - 0.3) / 0.4 * 4), 0, 3);
            const QRgb c = colours[static_cast<std::size_t>(band)];
            // One offset for all three channels varies the brightness and barely the hue.
            const int g = grain ? dice.between(-grain, grain) : 0;
            line[x] = qRgb(std::clamp(qRed(c) + g, 0, 255), std::clamp(qGreen(c) + g, 0, 255),
                           std::clamp(qBlue(c) + g, 0, 255));
        }
    }
}

void PaintMetalPlate(QImage &image, Dice &dice)
{
    const int grey = dice.between(95, 175);
    const int tint = dice.between(-8, 8);
    // Brushed: streaks along the rows, a little noise in every pixel.
    const QImage streaks =
        QImage(SmoothNoise(dice, QSize(image.width() / 32 + 2, image.height()), 1))
            .scaled(image.width(), image.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uchar *streak = streaks.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // The streak adds -10 to 10 and the grain -4 to 4 around the plate's grey.
            const int v = grey + (streak[x] - 128) / 12 + dice.between(-4, 4);
            line[x] = qRgb(std::clamp(v + tint, 0, 255), std::clamp(v, 0, 255),
                           std::clamp(v - tint, 0, 255));
        }
    }
    // Created after the loop, so that seams and rivets lie over the brushed surface.
    QPainter painter(&image);
    const QColor seamDark(grey / 3, grey / 3, grey / 3);
    const QColor seamLight(std::min(255, grey + 50), std::min(255, grey + 50),
                           std::min(255, grey + 50));
    // The image should be at least 40 pixels each way: a quarter of it is the least panel size,
    // which must not fall below the 10 that the seam loops start from, and rivetStep must not be 0
    // or its loop would not advance.
    const int panelHeight = dice.between(image.height() / 4, image.height() / 2);
    const int panelWidth = dice.between(image.width() / 4, image.width() / 2);
    const int rivetStep = dice.between(image.width() / 24, image.width() / 14);
    const int rivet = std::max(1, image.width() / 240);
    for (int y = dice.between(10, panelHeight); y < image.height(); y += panelHeight) {
        painter.fillRect(QRect(0, y, image.width(), 1), seamDark);
        painter.fillRect(QRect(0, y + 1, image.width(), 1), seamLight);
        for (int x = rivetStep / 2; x < image.width(); x += rivetStep)
            for (int side : {-1, 1}) {
                // Rivets sit in a row on either side of the seam, 6 pixels off at a width of 640,
                // where rivet is 2.
                const QPoint centre(x, y + side * (rivet + 4));
                painter.setPen(Qt::NoPen);
                painter.setBrush(seamDark);
                painter.drawEllipse(centre, rivet + 1, rivet + 1);
                painter.setBrush(seamLight);
                // Shifted up and left over the larger dark disc, the light one leaves a dark rim
                // below and right, so the rivet looks raised.
                painter.drawEllipse(centre - QPoint(1, 1), rivet, rivet);
            }
    }
    // Upright seams come last and cross over the level seams and rivets; they get no rivets.
    for (int x = dice.between(10, panelWidth); x < image.width(); x += panelWidth) {
        painter.fillRect(QRect(x, 0, 1, image.height()), seamDark);
        painter.fillRect(QRect(x + 1, 0, 1, image.height()), seamLight);
    }
}

} // namespace

void PaintTexture(QImage &image, Texture texture, Dice &dice)
{
    // Without a default, the compiler can warn when a new Texture has no case here.
    switch (texture) {
    case Texture::Colour:
        PaintColour(image, dice);
        return;
    case Texture::Sky:
        PaintSky(image, dice);
        return;
    case Texture::Camouflage:
        PaintCamouflage(image, dice);
        return;
    case Texture::MetalPlate:
        PaintMetalPlate(image, dice);
        return;
    }
}

} // namespace menumaker::screens
