#pragma once

// Screens kept in the repository with their truth beside them, so that every machine reads
// the same pixels: one screen of each style of the hard series (tests/data/screens), the
// pictures the finder meets, and the screens the finder's tests are about (tests/data/cases),
// each named after its case. The platform's font engine draws letters a little otherwise on
// each system; a kept screen is what this generator drew on Linux, and a test checks that it
// still draws it. A BMP is kept as PNG, which holds the same pixels; JPEG and GIF files as
// they are written.

#include "picture_files.h"
#include "screen_generator.h"

#include <QString>
#include <functional>
#include <vector>

namespace menumaker::screens {

struct GoldenScreen
{
    std::function<Screen()> draw;
    PictureFormat format = PictureFormat::Bmp;
    int jpegQuality = 80;
    QString fileName; // of the picture; its truth is fileName + ".txt"
};

std::vector<GoldenScreen> GoldenScreens();
std::vector<GoldenScreen> CaseScreens(); // in case_screens.cpp
// A case screen named `name`: a generated screen written in `format` (JPEG at 80), or the
// hard series' screen `index` of `seed` in its style's format.
GoldenScreen CaseScreen(const char *name, const ScreenOptions &options, PictureFormat format);
GoldenScreen HardCaseScreen(const char *name, int index, std::uint32_t seed);
// Screen `index` of the clean series from `seed`, as the series draws and writes it.
GoldenScreen SeriesCaseScreen(const char *name, int index, std::uint32_t seed);
// The case screen whose file is named after `caseName`; none if there is no such case.
const GoldenScreen *CaseScreenNamed(const QString &caseName);

// Writes `golden`'s picture and truth into `folder`; an empty string, else why not.
QString WriteGolden(const GoldenScreen &golden, const QString &folder);

} // namespace menumaker::screens
