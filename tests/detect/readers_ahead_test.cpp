// Readers opened ahead of a search, as the command line opens one while the picture is
// looked at: the first search to borrow waits for it, searches beside it open their own, and a
// reader nobody borrowed yet is there for the next search. Each test runs in a process of its
// own, so each starts with no reader open.

#include "detect/caption_finder.h"
#include "detect/reader_pool.h"
#include "example_screen.h"
#include "picture_files.h"
#include "screen_generator.h"

#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace menumaker::detect_tests {
namespace {

using screens::kExampleBoxes;

struct AheadCase
{
    const char *name;
    int searchesAtOnce;
    bool openedBeforeSearching; // the opening is waited for before any search starts
};

void PrintTo(const AheadCase &ahead, std::ostream *out)
{
    *out << ahead.name;
}

class ReadersAhead : public testing::TestWithParam<AheadCase>
{};

TEST_P(ReadersAhead, EverySearchFindsEveryRow)
{
    const QImage image(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp"));
    ASSERT_FALSE(image.isNull());
    std::optional<detect::ReaderAhead> ahead = detect::OpenReaderAhead();
    if (GetParam().openedBeforeSearching)
        ahead.reset();
    const detect::CaptionFinder finder(screens::ToRgb8(image));
    const std::vector<std::string> captions = screens::SideCaptions(Side::Axis);
    std::vector<detect::CaptionResults> searches(
        static_cast<std::size_t>(GetParam().searchesAtOnce));
    {
        std::vector<std::jthread> threads;
        for (detect::CaptionResults &search : searches)
            threads.emplace_back(
                [&finder, &captions, &search] { search = finder.findCaptions(captions); });
    }
    for (const detect::CaptionResults &search : searches) {
        ASSERT_FALSE(search.problem) << *search.problem;
        ASSERT_EQ(search.rects.size(), std::size(kExampleBoxes));
        for (std::size_t row = 0; row < search.rects.size(); ++row) {
            ASSERT_TRUE(search.rects[row]) << "row " << row;
            EXPECT_LE(std::abs(search.rects[row]->left - kExampleBoxes[row].left), 1);
            EXPECT_LE(std::abs(search.rects[row]->top - kExampleBoxes[row].top), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadersAhead,
                         testing::Values(AheadCase{"OneSearchWhileOpening", 1, false},
                                         AheadCase{"ThreeSearchesWhileOpening", 3, false},
                                         AheadCase{"OneSearchAfterOpening", 1, true},
                                         AheadCase{"ThreeSearchesAfterOpening", 3, true}),
                         [](const testing::TestParamInfo<AheadCase> &info) {
                             return std::string(info.param.name);
                         });

// Opening ahead again while a reader is on its way, or free, adds none and waits for none.
TEST(ReadersAheadRepeated, AnotherOpeningAheadIsNoneWhileOneIsThere)
{
    detect::ReaderAhead first = detect::OpenReaderAhead();
    detect::ReaderAhead second = detect::OpenReaderAhead();
    EXPECT_FALSE(second.opening());
    {
        detect::ReaderAhead done = std::move(first);
    }
    EXPECT_FALSE(detect::OpenReaderAhead().opening());
    EXPECT_TRUE(detect::BorrowFreeReader());
}

} // namespace
} // namespace menumaker::detect_tests
