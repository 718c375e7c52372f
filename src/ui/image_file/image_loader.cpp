#include "ui/image_file/image_loader.h"

#include "ui/image_file/image_file_check.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <string>

namespace menumaker::ui {

namespace {

// Larger images are refused before decoding: 4096 x 4096 pixels at four bytes each.
constexpr qint64 kMaxImagePixels = 4096LL * 4096LL;
// The largest such image, uncompressed, with room for its headers.
constexpr qint64 kMaxFileBytes = kMaxImagePixels * 4 + 1024 * 1024;

Status CannotRead(const QFile &file)
{
    return Status::Error("The file cannot be read: " + file.errorString().toStdString());
}

} // namespace

Result<QImage> LoadImageFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Status::Error(path.toStdString() + " is a folder, not an image");
    // Opening a pipe or a device could wait for ever, or never end reading.
    if (info.exists() && !info.isFile())
        return Status::Error(path.toStdString() + " is not an ordinary file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotRead(file);
    if (file.size() == 0)
        return Status::Error("The file is empty");
    if (file.size() > kMaxFileBytes)
        return Status::Error("The file has " + std::to_string(file.size()) +
                             " bytes, more than an image for this window can have");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return CannotRead(file);
    file.close();

    // The format comes from the content, whatever the file's name says. Naming it spares the
    // reader from loading every image plugin to ask each whether it knows the file.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, SniffedImageFormat(bytes));
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxImagePixels)
        return Status::Error("The image declares " + std::to_string(declared.width()) + " x " +
                             std::to_string(declared.height()) +
                             " pixels, more than this window can hold");
    if (Status cost = CheckDecodingCost(bytes, reader.format()); !cost)
        return cost;
    if (Status whole = CheckImageWhole(bytes, reader.format()); !whole)
        return whole;
    QImage image = reader.read();
    if (image.isNull() && reader.format().isEmpty())
        return Status::Error(NoPictureReason());
    if (image.isNull())
        return Status::Error(reader.errorString().toStdString());
    return image;
}

std::string NoPictureReason()
{
    return "not a BMP, JPEG or GIF picture";
}

} // namespace menumaker::ui
