// The finder's tuning: a value changed in `detect::Params` reaches the stage that uses it, and
// only the finder it was given to.

#include "detect/caption_matching.h"
#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

struct DistanceCase
{
    const char *name;
    const char *reading;
    const char *caption;
    detect::MatchingParams params;
    double expected;
    double byDefault;
};

// Tests are named by their case, the same on every run.
void PrintTo(const DistanceCase &c, std::ostream *out)
{
    *out << c.name;
}

detect::MatchingParams Costs(double confusable, double lookAlike)
{
    detect::MatchingParams params;
    params.confusableCost = confusable;
    params.lookAlikeCost = lookAlike;
    return params;
}

const DistanceCase kDistances[] = {
    {"ConfusableAtAnEditsCost", "B0", "BO", Costs(1, 0.5), 1, 0.3},
    {"ConfusableCheaper", "B0", "BO", Costs(0.1, 0.5), 0.1, 0.3},
    {"LookAlikeDearer", "E", "F", Costs(0.3, 0.8), 0.8, 0.5},
    // 6 for G is a confusion, G for C a look-alike: the chain follows both costs.
    {"ChainOfBoth", "6", "C", Costs(0.2, 0.2), 0.4, 0.8},
};

class TunedDistance : public testing::TestWithParam<DistanceCase>
{};

TEST_P(TunedDistance, FollowsTheCostsItIsGivenAndForgetsThemAfter)
{
    const DistanceCase &c = GetParam();
    EXPECT_DOUBLE_EQ(detect::ReadingDistance(c.reading, c.caption, c.params), c.expected);
    EXPECT_DOUBLE_EQ(detect::ReadingDistance(c.reading, c.caption, {}), c.byDefault);
    EXPECT_DOUBLE_EQ(detect::ReadingDistance(c.reading, c.caption, c.params), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Costs, TunedDistance, testing::ValuesIn(kDistances),
                         [](const testing::TestParamInfo<DistanceCase> &info) {
                             return std::string(info.param.name);
                         });

// A value of the matcher's, changed, and what becomes of the first caption's match.
struct MatchTuning
{
    const char *name;
    std::vector<std::string> readings;
    std::vector<std::string> captions;
    void (*tune)(detect::MatchingParams &);
    detect::NotFound byDefault;
    detect::NotFound tuned;
};

void PrintTo(const MatchTuning &c, std::ostream *out)
{
    *out << c.name;
}

const MatchTuning kMatchTunings[] = {
    // Two regions read like "Bf 109K", one exactly, one with a 0 for the O: 0.3 apart.
    {"SmallerClearLead",
     {"Bf 109K", "Bf 1O9K", "EXIT"},
     {"Bf 109K", "EXIT"},
     [](detect::MatchingParams &p) { p.clearLead = 0.2; },
     detect::NotFound::ReadAlike,
     detect::NotFound::No},
    // One letter short: 1 from the caption, within 0.2 a letter of its six.
    {"LessAcceptedPerLetter",
     {"Bf 10K", "EXIT"},
     {"Bf 109K", "EXIT"},
     [](detect::MatchingParams &p) { p.acceptedPerLetter = 0.1; },
     detect::NotFound::No,
     detect::NotFound::NoReading},
};

class TunedMatching : public testing::TestWithParam<MatchTuning>
{};

TEST_P(TunedMatching, DecidesTheFirstCaptionsMatch)
{
    const MatchTuning &c = GetParam();
    EXPECT_EQ(detect::MatchCaptions(c.readings, c.captions, {})[0].reason, c.byDefault);
    detect::MatchingParams params;
    c.tune(params);
    const detect::CaptionMatch match = detect::MatchCaptions(c.readings, c.captions, params)[0];
    EXPECT_EQ(match.reason, c.tuned);
    EXPECT_EQ(match.reading.has_value(), c.tuned == detect::NotFound::No);
}

INSTANTIATE_TEST_SUITE_P(Matcher, TunedMatching, testing::ValuesIn(kMatchTunings),
                         [](const testing::TestParamInfo<MatchTuning> &info) {
                             return std::string(info.param.name);
                         });

// A value of the regions' stages, changed, and what becomes of the region under each plain
// caption's middle and of a point two pixels left of it, against the defaults.
struct RegionCase
{
    const char *name;
    void (*tune)(detect::Params &);
    int grownBy;     // the region grown on every side by this much
    bool none;       // no region at all
    bool besideHits; // the point beside the region answers with it
};

void PrintTo(const RegionCase &c, std::ostream *out)
{
    *out << c.name;
}

const RegionCase kRegions[] = {
    {"WiderPlainMargin", [](detect::Params &p) { p.regions.plainMargin = 3; }, 2, false, true},
    {"NoSlackAroundLetters", [](detect::Params &p) { p.regions.pointSlack = 0; }, 0, false, false},
    {"NoEdgeSharpEnough",
     [](detect::Params &p) {
         p.regions.sharpChange = p.regions.faintFrame = 256;
         p.strokes.leastStroke = 256;
     },
     0, true, false},
    {"EveryPieceTooFaintForALetter",
     [](detect::Params &p) {
         p.regions.letterContrast = 256;
         p.strokes.leastStroke = 256;
     },
     0, true, false},
};

class TunedRegions : public testing::TestWithParam<RegionCase>
{};

TEST_P(TunedRegions, ChangeThePlainCaptionsRegions)
{
    const RegionCase &c = GetParam();
    const screens::Screen screen =
        screens::DrawScreen({Side::Britain, screens::CaptionStyle::Plain, screens::Backdrop::Solid,
                             screens::Oddity::None, 51});
    ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
    const detect::Rgb8Image picture = screens::ToRgb8(screen.image);
    const detect::CaptionFinder usual(picture);
    detect::Params params;
    c.tune(params);
    const detect::CaptionFinder tuned(picture, {}, params);
    for (std::size_t row = 0; row < screen.captions.size(); ++row) {
        const QPoint middle = screen.truth[row]->rect.center();
        const std::optional<detect::PixelRect> before = usual.regionAt(middle.x(), middle.y());
        ASSERT_TRUE(before) << "row " << row;
        const int besideX = before->left - 2;
        ASSERT_EQ(RectText(usual.regionAt(besideX, middle.y())), RectText(before)) << "row " << row;
        const std::optional<detect::PixelRect> after = tuned.regionAt(middle.x(), middle.y());
        const std::optional<detect::PixelRect> grown =
            detect::Grown(*before, c.grownBy, picture.width, picture.height);
        EXPECT_EQ(RectText(after), RectText(c.none ? std::nullopt : grown)) << "row " << row;
        EXPECT_EQ(RectText(tuned.regionAt(besideX, middle.y())),
                  RectText(c.besideHits ? after : std::nullopt))
            << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, TunedRegions, testing::ValuesIn(kRegions),
                         [](const testing::TestParamInfo<RegionCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(TunedReading, NoRegionReadLeavesEveryRowWithoutAReading)
{
    const screens::Screen screen =
        screens::DrawScreen({Side::Usa, screens::CaptionStyle::Framed, screens::Backdrop::Solid,
                             screens::Oddity::None, 3});
    ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
    detect::Params params;
    params.reading.mostRegionsRead = 0;
    const detect::CaptionResults search =
        detect::CaptionFinder(screens::ToRgb8(screen.image), {}, params)
            .findCaptions(screen.captions);
    ASSERT_FALSE(search.problem) << *search.problem;
    for (std::size_t row = 0; row < screen.captions.size(); ++row) {
        EXPECT_FALSE(search.rects[row]) << "row " << row;
        EXPECT_EQ(search.reasons[row], detect::NotFound::NoReading) << "row " << row;
    }
}

} // namespace
} // namespace menumaker::detect_tests
