/*
 * Saves a picture in a chosen format or sends it through a temporary file and back, so that the
 * result carries whatever the format loses. Errors travel as text, and an empty string means
 * success.
 */
#include "picture_files.h"

#include "gif_writer.h"

#include <QTemporaryDir>

namespace menumaker::screens {

const char *FormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Bmp8:
        return "bmp";
    case PictureFormat::Jpeg:
        return "jpg";
    case PictureFormat::Gif:
        return "gif";
    }
    return "";
}

QString WritePicture(const QImage &image, const QString &path, PictureFormat format,
                     int jpegQuality)
{
    bool saved = false;
    switch (format) {
    case PictureFormat::Bmp:
        // RGB888 has no alpha channel, so the BMP holds plain colours.
        saved = image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
        break;
    case PictureFormat::Jpeg:
        saved = image.save(path, "JPG", jpegQuality);
        break;
    case PictureFormat::Gif:
        return WriteGif(image, path);
    case PictureFormat::Bmp8:
        // Indexed8 leaves at most 256 colours; diffusion spreads each pixel's rounding error over
        // its neighbours.
        saved = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither).save(path, "BMP");
        break;
    }
    return saved ? QString() : QStringLiteral("could not write %1").arg(path);
}

QImage ThroughFile(const QImage &image, PictureFormat format, int jpegQuality)
{
    // Deletes the folder on return, after the picture has been read into memory.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString path = folder.filePath(QStringLiteral("screen.") + FormatName(format));
    if (!WritePicture(image, path, format, jpegQuality).isEmpty())
        return {};
    return QImage(path);
}

} // namespace menumaker::screens
