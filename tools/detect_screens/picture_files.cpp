#include "picture_files.h"

#include "gif_writer.h"

#include <QTemporaryDir>
#include <cstring>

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
        saved = image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
        break;
    case PictureFormat::Jpeg:
        saved = image.save(path, "JPG", jpegQuality);
        break;
    case PictureFormat::Gif:
        return WriteGif(image, path);
    case PictureFormat::Bmp8:
        saved = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither).save(path, "BMP");
        break;
    }
    return saved ? QString() : QStringLiteral("could not write %1").arg(path);
}

QImage ThroughFile(const QImage &image, PictureFormat format, int jpegQuality)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString path = folder.filePath(QStringLiteral("screen.") + FormatName(format));
    if (!WritePicture(image, path, format, jpegQuality).isEmpty())
        return {};
    return QImage(path);
}

detect::Rgb8Image ToRgb8(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    detect::Rgb8Image result;
    result.width = rgb.width();
    result.height = rgb.height();
    const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
    result.rgb.resize(rowBytes * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(result.rgb.data() + rowBytes * y, rgb.constScanLine(y), rowBytes);
    return result;
}

} // namespace menumaker::screens
