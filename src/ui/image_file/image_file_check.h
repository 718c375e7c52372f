#pragma once

#include "base/result.h"

#include <QByteArray>

namespace menumaker::ui {

// Qt's BMP, JPEG and GIF readers decode what there is of a file that was cut off and fill the
// rest of the picture without reporting it. This looks for the end of the file's structure
// instead: all the pixel rows a BMP header calls for, a JPEG's end-of-image marker, a GIF's
// trailer. `format` is the reader's name for the content ("bmp", "jpeg", "gif"). Refused, saying
// why, when the picture is incomplete; a picture of another format passes. Bytes after the
// end, such as padding, do not matter.
Status CheckImageWhole(const QByteArray &bytes, const QByteArray &format);

// Refused, saying why, when decoding the picture would take far longer than a picture of the
// screen needs: a JPEG of very many scans.
Status CheckDecodingCost(const QByteArray &bytes, const QByteArray &format);

// "bmp", "jpeg" or "gif" when the bytes begin as such a file does; empty otherwise.
QByteArray SniffedImageFormat(const QByteArray &bytes);

} // namespace menumaker::ui
