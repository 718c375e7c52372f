#pragma once

#include "formats/code_page.h"
#include "formats/status.h"
#include "model/menu_table.h"

#include <string>
#include <string_view>

namespace menumaker {

// The refusal of every file operation while no side is selected.
Status NoSideSelected();

// How messages name a row: its number counted from 1 and its caption.
std::string RowDescription(const MenuTable &table, int row);

// `text` in the code page, or a message saying which character it cannot hold; `what`
// names the field in that message ("Row 3 (FW 190A), caption").
Result<std::string> EncodeField(std::string_view text, const std::string &what,
                                const CodePage &codePage);

} // namespace menumaker
