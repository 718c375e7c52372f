/*
 * Drives an EditorModel and checks the steps that EditHistory keeps of its table. The history is
 * made on the model and learns of changes from it, so the tests edit the model directly and then
 * call undo or redo. continueRun, called just before a change, names a run: successive changes
 * under the same name become one step, while a change without it is a step by itself. The bounds
 * on steps and bytes are tried with a separate model and history.
 */
#include "model/edit_history.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace menumaker;

namespace {

class EditHistoryTest : public ::testing::Test
{
protected:
    // The key holds row and field, so typing in another field or row starts a new step. It is set
    // before the change, because the change is what gets recorded under it.
    void type(int row, RowField field, const std::string &text)
    {
        history.continueRun("field " + std::to_string(row) + " " +
                            std::to_string(static_cast<int>(field)));
        model.setRowText(row, field, text);
    }
    void nudge(int row, ScreenRect rect)
    {
        history.continueRun("nudge " + std::to_string(row));
        model.setRowRect(row, rect);
    }
    std::string left(int row) const { return model.rowText(row, RowField::Left); }

    // Declared before the history, which is built on it, so it is made first and destroyed last.
    EditorModel model;
    EditHistory history{model};
};

TEST_F(EditHistoryTest, UndoesAndRedoesEachStepOfAMixedSequence)
{
    model.SelectSide(Side::Axis);          // step 1
    type(2, RowField::Caption, "F");       // step 2: one run of typing ...
    type(2, RowField::Caption, "FW");      // ... in one field
    model.setRowRect(3, {10, 20, 30, 40}); // step 3: a drag
    nudge(3, {11, 20, 30, 40});            // step 4: a run of nudges ...
    nudge(3, {12, 20, 30, 40});            // ... on one row
    model.setCurrentRow(7);                // not a change of the table
    model.setRowRect(3, {50, 60, 70, 80}); // step 5: another drag of the same row
    const MenuTable last = model.table();

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(left(3), " 12");
    // Undoing step 5 also moves the current row, from 7 to the row that changed.
    EXPECT_EQ(model.currentRow(), 3);
    // Both nudges go at once, from 12 to 10 without stopping at 11.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(left(3), " 10");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(left(3), "");
    EXPECT_EQ(model.rowText(2, RowField::Caption), "FW");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(model.rowText(2, RowField::Caption), "FW 190A");
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(model.side().has_value());
    EXPECT_EQ(model.menuFileName(), "");
    EXPECT_FALSE(history.undo());

    while (history.redo()) {
    }
    EXPECT_EQ(model.table(), last);
    EXPECT_EQ(model.menuFileName(), "hangarg.mnu");
}

TEST_F(EditHistoryTest, ANewChangeAfterAnUndoDropsWhatCouldBeRedone)
{
    model.SelectSide(Side::Usa);
    model.setRowRect(0, {1, 2, 3, 4});
    ASSERT_TRUE(history.undo());
    model.setRowRect(1, {5, 6, 7, 8});
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(left(0), "");
    EXPECT_EQ(left(1), " 5");
}

TEST_F(EditHistoryTest, AnEndedRunStartsANewStep)
{
    model.SelectSide(Side::Usa);
    nudge(0, {1, 0, 0, 0});
    // Without this both nudges would be one step, and undo would lead back to an empty text, not
    // to 1.
    history.endRun();
    nudge(0, {2, 0, 0, 0});
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(left(0), " 1");
}

TEST_F(EditHistoryTest, KnowsWhetherTheTableDiffersFromTheOneSaved)
{
    EXPECT_FALSE(history.hasUnsavedChanges());
    model.SelectSide(Side::Britain);
    EXPECT_TRUE(history.hasUnsavedChanges());
    history.markSaved();
    EXPECT_FALSE(history.hasUnsavedChanges());
    type(0, RowField::Width, " 9");
    EXPECT_TRUE(history.hasUnsavedChanges());
    // Being unsaved depends on the table itself: undoing back to the saved state clears it.
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(history.hasUnsavedChanges());
    model.setPictureChosen(true);
    EXPECT_FALSE(history.hasUnsavedChanges());
}

// Every step below is one caption typed into row 0, the oldest first.
struct BoundCase
{
    const char *name;
    EditHistory::Params params;
    int captionLength;
    int steps;
    int fewestKept; // how many of the newest steps undo reaches, at the least and the most
    int mostKept;
};

void PrintTo(const BoundCase &c, std::ostream *out)
{
    *out << c.name;
}

class EditHistoryBound : public ::testing::TestWithParam<BoundCase>
{};

TEST_P(EditHistoryBound, KeepsTheNewestStepsWithinItsBounds)
{
    const BoundCase &c = GetParam();
    EditorModel model;
    // Done before the history exists, so the side is not one of the steps counted below.
    model.SelectSide(Side::Axis);
    EditHistory history(model, c.params);
    const auto caption = [&c](int step) {
        // The step number makes the captions differ, so no call repeats a text that the model
        // would pass over as unchanged. captionLength must be at least the number of digits, 4 for
        // step 1999, or the unsigned difference would wrap round.
        std::string text = std::to_string(step);
        return text + std::string(c.captionLength - text.size(), 'x');
    };
    for (int step = 0; step < c.steps; ++step)
        model.setRowText(0, RowField::Caption, caption(step));

    // With 25 steps and room for 10, undo takes back steps 24 to 15 and stops at caption 14.
    int kept = 0;
    while (history.undo())
        ++kept;
    EXPECT_GE(kept, c.fewestKept);
    EXPECT_LE(kept, c.mostKept);
    // The oldest went first: undo stops at the caption of the step before the first one kept.
    EXPECT_EQ(model.rowText(0, RowField::Caption), caption(c.steps - kept - 1));
    EXPECT_LE(history.bytes(), c.params.maxBytes);

    for (int step = c.steps - kept; step < c.steps; ++step) {
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(model.rowText(0, RowField::Caption), caption(step));
    }
    EXPECT_FALSE(history.redo());
}

// One bound is tried at a time: 1 << 30 bytes is more than 25 short captions need, and 100000
// steps is more than the 2000 made.
INSTANTIATE_TEST_SUITE_P(
    Bounds, EditHistoryBound,
    testing::Values(
        BoundCase{"StepsAlone", {10, 1 << 30}, 8, 25, 10, 10},
        BoundCase{"BytesOfLongCaptions", {100000, 64 * 1024}, 254, 2000, 60, 130},
        // A step keeps the row it changed, not the table: short captions fit far more steps.
        BoundCase{"BytesOfShortCaptions", {100000, 64 * 1024}, 4, 2000, 150, 2000}),
    [](const testing::TestParamInfo<BoundCase> &info) { return std::string(info.param.name); });

TEST_F(EditHistoryTest, AStepOfSeveralRowsLeavesTheCurrentRowAlone)
{
    model.SelectSide(Side::Axis);
    model.setRowRects({{0, {1, 2, 3, 4}}, {3, {5, 6, 7, 8}}}); // find all
    model.setRowRect(6, {9, 9, 9, 9});                         // a drag on row 6
    model.setCurrentRow(4);

    ASSERT_TRUE(history.undo());
    // A step of one row makes that row current; the steps of several rows below leave it at 4.
    EXPECT_EQ(model.currentRow(), 6);
    EXPECT_EQ(left(6), "");
    model.setCurrentRow(4);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(model.currentRow(), 4);
    EXPECT_EQ(left(0), "");
    EXPECT_EQ(left(3), "");
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(model.currentRow(), 4);
    EXPECT_EQ(left(3), " 5");
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.undo()); // the side: every row
    EXPECT_EQ(model.currentRow(), 4);
    EXPECT_FALSE(model.side().has_value());
}

} // namespace
