#pragma once

// The buttons a caption sits on. A button's outer edge is the rectangle given, frame and
// bevel inside it; a drop shadow falls outside it, below and right, on the backdrop.

#include <QColor>
#include <QImage>
#include <QRect>

namespace menumaker::screens {

enum class ButtonFace
{
    Flat,      // one colour
    Gradient,  // lighter at the top, darker at the bottom
    Bevelled,  // lit above and left, shaded below and right
    Metallic,  // bands of grey with a bright edge, as polished metal
    Rounded,   // one colour with rounded corners, drawn smooth
    FrameOnly, // a thin frame over the backdrop, nothing inside
};

struct ButtonLook
{
    ButtonFace face = ButtonFace::Flat;
    QColor fill;  // the face's colour, its middle for a gradient or metal
    QColor frame; // the frame's colour
    int frameWidth = 0;
    int bevel = 2; // of a bevelled face
    int shadowDepth = 0;
    int shadowAlpha = 0; // how dark the shadow falls on the backdrop, 0 to 255
};

void PaintButton(QImage &image, const QRect &box, const ButtonLook &look);

// The colours a button's face shows, for choosing a caption colour that reads on all.
std::vector<QColor> FaceColours(const ButtonLook &look);

} // namespace menumaker::screens
