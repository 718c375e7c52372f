/*
 * Checks the state the editor works on: the side, eleven rows of five texts, the picture and the
 * current row. SelectSide fills in captions, labels, file names and the picture name but leaves
 * the rectangle texts alone, and ResetEditor empties the table again. Setters store texts as
 * typed, and observers hear one ModelChange for a call that changed something. A Registration
 * keeps an observer connected until it is reset or goes out of scope.
 */
#include "model/editor_model.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace menumaker;

namespace {

// Left, top and width differ from row to row, such as 3, 13 with a leading space and 23 for row 3,
// so that a mixed-up row or field shows. The space and the minus sign also show whether a text is
// kept as typed.
void FillRectangles(EditorModel &model)
{
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        model.setRowText(row, RowField::Left, std::to_string(row));
        model.setRowText(row, RowField::Top, " 1" + std::to_string(row));
        model.setRowText(row, RowField::Width, "2" + std::to_string(row));
        model.setRowText(row, RowField::Height, "-3");
    }
}

std::vector<std::string> Captions(const EditorModel &model)
{
    std::vector<std::string> captions;
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        captions.push_back(model.rowText(row, RowField::Caption));
    return captions;
}

} // namespace

TEST(EditorModel, StartsEmptyWithNoSide)
{
    EditorModel model;
    EXPECT_FALSE(model.side().has_value());
    EXPECT_FALSE(model.pictureChosen());
    EXPECT_EQ(model.menuFileName(), "");
    EXPECT_EQ(model.settingsFileName(), "");
    EXPECT_EQ(model.pictureName(), "");
    // Rows are active before a side is chosen; it is the choice of a side that can hide some.
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        EXPECT_TRUE(model.row(row).active) << row;
        EXPECT_EQ(model.row(row).label, "") << row;
        for (const RowField field : kRowFields)
            EXPECT_EQ(model.rowText(row, field), "") << row;
    }
}

TEST(EditorModel, ResetEditorEmptiesEverythingButThePictureName)
{
    EditorModel model;
    model.setPictureName("typed.pic");
    model.SelectSide(Side::Usa);
    // SelectSide has put in its own picture name, so the typed one must be set again for the reset
    // to have something to keep.
    model.setPictureName("typed.pic");
    FillRectangles(model);
    model.setPictureChosen(true);

    model.ResetEditor();

    EXPECT_FALSE(model.side().has_value());
    EXPECT_FALSE(model.pictureChosen());
    EXPECT_EQ(model.pictureName(), "typed.pic");
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        EXPECT_TRUE(model.row(row).active) << row;
        EXPECT_EQ(model.row(row).label, "");
        for (const RowField field : kRowFields)
            EXPECT_EQ(model.rowText(row, field), "") << row;
    }
}

struct SideCase
{
    Side side;
    const char *picture;
    const char *menu;
    const char *settings;
    std::vector<std::string> captions; // rows 0-10; rows 6-7 empty on Usa and Britain
    // Counts the active rows: 11 on Axis and 11 - 2 = 9 on the other two sides.
    int entries;
};

void PrintTo(const SideCase &c, std::ostream *out)
{
    *out << c.menu;
}

class SelectSideTest : public testing::TestWithParam<SideCase>
{};

TEST_P(SelectSideTest, FillsTheSidesDefaults)
{
    const SideCase &c = GetParam();
    EditorModel model;
    model.SelectSide(c.side);

    EXPECT_EQ(model.side(), c.side);
    EXPECT_EQ(model.pictureName(), c.picture);
    EXPECT_EQ(model.menuFileName(), c.menu);
    EXPECT_EQ(model.settingsFileName(), c.settings);
    EXPECT_EQ(model.EntryCount(), c.entries);
    EXPECT_EQ(Captions(model), c.captions);
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        // Rows 6 and 7 are in use on Axis alone. On the other sides they stay in the table but are
        // inactive, with an empty label and, on a new model, an empty caption.
        const bool hidden = c.side != Side::Axis && (row == 6 || row == 7);
        EXPECT_EQ(model.row(row).active, !hidden) << row;
        EXPECT_EQ(model.row(row).label, c.captions[row]) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SelectSideTest,
    testing::Values(SideCase{Side::Usa,
                             "hangara.pic",
                             "hangara.mnu",
                             "hangara.txt",
                             {"P51 D", "P47 D", "P51 B", "P47 C", "P38 H", "P38 J", "", "",
                              "Germany", "Britain", "EXIT"},
                             9},
                    SideCase{Side::Britain,
                             "hangarb.pic",
                             "hangarb.mnu",
                             "hangarb.txt",
                             {"Typhoon", "Spitfire IX", "Spitfire 1A", "Hurricane", "Tempest",
                              "Spitfire XIV", "", "", "Germany", "USA", "EXIT"},
                             9},
                    SideCase{Side::Axis,
                             "hangarg.pic",
                             "hangarg.mnu",
                             "hangarg.txt",
                             {"Bf 109K", "Bf 109G", "FW 190A", "FW 190D", "Bf 109E", "Me 262A",
                              "Bf 110G", "Bf 110C", "Britain", "USA", "EXIT"},
                             11}));

TEST(EditorModel, UsaAfterAxisHidesRowsSixAndSevenAndKeepsTheirTexts)
{
    EditorModel model;
    model.SelectSide(Side::Axis);
    model.SelectSide(Side::Usa);
    EXPECT_EQ(model.EntryCount(), 9);
    for (const int row : {6, 7}) {
        // Hiding clears the label but not the caption, so the two differ here, while on a new
        // model both are empty.
        EXPECT_FALSE(model.row(row).active);
        EXPECT_EQ(model.row(row).label, "");
        EXPECT_EQ(model.rowText(row, RowField::Caption), row == 6 ? "Bf 110G" : "Bf 110C");
    }
    model.SelectSide(Side::Axis);
    EXPECT_TRUE(model.row(6).active);
    EXPECT_EQ(model.row(7).label, "Bf 110C");
}

TEST(EditorModel, SelectingTheSameSideAgainRestoresDefaultsButKeepsRectangles)
{
    EditorModel model;
    model.SelectSide(Side::Axis);
    FillRectangles(model);
    model.setRowText(0, RowField::Caption, "Edited");
    model.setPictureName("other.pic");
    model.setPictureChosen(true);

    // Choosing the side already chosen is not skipped: it brings back the caption and the picture
    // name and clears the picture flag.
    model.SelectSide(Side::Axis);

    EXPECT_EQ(model.rowText(0, RowField::Caption), "Bf 109K");
    EXPECT_EQ(model.pictureName(), "hangarg.pic");
    EXPECT_FALSE(model.pictureChosen());
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        EXPECT_EQ(model.rowText(row, RowField::Left), std::to_string(row));
        EXPECT_EQ(model.rowText(row, RowField::Top), " 1" + std::to_string(row));
        EXPECT_EQ(model.rowText(row, RowField::Width), "2" + std::to_string(row));
        EXPECT_EQ(model.rowText(row, RowField::Height), "-3");
    }
}

TEST(EditorModel, ObserversHearOfEveryChangeAndNothingElse)
{
    EditorModel model;
    std::vector<ModelChange> heard;
    auto registration =
        model.addObserver([&](const ModelChange &change) { heard.push_back(change); });

    // The whole change of side arrives as one Everything, not as a change for each text.
    model.SelectSide(Side::Britain);
    model.setRowText(3, RowField::Width, " 40");
    model.setRowText(3, RowField::Width, " 40"); // unchanged: silent
    model.setCurrentRow(5);
    model.setPictureChosen(true);
    model.setPictureName("x.pic");

    // Six calls give five changes, because the repeated text is silent. The ASSERT ends the test
    // before heard[4] could be read from a shorter vector.
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[0].kind, ModelChange::Kind::Everything);
    EXPECT_EQ(heard[1].kind, ModelChange::Kind::RowText);
    EXPECT_EQ(heard[1].row, 3);
    EXPECT_EQ(heard[1].field, RowField::Width);
    EXPECT_EQ(heard[2].kind, ModelChange::Kind::CurrentRow);
    EXPECT_EQ(heard[2].row, 5);
    EXPECT_EQ(heard[3].kind, ModelChange::Kind::PictureChosen);
    EXPECT_EQ(heard[4].kind, ModelChange::Kind::PictureName);

    // From here the observer is gone, so the count stays at 5 although the text does change.
    registration.reset();
    model.setRowText(3, RowField::Width, " 41");
    EXPECT_EQ(heard.size(), 5u);
}

TEST(EditorModel, ARegistrationEndsWithItsScopeAndMayOutliveTheModel)
{
    // Declared outside the model's scope because the observers write to it by reference.
    std::vector<ModelChange> heard;
    EditorModel::Registration outliving;
    {
        EditorModel model;
        {
            const auto registration =
                model.addObserver([&](const ModelChange &change) { heard.push_back(change); });
            model.setPictureName("a.pic");
        }
        // The first registration has ended with its block, so this change is not heard.
        model.setPictureName("b.pic");
        outliving = model.addObserver([&](const ModelChange &change) { heard.push_back(change); });
    }
    // The one change is a.pic: the second observer was added after b.pic, and the end of the model
    // is not announced.
    EXPECT_EQ(heard.size(), 1u);
    outliving.reset(); // the model is gone: nothing to remove it from
}

TEST(EditorModel, ARectangleIsOneChangeOfFourTextsInTheSignPositionFormat)
{
    EditorModel model;
    // Done before the observer is added, so that `heard` holds the rectangle changes alone.
    model.SelectSide(Side::Axis);
    std::vector<ModelChange> heard;
    const auto registration =
        model.addObserver([&](const ModelChange &change) { heard.push_back(change); });

    model.setRowRect(4, {100, 0, 160, 30});
    model.setRowRects({{1, {5, 6, 7, 8}}, {9, {1, 2, 3, 4}}});

    // The leading space holds the place of a sign, so 100 is stored as a space and then 100, and 0
    // likewise.
    EXPECT_EQ(model.rowText(4, RowField::Left), " 100");
    EXPECT_EQ(model.rowText(4, RowField::Top), " 0");
    EXPECT_EQ(model.rowText(4, RowField::Width), " 160");
    EXPECT_EQ(model.rowText(4, RowField::Height), " 30");
    EXPECT_EQ(model.rowText(9, RowField::Height), " 4");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, ModelChange::Kind::Measured);
    EXPECT_EQ(heard[0].rows, std::vector<int>{4});
    EXPECT_EQ(heard[1].rows, (std::vector<int>{1, 9}));
}

TEST(EditorModel, CurrentRowOutsideTheTableIsRefused)
{
    EditorModel model;
    // Rows run from 0 to 10, so 11 is the first one past the end. A refused call returns false and
    // leaves the current row at 0.
    EXPECT_FALSE(model.setCurrentRow(11));
    EXPECT_FALSE(model.setCurrentRow(-1));
    EXPECT_EQ(model.currentRow(), 0);
}
