#include "ui/image_file/image_loader.h"

#include "base/error_words.h"
#include "ui/image_file/image_file_check.h"
#include "ui/native_path/native_path.h"

#include <QBuffer>
#include <QImageReader>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace menumaker::ui {

namespace {

// Larger images are refused before decoding: 4096 x 4096 pixels at four bytes each.
constexpr qint64 kMaxImagePixels = 4096LL * 4096LL;
// The largest such image, uncompressed, with room for its headers.
constexpr qint64 kMaxFileBytes = kMaxImagePixels * 4 + 1024 * 1024;

Status CannotRead(const std::error_code &error)
{
    return Status::failure("The file cannot be read: " + ErrorWords(error));
}

Status CannotRead(int errnoValue)
{
    return CannotRead(std::error_code(errnoValue, std::generic_category()));
}

} // namespace

Result<QImage> LoadImageFile(const QString &path)
{
    // Qt's own file classes would pass the name through a conversion that loses bytes.
    const std::filesystem::path name = ToNativePath(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    if (std::filesystem::is_directory(status))
        return Status::failure(path.toStdString() + " is a folder, not an image");
    // Opening a pipe or a device could wait for ever, or never end reading.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return Status::failure(path.toStdString() + " is not an ordinary file");
    std::ifstream file(name, std::ios::binary);
    if (!file)
        return CannotRead(errno);
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    if (error)
        return CannotRead(error);
    if (size == 0)
        return Status::failure("The file is empty");
    if (size > static_cast<std::uintmax_t>(kMaxFileBytes))
        return Status::failure("The file has " + std::to_string(size) +
                               " bytes, more than an image for this window can have");
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    file.read(bytes.data(), bytes.size());
    if (file.gcount() != bytes.size())
        return CannotRead(file.bad() ? errno : EIO);
    file.close();

    // The format comes from the content, whatever the file's name says. Naming it spares the
    // reader from loading every image plugin to ask each whether it knows the file.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, SniffedImageFormat(bytes));
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxImagePixels)
        return Status::failure("The image declares " + std::to_string(declared.width()) + " x " +
                               std::to_string(declared.height()) +
                               " pixels, more than this window can hold");
    if (Status cost = CheckDecodingCost(bytes, reader.format()); !cost)
        return cost;
    if (Status whole = CheckImageWhole(bytes, reader.format()); !whole)
        return whole;
    QImage image = reader.read();
    if (image.isNull() && reader.format().isEmpty())
        return Status::failure(NoPictureReason());
    if (image.isNull())
        return Status::failure(reader.errorString().toStdString());
    return image;
}

std::string NoPictureReason()
{
    return "not a BMP, JPEG or GIF picture";
}

} // namespace menumaker::ui
