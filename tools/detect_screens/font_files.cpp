/*
 * Gives out the fonts that test screens are drawn in, each taken from a fixed path and refused
 * unless its bytes and names are the expected ones. One table holds the files, and three further
 * tables pick from it by position: outline pairs, bitmap fonts and small bitmap fonts. LoadFont
 * fetches the bytes through ContentsOf, which reads and checks a file on first use and keeps the
 * outcome, good or bad, in a cache shared by all threads. Only then is a font made at the size
 * asked for, and its family and style compared with the table.
 */
#include "font_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <mutex>

namespace menumaker::screens {
namespace {

// The tables below refer to these entries by position: 0 to 13 are outline fonts, 14 to 37 bitmap
// fonts. A new entry belongs at the end, or the indices below must be changed with it. The
// checksums are in lower case because they are compared as text with the output of
// QByteArray::toHex.
constexpr FontFile kFiles[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", "Book", "abdc775b21b1bc47",
     false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans", "Bold",
     "0d977336a6d5fba3", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "DejaVu Serif", "Book", "13e61509f5c81d7c",
     false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "DejaVu Serif", "Bold",
     "e2fd85eba2de65ac", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "DejaVu Sans Mono", "Book",
     "0f5db4f1749979d9", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono", "Bold",
     "2964f6dac8e6e9d7", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", "DejaVu Sans", "Condensed",
     "2d8aa290adcf1ebc", false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "DejaVu Sans",
     "Condensed Bold", "6d2f2481e2aae944", false},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", "Liberation Sans",
     "Regular", "f8ace1f892b2bd9d", false},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", "Liberation Sans", "Bold",
     "361c61b82d575c5c", false},
    {"/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf", "Liberation Serif",
     "Regular", "1c9c77c2cd0f3c2d", false},
    {"/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf", "Liberation Serif", "Bold",
     "af228b9de767e516", false},
    {"/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf", "Liberation Mono",
     "Regular", "a2e642d350acb1c5", false},
    {"/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf", "Liberation Mono", "Bold",
     "267ae0b63fc67980", false},
    // Bitmap fonts, 8 to 20 pixels from the top of a capital to the lowest descent.
    {"/usr/share/fonts/X11/75dpi/helvR10-ISO8859-1.pcf.gz", "Helvetica", "Regular",
     "bf082a59943d026d", true},
    {"/usr/share/fonts/X11/75dpi/helvR12-ISO8859-1.pcf.gz", "Helvetica", "Regular",
     "3158e07e2eb21319", true},
    {"/usr/share/fonts/X11/75dpi/helvB08-ISO8859-1.pcf.gz", "Helvetica", "Bold", "a1c601bbe17cd2ce",
     true},
    {"/usr/share/fonts/X11/75dpi/helvB10-ISO8859-1.pcf.gz", "Helvetica", "Bold", "096bd155cbffa12c",
     true},
    {"/usr/share/fonts/X11/75dpi/helvB12-ISO8859-1.pcf.gz", "Helvetica", "Bold", "f4378f084a71997b",
     true},
    {"/usr/share/fonts/X11/75dpi/helvB14-ISO8859-1.pcf.gz", "Helvetica", "Bold", "79e405c36c078416",
     true},
    {"/usr/share/fonts/X11/75dpi/helvB18-ISO8859-1.pcf.gz", "Helvetica", "Bold", "6085d99b2ef684d0",
     true},
    {"/usr/share/fonts/X11/75dpi/timR12-ISO8859-1.pcf.gz", "Times", "Regular", "2249bab552f4c059",
     true},
    {"/usr/share/fonts/X11/75dpi/timB14-ISO8859-1.pcf.gz", "Times", "Bold", "752b8f2abd67630d",
     true},
    {"/usr/share/fonts/X11/75dpi/courB12-ISO8859-1.pcf.gz", "Courier", "Bold", "a2940adf55f034c0",
     true},
    {"/usr/share/fonts/X11/75dpi/courB14-ISO8859-1.pcf.gz", "Courier", "Bold", "c23b1c85b2211f1c",
     true},
    {"/usr/share/fonts/X11/75dpi/lutBS12-ISO8859-1.pcf.gz", "LucidaTypewriter", "Sans Bold",
     "4bb4d5fdb74457bf", true},
    {"/usr/share/fonts/X11/75dpi/lutRS10-ISO8859-1.pcf.gz", "LucidaTypewriter", "Sans",
     "f7ad0cd9fceb4c25", true},
    {"/usr/share/fonts/X11/75dpi/lutBS14-ISO8859-1.pcf.gz", "LucidaTypewriter", "Sans Bold",
     "92a454972f8eea2e", true},
    {"/usr/share/fonts/X11/75dpi/ncenB12-ISO8859-1.pcf.gz", "New Century Schoolbook", "Bold",
     "1898db5ea46749c7", true},
    {"/usr/share/fonts/X11/75dpi/ncenB14-ISO8859-1.pcf.gz", "New Century Schoolbook", "Bold",
     "1680a34b84e08b8f", true},
    {"/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz", "Fixed", "Regular", "2c857cdb3472beb1",
     true},
    {"/usr/share/fonts/X11/misc/6x13B-ISO8859-1.pcf.gz", "Fixed", "Bold SemiCondensed",
     "6527a3317b27bcfb", true},
    {"/usr/share/fonts/X11/misc/7x13B-ISO8859-1.pcf.gz", "Fixed", "Bold", "e1120661d46b61e4", true},
    {"/usr/share/fonts/X11/misc/8x13B-ISO8859-1.pcf.gz", "Fixed", "Bold", "a8b0263a3cec88bd", true},
    {"/usr/share/fonts/X11/misc/9x15B-ISO8859-1.pcf.gz", "Fixed", "Bold", "e86b522ac300bb79", true},
    {"/usr/share/fonts/X11/misc/10x20-ISO8859-1.pcf.gz", "Fixed", "Regular", "6132084c401a5425",
     true},
    {"/usr/share/fonts/opentype/terminus/terminus-bold.otb", "Terminus", "Bold", "96ad986e5b2f6277",
     true},
    {"/usr/share/fonts/opentype/terminus/terminus-normal.otb", "Terminus", "Medium",
     "180adf5b1f33a980", true},
};

// Each pair is regular first, then bold. The condensed faces, entries 6 and 7, share the family
// name DejaVu Sans with entries 0 and 1 but form a pair of their own. Dice::pick chooses by
// position, so a new order or length changes which font a seed gives.
constexpr OutlineFamily kOutline[] = {
    {&kFiles[0], &kFiles[1]}, {&kFiles[2], &kFiles[3]},   {&kFiles[4], &kFiles[5]},
    {&kFiles[8], &kFiles[9]}, {&kFiles[10], &kFiles[11]}, {&kFiles[12], &kFiles[13]},
    {&kFiles[6], &kFiles[7]},
};

// Entry 31, the 6x13 bold, stands both here and in the small list; the other bitmap entries are
// each in exactly one of the two. Terminus is split, bold here and medium there.
constexpr const FontFile *kBitmap[] = {
    &kFiles[15], &kFiles[18], &kFiles[19], &kFiles[20], &kFiles[21], &kFiles[22],
    &kFiles[23], &kFiles[24], &kFiles[25], &kFiles[27], &kFiles[28], &kFiles[29],
    &kFiles[31], &kFiles[32], &kFiles[33], &kFiles[34], &kFiles[35], &kFiles[36],
};

constexpr const FontFile *kSmallBitmap[] = {
    &kFiles[14], &kFiles[16], &kFiles[17], &kFiles[26], &kFiles[30], &kFiles[31], &kFiles[37],
};

// ContentsOf adds to both tables under the same key and never removes anything, so an outcome
// lasts as long as the process.
struct FileCache
{
    std::mutex mutex;
    QHash<QString, QByteArray> contents; // by path and checksum; empty when refused
    QHash<QString, QString> problems;
};

FileCache &Cache()
{
    // Made on the first call, which C++ guarantees happens once even when several threads arrive
    // together.
    static FileCache cache;
    return cache;
}

// The checked contents of `file`, read once.
QByteArray ContentsOf(const FontFile &file, QString &problem)
{
    FileCache &cache = Cache();
    // The lock is held through the reading and hashing as well, so a second thread that wants the
    // same file waits and then finds it in the cache instead of reading it again. It also covers
    // the copy handed back, which is made before the guard is destroyed.
    const std::lock_guard lock(cache.mutex);
    const QString path = QString::fromLatin1(file.path);
    const QString key = path + QLatin1Char(' ') + QLatin1String(file.sha256);
    // A refusal is a hit as well: the stored message comes back with empty bytes, so a font
    // installed while the program runs is noticed only after a restart.
    if (const auto known = cache.contents.constFind(key); known != cache.contents.constEnd()) {
        problem = cache.problems.value(key);
        return *known;
    }
    QByteArray data;
    QFile font(path);
    if (!font.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("font file %1 cannot be read (%2); scripts/install-deps.sh "
                                 "installs it")
                      .arg(path, font.errorString());
    } else {
        data = font.readAll();
        const QByteArray digest =
            QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16);
        if (digest != file.sha256) {
            problem = QStringLiteral("font file %1 is not the one the test screens are drawn in: "
                                     "its SHA-256 starts %2, not %3")
                          .arg(path, QString::fromLatin1(digest), QString::fromLatin1(file.sha256));
            data.clear();
        }
    }
    cache.contents.insert(key, data);
    cache.problems.insert(key, problem);
    return data;
}

} // namespace

std::span<const OutlineFamily> OutlineFamilies()
{
    return kOutline;
}

std::span<const FontFile *const> BitmapFonts()
{
    return kBitmap;
}

std::span<const FontFile *const> SmallBitmapFonts()
{
    return kSmallBitmap;
}

std::span<const FontFile> AllFontFiles()
{
    return kFiles;
}

QRawFont LoadFont(const FontFile &file, int pixelSize, QString &problem)
{
    const QByteArray data = ContentsOf(file, problem);
    if (data.isEmpty())
        return {};
    // Only the bytes are cached; the font is built anew on each call, as its size varies.
    QRawFont font(data, pixelSize, QFont::PreferFullHinting);
    if (!font.isValid()) {
        problem = QStringLiteral("font file %1 is no font").arg(QString::fromLatin1(file.path));
        return {};
    }
    // Several files share one family and style, for example the five Helvetica Bold sizes, so this
    // comparison cannot tell those apart; the checksum does.
    if (font.familyName() != QLatin1String(file.family) ||
        font.styleName() != QLatin1String(file.style)) {
        problem = QStringLiteral("font file %1 holds %2 %3, not %4 %5")
                      .arg(QString::fromLatin1(file.path), font.familyName(), font.styleName(),
                           QString::fromLatin1(file.family), QString::fromLatin1(file.style));
        return {};
    }
    return font;
}

} // namespace menumaker::screens
