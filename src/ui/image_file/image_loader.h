#pragma once

#include "base/result.h"

#include <QImage>
#include <QString>
#include <string>

namespace menumaker::ui {

// Reads and decodes the image file at `path`, whatever its name says of its format. Before
// decoding it refuses what is no ordinary file, is empty or larger than a picture for the
// window can be, declares more pixels than the window can hold, would take very long to
// decode, or is cut short.
// A file of no picture kind it reads (no BMP, JPEG or GIF) is refused with NoPictureReason().
Result<QImage> LoadImageFile(const QString &path);
std::string NoPictureReason();

} // namespace menumaker::ui
