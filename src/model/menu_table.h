#pragma once

#include "model/menu_row.h"
#include "model/side.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace menumaker {

// What the two files hold and what an undo step restores: the side, the picture name and
// the eleven rows.
struct MenuTable
{
    static constexpr int kRowCount = 11;
    static constexpr int kFirstOtherSideRow = 8;
    static constexpr int kSecondOtherSideRow = 9;
    static constexpr int kExitRow = 10;
    static constexpr int kMaxAircraftRows = 8;

    std::optional<Side> side;
    std::string pictureName;
    std::array<MenuRow, kRowCount> rows;

    // 11 entries on Axis, 9 otherwise (and while no side is selected).
    int EntryCount() const { return side == Side::Axis ? 11 : 9; }
    // The rows the menu file writes as aircraft entries: 0 .. EntryCount() - 4.
    int aircraftRowCount() const { return EntryCount() - 3; }

    const std::string &rowText(int row, RowField field) const { return rows.at(row).text(field); }

    friend bool operator==(const MenuTable &, const MenuTable &) = default;
};

// The rows the side's files hold, in file order: the aircraft rows (0-5, or 0-7 on Axis),
// then rows 8, 9 and 10.
std::vector<int> SideRows(const MenuTable &table);

} // namespace menumaker
