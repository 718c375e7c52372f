// Matching what was read to the rows' captions: slips of reading are forgiven, doubt is not.

#include "detect/caption_matching.h"

#include <gtest/gtest.h>

namespace menumaker::detect {
namespace {

struct MatchCase
{
    const char *name;
    std::vector<std::string> readings;
    std::vector<std::string> captions;
    std::vector<std::optional<int>> expected;
};

// Tests are named by their case, the same on every run.
void PrintTo(const MatchCase &c, std::ostream *out)
{
    *out << c.name;
}

const std::vector<std::string> kAxis = {"Bf 109K", "Bf 109G", "FW 190A", "Me 262A", "EXIT"};

const MatchCase kMatches[] = {
    {"ExactReadings", {"EXIT", "Me 262A", "Bf 109K", "FW 190A", "Bf 109G"}, kAxis, {2, 4, 3, 1, 0}},
    {"BlanksCaseAndLookalikes",
     {"bf1O9K", "8f 109 G", "FW l90A", "me 2b2a", "EX1T."},
     kAxis,
     {0, 1, 2, 3, 4}},
    {"TitleAndDecorationsIgnored",
     {"Luftwaffe", "Bf 109K", "~~~", "", "EXIT"},
     kAxis,
     {1, std::nullopt, std::nullopt, std::nullopt, 4}},
    {"TwoReadingsOfOneCaption",
     {"Bf 109K", "Bf 109K", "EXIT"},
     kAxis,
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2}},
    {"ReadingBetweenTwoCaptions",
     {"Bf 109", "EXIT"},
     kAxis,
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1}},
    {"SameCaptionOnTwoRows",
     {"USA", "EXIT"},
     {"USA", "USA", "EXIT"},
     {std::nullopt, std::nullopt, 1}},
    {"NearNamesKeptApart",
     {"Spitfire IX", "Spitfire XIV", "Spitfire 1A"},
     {"Spitfire IX", "Spitfire 1A", "Spitfire XIV"},
     {0, 2, 1}},
    {"ShortCaptionNeedsCloseReading", {"UA", "EXT"}, {"USA", "EXIT"}, {std::nullopt, std::nullopt}},
    // "Bf 110C" read as "Bf 1106", its neighbour "Bf 110G" read as nothing like a caption:
    // the reading may be either, so neither is taken.
    {"LookAlikeLeftWithoutReading",
     {"Bf 1106", "Bf12O", "EXIT"},
     {"Bf 110G", "Bf 110C", "EXIT"},
     {std::nullopt, std::nullopt, 2}},
    {"LookAlikesBothRead",
     {"Bf 110C", "Bf 110G", "EXIT"},
     {"Bf 110G", "Bf 110C", "EXIT"},
     {1, 0, 2}},
    // "Bf 109E" read as "Bf 1096", a slip away from "Bf 109G", whose own region read as nothing:
    // nearer G, but not by more than its slip, so neither is taken.
    {"SlipTowardsUnreadCaption",
     {"Bf 1096", "EXIT"},
     {"Bf 109G", "Bf 109E", "EXIT"},
     {std::nullopt, std::nullopt, 1}},
    {"SlipWithNoCaptionNear",
     {"Bf 1096", "EXIT"},
     {"Bf 109G", "Me 262A", "EXIT"},
     {0, std::nullopt, 1}},
    // "Spitfire IX" read as "Spitire1": just within reach of "Spitfire 1A", just past that of
    // "Spitfire IX", whose region it is; the region of "Spitfire 1A" read as nothing.
    {"FarSlipNearCaptionOutOfReach",
     {"Spitire1", "Typhoon", "EXIT"},
     {"Spitfire IX", "Spitfire 1A", "Typhoon", "EXIT"},
     {std::nullopt, std::nullopt, 1, 2}},
    // A 4 is read as an A now and then ("P47 D" as "Pa7D").
    {"FourReadAsA", {"Pa7D", "P47C", "EXIT"}, {"P47 D", "P47 C", "EXIT"}, {0, 1, 2}},
    {"UnlikeNeighbourLeftWithoutReading",
     {"Bf 109K", "EXIT"},
     {"Bf 109K", "Bf 109G", "EXIT"},
     {0, std::nullopt, 1}},
};

class MatchCaptionsTest : public testing::TestWithParam<MatchCase>
{};

TEST_P(MatchCaptionsTest, GivesEachCaptionItsReadingOrNone)
{
    const MatchCase &c = GetParam();
    std::vector<std::optional<int>> readings;
    for (const CaptionMatch &match : MatchCaptions(c.readings, c.captions, MatchingParams{}))
        readings.push_back(match.reading);
    EXPECT_EQ(readings, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchCaptionsTest, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<MatchCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace menumaker::detect
