#pragma once

// Screens of the hard series kept in the repository (tests/data/screens) with their truth
// beside them, one of each style: the pictures the finder meets, and a check that the series
// is drawn the same on every machine. A BMP is kept as PNG, which holds the same pixels;
// JPEG and GIF files as they are written.

#include "screen_series.h"

#include <QString>
#include <vector>

namespace menumaker::screens {

struct GoldenScreen
{
    HardSeriesScreen entry;
    QString fileName; // of the picture; its truth is fileName + ".txt"
};

std::vector<GoldenScreen> GoldenScreens();

// Writes `golden`'s picture and truth into `folder`; an empty string, else why not.
QString WriteGolden(const GoldenScreen &golden, const QString &folder);

} // namespace menumaker::screens
