#pragma once

// The fonts the test screens are drawn in, each read from a file of a Debian package that
// scripts/install-deps.sh installs, never looked up by family name: a machine with more or
// other fonts installed draws the same screens.

#include <QRawFont>
#include <QString>
#include <span>

namespace menumaker::screens {

struct FontFile
{
    const char *path;
    const char *family; // as the file itself names it
    const char *style;
    const char *sha256; // the first 16 hex digits of the file's SHA-256
    bool bitmap;        // drawn at its one size, without anti-aliasing
};

// The outline fonts (DejaVu, Liberation 1.07) in regular and bold.
struct OutlineFamily
{
    const FontFile *regular;
    const FontFile *bold;
};
std::span<const OutlineFamily> OutlineFamilies();

// Bitmap fonts of the X Window System and Terminus, by the height of their letters: for
// screens drawn at full size, and smaller ones for screens drawn at half size and doubled.
std::span<const FontFile *const> BitmapFonts();
std::span<const FontFile *const> SmallBitmapFonts();

// Every font above, for checking them all at once.
std::span<const FontFile> AllFontFiles();

// `file` at `pixelSize` (a bitmap font keeps its own size); an invalid font and `problem`
// set when the file is missing, unreadable, or not the font meant.
QRawFont LoadFont(const FontFile &file, int pixelSize, QString &problem);

} // namespace menumaker::screens
