/*
 * Keeps the table, the side's names, the current row and the picture flag, and reports changes to
 * the observers. Setters write the state first and notify last, so an observer that reads the
 * model back sees the new values. The text, picture and whole-table setters stay silent when
 * nothing differs; the rectangle, label and active setters report even an equal value. The side's
 * names are copies that takeSideNames() draws from the profile of the table's side.
 */
#include "model/editor_model.h"

#include "model/side_profile.h"

namespace menumaker {

EditorModel::EditorModel()
{
    // Nobody is registered yet, so this first report reaches no observer.
    ResetEditor();
}

void EditorModel::ResetEditor()
{
    pictureChosen_ = false;
    table_.side.reset();
    for (MenuRow &row : table_.rows) {
        row.active = true;
        for (std::string &text : row.texts)
            text.clear();
        row.label.clear();
    }
    for (int i = 0; i < kSideCount; ++i)
        aircraftLists_[i] = DefaultAircraftList(static_cast<Side>(i));
    notify({ModelChange::Kind::Everything});
}

void EditorModel::SelectSide(Side side)
{
    pictureChosen_ = false;
    // The side has to be in the table before takeSideNames() reads it, and the names have to be
    // taken before rows 8 and 9 are filled from them.
    table_.side = side;
    auto &rows = table_.rows;
    for (int i = 0; i < kMaxAircraftRows; ++i)
        rows[i].active = true;

    const SideProfile &profile = ProfileOf(side);
    table_.pictureName = profile.pictureName;
    takeSideNames();

    const AircraftList &aircraft = aircraftLists_[SideIndex(side)];
    for (int i = 0; i < profile.aircraftRows; ++i) {
        rows[i].label = aircraft.at(i);
        rows[i].text(RowField::Caption) = aircraft.at(i);
    }
    // With six aircraft rows, rows 6 and 7 are switched off and lose their label but keep their
    // texts; on Axis the loop does not run.
    for (int i = profile.aircraftRows; i < kMaxAircraftRows; ++i) {
        rows[i].active = false;
        rows[i].label.clear();
    }

    auto name = [&rows](int index, const std::string &text) {
        rows[index].label = text;
        rows[index].text(RowField::Caption) = text;
    };
    name(kFirstOtherSideRow, otherSide1_);
    name(kSecondOtherSideRow, otherSide2_);
    name(kExitRow, "EXIT");
    notify({ModelChange::Kind::Everything});
}

void EditorModel::takeSideNames()
{
    if (!table_.side) {
        menuFileName_.clear();
        settingsFileName_.clear();
        otherSide1_.clear();
        otherSide2_.clear();
        return;
    }
    const SideProfile &profile = ProfileOf(*table_.side);
    menuFileName_ = profile.menuFileName;
    settingsFileName_ = profile.settingsFileName;
    otherSide1_ = profile.otherSide1;
    otherSide2_ = profile.otherSide2;
}

void EditorModel::setTable(MenuTable table)
{
    // An equal table makes no report and so no undo step.
    if (table == table_)
        return;
    table_ = std::move(table);
    takeSideNames();
    notify({ModelChange::Kind::Everything});
}

void EditorModel::setPictureName(std::string name)
{
    if (name == table_.pictureName)
        return;
    table_.pictureName = std::move(name);
    notify({ModelChange::Kind::PictureName});
}

void EditorModel::setPictureChosen(bool chosen)
{
    if (chosen == pictureChosen_)
        return;
    pictureChosen_ = chosen;
    notify({ModelChange::Kind::PictureChosen});
}

bool EditorModel::setCurrentRow(int row)
{
    if (row < 0 || row >= kRowCount)
        return false;
    // Choosing the row that is already current succeeds without a report.
    if (row != currentRow_) {
        currentRow_ = row;
        notify({ModelChange::Kind::CurrentRow, row});
    }
    return true;
}

void EditorModel::setRowText(int index, RowField field, std::string text)
{
    // at() throws std::out_of_range for an index outside 0-10.
    std::string &current = table_.rows.at(index).text(field);
    if (current == text)
        return;
    current = std::move(text);
    notify({ModelChange::Kind::RowText, index, field});
}

void EditorModel::setRowRect(int index, const ScreenRect &rect)
{
    setRowRects({{index, rect}});
}

void EditorModel::setRowRects(const std::vector<std::pair<int, ScreenRect>> &rects)
{
    // One change collects the row indexes, so several rectangles make a single report: rectangles
    // for rows 2 and 5 give rows {2, 5} and row 2.
    ModelChange change{ModelChange::Kind::Measured};
    for (const auto &[index, rect] : rects) {
        MenuRow &row = table_.rows.at(index);
        row.text(RowField::Left) = SignPositionText(rect.left);
        row.text(RowField::Top) = SignPositionText(rect.top);
        row.text(RowField::Width) = SignPositionText(rect.width);
        row.text(RowField::Height) = SignPositionText(rect.height);
        change.rows.push_back(index);
    }
    if (change.rows.empty())
        return;
    change.row = change.rows.front();
    notify(change);
}

void EditorModel::setRowLabel(int index, std::string label)
{
    table_.rows.at(index).label = std::move(label);
    notify({ModelChange::Kind::Everything});
}

void EditorModel::setRowActive(int index, bool active)
{
    table_.rows.at(index).active = active;
    notify({ModelChange::Kind::Everything});
}

} // namespace menumaker
