#pragma once

#include "model/aircraft_list.h"
#include "model/menu_row.h"
#include "model/side.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace menumaker {

// What an observer is told after the model changed.
struct ModelChange
{
    enum class Kind
    {
        Everything,    // ResetEditor or SelectSide: re-read all of it
        RowText,       // one text of `row`
        PictureName,   // the picture name alone
        PictureChosen, // the flag alone
        CurrentRow     // the current row alone
    };
    Kind kind;
    int row = -1;
    RowField field = RowField::Caption;
};

// The state behind the editor window: the side, the picture name, the side's file names,
// the eleven rows, the current row and whether an image was chosen. The windows show it and
// write every edit into it; whatever changes it tells its observers.
class EditorModel
{
public:
    static constexpr int kRowCount = 11;
    static constexpr int kFirstOtherSideRow = 8;
    static constexpr int kSecondOtherSideRow = 9;
    static constexpr int kExitRow = 10;
    static constexpr int kMaxAircraftRows = 8;

    using Observer = std::function<void(const ModelChange &)>;
    using ObserverId = int;

    EditorModel();

    void ResetEditor();
    void SelectSide(Side side);

    std::optional<Side> side() const { return side_; }
    // 11 entries on Axis, 9 otherwise (and while no side is selected).
    int EntryCount() const;
    // The rows the menu file writes as aircraft entries: 0 .. EntryCount() - 4.
    int AircraftRowCount() const { return EntryCount() - 3; }

    const std::string &pictureName() const { return pictureName_; }
    void setPictureName(std::string name);

    const std::string &menuFileName() const { return menuFileName_; }
    const std::string &settingsFileName() const { return settingsFileName_; }
    const std::string &otherSide1() const { return otherSide1_; }
    const std::string &otherSide2() const { return otherSide2_; }
    const AircraftList &aircraftList(Side side) const { return aircraftLists_[SideIndex(side)]; }

    bool pictureChosen() const { return pictureChosen_; }
    void setPictureChosen(bool chosen);

    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row);

    const MenuRow &row(int index) const { return rows_.at(index); }
    const std::string &rowText(int index, RowField field) const { return row(index).text(field); }
    void setRowText(int index, RowField field, std::string text);
    void setRowLabel(int index, std::string label);
    void setRowActive(int index, bool active);

    ObserverId addObserver(Observer observer);
    void removeObserver(ObserverId id);

private:
    void notify(const ModelChange &change);

    std::optional<Side> side_;
    std::string pictureName_;
    std::string menuFileName_;
    std::string settingsFileName_;
    std::string otherSide1_;
    std::string otherSide2_;
    bool pictureChosen_ = false;
    int currentRow_ = 0;
    std::array<MenuRow, kRowCount> rows_;
    std::array<AircraftList, kSideCount> aircraftLists_;

    std::vector<std::pair<ObserverId, Observer>> observers_;
    ObserverId nextObserverId_ = 1;
};

} // namespace menumaker
