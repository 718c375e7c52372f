#pragma once

#include <QImage>
#include <QString>

// Writes an image of at most 256 colours as a GIF file (Qt reads GIF but does not write it).
// Returns an empty string on success, else why not.
QString WriteGif(const QImage &image, const QString &path);
