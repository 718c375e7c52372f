#pragma once

// Pictures for the benchmarks: a 640 x 480 screen of a hangar with captions, written as
// BMP, JPEG and GIF.

#include <QString>

namespace menumaker::bench {

// Writes "screen.bmp", "screen.jpg" and "screen.gif" into `directory`; false on failure.
bool WriteScreenImages(const QString &directory);

} // namespace menumaker::bench
