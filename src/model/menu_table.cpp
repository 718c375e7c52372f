/*
 * Picks a side's rows in file order; with six aircraft rows, 6 and 7 are skipped.
 */
#include "model/menu_table.h"

namespace menumaker {

std::vector<int> SideRows(const MenuTable &table)
{
    std::vector<int> rows;
    for (int row = 0; row < MenuTable::kRowCount; ++row)
        if (row < table.aircraftRowCount() || row >= MenuTable::kFirstOtherSideRow)
            rows.push_back(row);
    return rows;
}

} // namespace menumaker
