#pragma once

#include "base/result.h"
#include "formats/code_page.h"
#include "model/menu_table.h"

#include <string>
#include <string_view>

namespace menumaker {

// The refusal of every file operation while no side is selected.
Status NoSideSelected();

// The longest text a message quotes whole; of a longer one it quotes the start.
inline constexpr std::size_t kMaxQuotedCharacters = 40;

// `text` in quotes, as messages show it: a long text cut after its first characters and an
// ellipsis, a NUL character as the symbol for it.
std::string Excerpt(std::string_view text);
// Excerpt(), with the length of a text it cuts: "\"Bf 109K...\" (300 characters)".
std::string QuotedExcerpt(std::string_view text);

// How messages name a row: its number counted from 1 and its caption.
std::string RowDescription(const MenuTable &table, int row);

// `text` in the code page, or a message saying which character it cannot hold; `what`
// names the field in that message ("Row 3 (FW 190A), caption").
Result<std::string> EncodeField(std::string_view text, const std::string &what,
                                const CodePage &codePage);

} // namespace menumaker
