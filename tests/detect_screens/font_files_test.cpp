// The screens' fonts come from files named by path, and a file that is missing or is not the
// font meant is refused with a message naming it, rather than drawn in some other font.

#include "font_files.h"
#include "text_mask.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace menumaker::screens {
namespace {

// LoadFont reports in two ways, by the font it returns and by the message it fills in, so a font
// that loads must be valid and must also leave the message empty.
TEST(FontFiles, EveryFontOfTheScreensIsTheFileMeant)
{
    for (const FontFile &file : AllFontFiles()) {
        QString problem;
        const QRawFont font = LoadFont(file, 14, problem);
        EXPECT_TRUE(font.isValid()) << file.path;
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    }
}

struct WrongFont
{
    const char *name;
    FontFile file;
    const char *named; // what the message says
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrongFont; without it a failing case would be printed as raw bytes.
void PrintTo(const WrongFont &c, std::ostream *out)
{
    *out << c.name;
}

// Each row describes DejaVu Sans Book with one thing wrong: the path, the start of the hash, the
// family or the style. The other fields must stay right, or a row could be refused for a reason
// other than the one it tests.
const WrongFont kWrongFonts[] = {
    {"Missing",
     {"/usr/share/fonts/truetype/dejavu/NoSuchFont.ttf", "DejaVu Sans", "Book", "abdc775b21b1bc47",
      false},
     "cannot be read"},
    {"OtherVersion",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", "Book", "0123456789abcdef",
      false},
     "SHA-256 starts abdc775b21b1bc47"},
    {"OtherFamily",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Liberation Sans", "Book",
      "abdc775b21b1bc47", false},
     "holds DejaVu Sans Book, not Liberation Sans Book"},
    {"OtherStyle",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", "Bold", "abdc775b21b1bc47",
      false},
     "not DejaVu Sans Bold"},
};

class WrongFontFile : public testing::TestWithParam<WrongFont>
{};

TEST_P(WrongFontFile, IsRefusedNamingTheFile)
{
    const WrongFont &c = GetParam();
    QString problem;
    EXPECT_FALSE(LoadFont(c.file, 14, problem).isValid());
    EXPECT_TRUE(problem.contains(QLatin1String(c.file.path))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QLatin1String(c.named))) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fonts, WrongFontFile, testing::ValuesIn(kWrongFonts),
                         [](const auto &info) { return std::string(info.param.name); });

// The grey levels a caption leaves drawn black on white.
std::set<int> GreyLevels(const QRawFont &font, bool smooth)
{
    QImage image(200, 40, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, which would add grey levels of their own.
    image.fill(Qt::white);
    TextMask::draw(font, QStringLiteral("Bf 109K Spitfire"), QPoint(4, 28), smooth)
        .paint(image, Qt::black);
    std::set<int> levels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            levels.insert(qGray(image.pixel(x, y)));
    return levels;
}

TEST(FontFiles, BitmapFontsAndUnsmoothedLettersHaveNoGreyEdges)
{
    // Comparing the whole set also catches a caption that was not drawn at all, which would leave
    // only 255.
    const std::set<int> blackAndWhite = {0, 255};
    for (const FontFile *file : BitmapFonts()) {
        QString problem;
        // Smoothing is asked for here on purpose: a bitmap font must come out without grey even
        // then.
        EXPECT_EQ(GreyLevels(LoadFont(*file, 14, problem), true), blackAndWhite) << file->path;
    }
    QString problem;
    const QRawFont outline = LoadFont(*OutlineFamilies()[0].regular, 14, problem);
    EXPECT_EQ(GreyLevels(outline, false), blackAndWhite);
    // The same font gives more than ten levels once smoothing is on, which shows that the flag,
    // not the font, made the difference above.
    EXPECT_GT(GreyLevels(outline, true).size(), 10u);
}

} // namespace
} // namespace menumaker::screens
