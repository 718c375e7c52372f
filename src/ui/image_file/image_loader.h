#pragma once

#include <QImage>
#include <QString>
#include <variant>

namespace menumaker::ui {

// A picture read from a file, or the reason there is none, in words fit to show the user.
class [[nodiscard]] ImageResult
{
public:
    static ImageResult Loaded(QImage image) { return ImageResult(std::move(image)); }
    static ImageResult Refused(QString reason) { return ImageResult(std::move(reason)); }
    // A file of no picture kind the program reads.
    static ImageResult NoPicture(QString reason)
    {
        ImageResult result(std::move(reason));
        result.noPicture_ = true;
        return result;
    }

    bool ok() const { return std::holds_alternative<QImage>(content_); }
    explicit operator bool() const { return ok(); }
    // A null image when refused.
    QImage image() const { return ok() ? std::get<QImage>(content_) : QImage(); }
    // Empty when loaded.
    QString reason() const { return ok() ? QString() : std::get<QString>(content_); }
    // Whether it was refused as no BMP, JPEG or GIF picture at all, rather than a damaged or
    // unreadable one.
    bool isNoPicture() const { return noPicture_; }

private:
    explicit ImageResult(QImage image) : content_(std::move(image)) {}
    explicit ImageResult(QString reason) : content_(std::move(reason)) {}

    std::variant<QImage, QString> content_;
    bool noPicture_ = false;
};

// Reads and decodes the image file at `path`, whatever its name says of its format. Before
// decoding it refuses what is no ordinary file, is empty or larger than a picture for the
// window can be, declares more pixels than the window can hold, would take very long to
// decode, or is cut short.
ImageResult LoadImageFile(const QString &path);

} // namespace menumaker::ui
