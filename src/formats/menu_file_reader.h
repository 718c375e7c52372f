#pragma once

#include "base/result.h"
#include "formats/code_page.h"
#include "formats/menu_file.h"
#include "model/menu_table.h"
#include "model/screen.h"
#include "model/side.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menumaker {

// The longest menu file: the header, ten entries of kind 6 and the exit entry, each with a
// text of the greatest length, and the trailer.
inline constexpr std::size_t kMaxMenuFileSize =
    (kMaxMenuTextLength + 20) + 10 * (kMaxMenuTextLength + 20) + (kMaxMenuTextLength + 22) + 4;

// One entry of a menu file.
struct MenuEntry
{
    int row = 0;         // the table row it stands for: an aircraft row, 8, 9 or 10 (exit)
    std::string caption; // UTF-8
    ScreenRect rect;     // L, T, W and H, each 0 to 65535

    friend bool operator==(const MenuEntry &, const MenuEntry &) = default;
};

// What a menu file holds. A file of 9 entries fits USA and Britain alike; its side is known
// when its other-side captions or its name tell (SideOfMenuFile), and must be asked
// otherwise.
struct MenuFileContents
{
    std::filesystem::path path; // the file read, as messages name it
    std::string pictureName;    // UTF-8
    std::vector<MenuEntry> entries;
    std::optional<Side> side;

    int EntryCount() const { return static_cast<int>(entries.size()); }
    // The sides a file of this many entries can be, for a choice when `side` is not known.
    std::vector<Side> possibleSides() const;
    // The table as choosing `side` makes it (labels, active rows, empty rows 6 and 7 on USA
    // and Britain), with the file's picture name, captions and rectangles in the
    // sign-position format; refused when the side has another number of entries.
    Result<MenuTable> tableFor(Side side) const;
    // The table of the file's own side, or why its side is not known.
    Result<MenuTable> table() const;
};

// Reads the bytes of a menu file: everything the format holds and nothing else. A refusal
// names `path`, the offset of the first byte that does not fit and what was expected there.
// Every file accepted writes back byte for byte (BuildMenuFile of its table).
Result<MenuFileContents> ParseMenuFile(std::string_view bytes, const std::filesystem::path &path,
                                       const CodePage &codePage = ActiveCodePage());

// Reads the menu file at `path`; a file that is not an ordinary one, or is longer than
// kMaxMenuFileSize, is refused unread.
Result<MenuFileContents> ReadMenuFile(const std::filesystem::path &path,
                                      const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
