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
    // "P51 D" read as "P5iB": one slip from "P51 B", whose own region read short, and B is
    // what D may be read as.
    {"SlipAndLookAlikeLetter",
     {"P5iB", "P1B", "EXIT"},
     {"P51 D", "P51 B", "EXIT"},
     {std::nullopt, std::nullopt, 2}},
    {"LookAlikeLettersBothRead", {"P51 B", "EXIT", "P51 D"}, {"P51 D", "P51 B", "EXIT"}, {2, 0, 1}},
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

// Letters read side by side, each 10 pixels wide and 14 high, 12 apart from x = 100 on.
std::vector<ReadLetter> ReadInARow(std::string_view letters)
{
    std::vector<ReadLetter> read;
    for (char letter : letters)
        read.push_back({letter, {100 + 12 * static_cast<int>(read.size()), 50, 10, 14}});
    return read;
}

struct LettersCase
{
    const char *name;
    const char *read;
    const char *caption;
    // The first and last letters read that the box holds, or -1 for no box.
    int first;
    int last;
    // A letter the reader gave the whole line's box, 300 pixels wide from x = 0, if any.
    int wholeLine = -1;
};

void PrintTo(const LettersCase &c, std::ostream *out)
{
    *out << c.name;
}

const LettersCase kLetters[] = {
    {"EveryLetter", "P38H", "P38 H", 0, 3},
    {"SlipsInside", "PS1B", "P51 B", 0, 3},
    // A rivet or a seam read as a character beside the letters is none of them.
    {"ReadBeforeTheLetters", "1SPITFIRE1A", "Spitfire 1A", 1, 10},
    {"ReadAfterTheLetters", "EXITI", "EXIT", 0, 3},
    // Where the caption's last or first letter went unread, the letters may reach further.
    {"LastLetterUnread", "GERMAN", "Germany", -1, -1},
    {"FirstLetterUnread", "SA", "USA", -1, -1},
    {"OneBoxTheWholeLines", "SPITFIRE1A", "Spitfire 1A", 0, 9, 2},
};

class CaptionLettersBoxTest : public testing::TestWithParam<LettersCase>
{};

TEST_P(CaptionLettersBoxTest, HoldsTheLettersTheCaptionAccountsFor)
{
    const LettersCase &c = GetParam();
    std::vector<ReadLetter> read = ReadInARow(c.read);
    if (c.wholeLine >= 0)
        read[static_cast<std::size_t>(c.wholeLine)].box = {0, 40, 300, 30};
    const std::optional<PixelRect> box = CaptionLettersBox(read, c.caption, MatchingParams{});
    if (c.first < 0) {
        EXPECT_FALSE(box.has_value());
        return;
    }
    ASSERT_TRUE(box.has_value());
    const PixelRect &from = read[static_cast<std::size_t>(c.first)].box;
    const PixelRect &to = read[static_cast<std::size_t>(c.last)].box;
    EXPECT_EQ(*box, (PixelRect{from.left, from.top, to.right() - from.left + 1, from.height}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptionLettersBoxTest, testing::ValuesIn(kLetters),
                         [](const testing::TestParamInfo<LettersCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace menumaker::detect
