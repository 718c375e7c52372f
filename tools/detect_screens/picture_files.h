#pragma once

// A screen written as a BMP, JPEG or GIF file and read back, as the finder meets it.

#include "detect/image_types.h"
#include "ui/finder_image/finder_image.h"

#include <QImage>
#include <QString>

namespace menumaker::screens {

enum class PictureFormat
{
    Bmp,
    Jpeg,
    Gif,
    Bmp8, // a BMP of 256 colours, dithered
};

const char *FormatName(PictureFormat format);

// Writes `image` into `path` in `format` (JPEG at `jpegQuality`); an empty string on
// success, else why not.
QString WritePicture(const QImage &image, const QString &path, PictureFormat format,
                     int jpegQuality);

// The image after a trip through a file of `format` in a temporary folder; a null image
// when it could not be written or read.
QImage ThroughFile(const QImage &image, PictureFormat format, int jpegQuality);

// The finder's view of a decoded picture, as the program hands it over.
inline detect::Rgb8Image ToRgb8(const QImage &image)
{
    return ui::ToRgb8Image(image);
}

} // namespace menumaker::screens
