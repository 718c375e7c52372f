// Where a box's outer edge is in doubt, beside a line drawn close to it, behind a faint
// frame that JPEG blurs, past a raised button's bevel that a palette dithers or around a
// face hardly apart from the backdrop, the finder gives the box's row its true rectangle or
// none, never another; boxes clear of the doubt are still found.

#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

using screens::Oddity;

struct EdgeCase
{
    const char *name;
    Side side;
    screens::CaptionStyle style;
    Oddity oddity;
    screens::PictureFormat format;
    std::uint32_t seed;
    // Whether the bottom row of boxes (the other sides and EXIT) is clear of the doubt and
    // must be found.
    bool bottomRowClear;
};

// Tests are named by their case, the same on every run.
void PrintTo(const EdgeCase &c, std::ostream *out)
{
    *out << c.name;
}

const EdgeCase kEdges[] = {
    // The line lies under the first box of each column; the bottom row is clear of it.
    {"LineUnderBoxFramedJpeg", Side::Axis, screens::CaptionStyle::Framed, Oddity::LineUnderFirstBox,
     screens::PictureFormat::Jpeg, 51, true},
    {"LineUnderBoxFilledBmp", Side::Usa, screens::CaptionStyle::Filled, Oddity::LineUnderFirstBox,
     screens::PictureFormat::Bmp, 52, true},
    {"LineUnderBoxFramedFilledGif", Side::Britain, screens::CaptionStyle::FramedFilled,
     Oddity::LineUnderFirstBox, screens::PictureFormat::Gif, 53, true},
    // Every frame is faint and thin; any row may be left in doubt.
    {"FaintThinFramesJpeg", Side::Britain, screens::CaptionStyle::Framed, Oddity::FaintThinFrames,
     screens::PictureFormat::Jpeg, 54, false},
    {"FaintThinFramesFilledJpeg", Side::Usa, screens::CaptionStyle::FramedFilled,
     Oddity::FaintThinFrames, screens::PictureFormat::Jpeg, 55, false},
    // Raised buttons, their shadow part of the box; any row may be left in doubt.
    {"RaisedGif", Side::Usa, screens::CaptionStyle::Raised, Oddity::None,
     screens::PictureFormat::Gif, 53, false},
    {"RaisedOnDarkGif", Side::Axis, screens::CaptionStyle::Raised, Oddity::None,
     screens::PictureFormat::Gif, 54, false},
    {"RaisedJpeg", Side::Britain, screens::CaptionStyle::Raised, Oddity::None,
     screens::PictureFormat::Jpeg, 52, false},
    // Faces close to the backdrop, their edge faint or unseen: where only the text stands
    // out, it does so on a patch that ends close around it, and the row is left in doubt.
    {"FaintRoundedFacesBmp", Side::Usa, screens::CaptionStyle::Rounded, Oddity::FaintFaces,
     screens::PictureFormat::Bmp, 56, false},
    {"FaintRoundedFacesJpeg", Side::Axis, screens::CaptionStyle::Rounded, Oddity::FaintFaces,
     screens::PictureFormat::Jpeg, 57, false},
    {"FaintRoundedFacesGif", Side::Britain, screens::CaptionStyle::Rounded, Oddity::FaintFaces,
     screens::PictureFormat::Gif, 58, false},
    // A rule under plain text is no part of it.
    {"UnderlinedPlainJpeg", Side::Britain, screens::CaptionStyle::Plain, Oddity::Underlined,
     screens::PictureFormat::Jpeg, 81, true},
    {"UnderlinedPlainBmp", Side::Axis, screens::CaptionStyle::Plain, Oddity::Underlined,
     screens::PictureFormat::Bmp, 82, true},
    // Nor is a bullet before it; but whether the caption's rectangle should hold it is in doubt.
    {"BulletedPlainJpeg", Side::Usa, screens::CaptionStyle::Plain, Oddity::Bulleted,
     screens::PictureFormat::Jpeg, 83, false},
    {"BulletedPlainGif", Side::Axis, screens::CaptionStyle::Plain, Oddity::Bulleted,
     screens::PictureFormat::Gif, 84, false},
    {"FaintFacesJpeg", Side::Britain, screens::CaptionStyle::Filled, Oddity::FaintFaces,
     screens::PictureFormat::Jpeg, 59, false},
};

class EdgesInDoubt : public testing::TestWithParam<EdgeCase>
{};

TEST_P(EdgesInDoubt, GiveTheTrueRectangleOrNone)
{
    const EdgeCase &c = GetParam();
    const screens::Screen screen =
        screens::DrawScreen({c.side, c.style, screens::Backdrop::Solid, c.oddity, c.seed});
    const detect::CaptionResults search = FindOn(screen, c.format, screen.captions);
    ExpectNoneWrong(screen, search);
    if (!c.bottomRowClear)
        return;
    for (std::size_t row = screen.captions.size() - 3; row < screen.captions.size(); ++row)
        EXPECT_TRUE(search.rects[row]) << "row " << row << " \"" << screen.captions[row]
                                       << "\" not found; drawn at " << RectText(*screen.truth[row]);
}

INSTANTIATE_TEST_SUITE_P(Screens, EdgesInDoubt, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace menumaker::detect_tests
