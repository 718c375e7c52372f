#include "ui/image_file/image_loader.h"

#include "ui/image_file/image_file_check.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace menumaker::ui {

namespace {

// Larger images are refused before decoding: 4096 x 4096 pixels at four bytes each.
constexpr qint64 kMaxImagePixels = 4096LL * 4096LL;
// The largest such image, uncompressed, with room for its headers.
constexpr qint64 kMaxFileBytes = kMaxImagePixels * 4 + 1024 * 1024;

QString Translated(const char *text)
{
    return QCoreApplication::translate("ImageLoader", text);
}

} // namespace

ImageResult LoadImageFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return ImageResult::Refused(Translated("%1 is a folder, not an image").arg(path));
    // Opening a pipe or a device could wait for ever, or never end reading.
    if (info.exists() && !info.isFile())
        return ImageResult::Refused(Translated("%1 is not an ordinary file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImageResult::Refused(
            Translated("The file cannot be read: %1").arg(file.errorString()));
    if (file.size() == 0)
        return ImageResult::Refused(Translated("The file is empty"));
    if (file.size() > kMaxFileBytes)
        return ImageResult::Refused(
            Translated("The file has %1 bytes, more than an image for this window can have")
                .arg(file.size()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ImageResult::Refused(
            Translated("The file cannot be read: %1").arg(file.errorString()));
    file.close();

    // The format comes from the content, whatever the file's name says. Naming it spares the
    // reader from loading every image plugin to ask each whether it knows the file.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, SniffedImageFormat(bytes));
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxImagePixels)
        return ImageResult::Refused(
            Translated("The image declares %1 x %2 pixels, more than this window can hold")
                .arg(declared.width())
                .arg(declared.height()));
    if (const QString reason = CostlyImageReason(bytes, reader.format()); !reason.isEmpty())
        return ImageResult::Refused(reason);
    if (const QString reason = IncompleteImageReason(bytes, reader.format()); !reason.isEmpty())
        return ImageResult::Refused(reason);
    QImage image = reader.read();
    if (image.isNull() && reader.format().isEmpty())
        return ImageResult::NoPicture(Translated("not a BMP, JPEG or GIF picture"));
    if (image.isNull())
        return ImageResult::Refused(reader.errorString());
    return ImageResult::Loaded(std::move(image));
}

} // namespace menumaker::ui
