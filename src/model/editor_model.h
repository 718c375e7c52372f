#pragma once

#include "model/aircraft_list.h"
#include "model/menu_row.h"
#include "model/menu_table.h"
#include "model/observer_list.h"
#include "model/screen.h"
#include "model/side.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace menumaker {

// What an observer is told after the model changed.
struct ModelChange
{
    enum class Kind
    {
        Everything,    // ResetEditor, SelectSide or a whole table put back: re-read all of it
        RowText,       // one text of `row`
        Measured,      // the four rectangle texts of each of `rows`, measured on the picture
        PictureName,   // the picture name alone
        PictureChosen, // the flag alone
        CurrentRow     // the current row alone
    };
    Kind kind;
    int row = -1;
    RowField field = RowField::Caption;
    std::vector<int> rows = {};
};

// The state behind the editor window: the side, the picture name, the side's file names,
// the eleven rows, the current row and whether an image was chosen. The windows show it and
// write every edit into it; whatever changes it tells its observers.
class EditorModel
{
public:
    static constexpr int kRowCount = MenuTable::kRowCount;
    static constexpr int kFirstOtherSideRow = MenuTable::kFirstOtherSideRow;
    static constexpr int kSecondOtherSideRow = MenuTable::kSecondOtherSideRow;
    static constexpr int kExitRow = MenuTable::kExitRow;
    static constexpr int kMaxAircraftRows = MenuTable::kMaxAircraftRows;

    using Observers = ObserverList<ModelChange>;
    using Observer = Observers::Observer;
    using Registration = Observers::Registration;

    EditorModel();

    void ResetEditor();
    void SelectSide(Side side);

    // The side, the picture name and the rows, as the files hold them.
    const MenuTable &table() const { return table_; }
    // Puts a whole table back (undo, a file read): the file names follow its side.
    void setTable(MenuTable table);

    std::optional<Side> side() const { return table_.side; }
    // 11 entries on Axis, 9 otherwise (and while no side is selected).
    int EntryCount() const { return table_.EntryCount(); }
    int aircraftRowCount() const { return table_.aircraftRowCount(); }

    const std::string &pictureName() const { return table_.pictureName; }
    void setPictureName(std::string name);

    const std::string &menuFileName() const { return menuFileName_; }
    const std::string &settingsFileName() const { return settingsFileName_; }
    const std::string &otherSide1() const { return otherSide1_; }
    const std::string &otherSide2() const { return otherSide2_; }
    const AircraftList &aircraftList(Side side) const { return aircraftLists_[SideIndex(side)]; }

    bool pictureChosen() const { return pictureChosen_; }
    void setPictureChosen(bool chosen);

    int currentRow() const { return currentRow_; }
    // False, and nothing changes, for a row outside 0-10.
    bool setCurrentRow(int row);

    const MenuRow &row(int index) const { return table_.rows.at(index); }
    const std::string &rowText(int index, RowField field) const { return row(index).text(field); }
    void setRowText(int index, RowField field, std::string text);
    // The row's L, T, W and H texts in the sign-position format, as one change.
    void setRowRect(int index, const ScreenRect &rect);
    // Several rows' rectangles as one change.
    void setRowRects(const std::vector<std::pair<int, ScreenRect>> &rects);
    void setRowLabel(int index, std::string label);
    void setRowActive(int index, bool active);

    // The observer is told of every change until the registration is dropped.
    Registration addObserver(Observer observer) { return observers_.add(std::move(observer)); }

private:
    void notify(const ModelChange &change) { observers_.notify(change); }
    void takeSideNames();

    MenuTable table_;
    std::string menuFileName_;
    std::string settingsFileName_;
    std::string otherSide1_;
    std::string otherSide2_;
    bool pictureChosen_ = false;
    int currentRow_ = 0;
    std::array<AircraftList, kSideCount> aircraftLists_;

    Observers observers_;
};

} // namespace menumaker
