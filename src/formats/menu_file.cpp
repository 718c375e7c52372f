/*
 * Builds the bytes of a side's menu file from the table and writes them to disk. The builder
 * appends to one string: a header with the picture name and the entry count, then the aircraft
 * rows, the two rows for the other sides and the exit row, then a fixed ending. The first field
 * that cannot be written stops the work with a message, and the unfinished bytes are not returned.
 * Writing takes the pair's lock only once the contents are complete.
 */
#include "formats/menu_file.h"

#include "formats/atomic_file.h"
#include "formats/field_check.h"
#include "formats/file_pair.h"
#include "formats/value_to_bytes.h"
#include "model/screen.h"
#include "model/side_profile.h"

#include <cstdint>

namespace menumaker {

namespace {

enum class EntryKind : std::uint8_t
{
    Exit = 0x03,
    Choice = 0x06
};

// Why a number field with text after its number, `rest`, cannot be written.
std::string WhyNoNumber(std::string_view value, const std::string &rest)
{
    // Called only when text is left over. With "px" in `rest` after a number, the reason reads:
    // has "px" after its number.
    if (!StartsWithNumber(value))
        return "is not a number";
    return "has " + Excerpt(rest) + " after its number";
}

// Good for one build(), which moves the bytes out. It keeps references to the table and the code
// page, so both must outlive it.
class MenuFileBuilder
{
public:
    MenuFileBuilder(const MenuTable &table, const CodePage &codePage)
        : table_(table), codePage_(codePage)
    {}

    Result<std::string> build()
    {
        // The header holds the count, so it is needed before any entry is written. The last three
        // ids are counted back from it: with 10 aircraft rows and 13 entries, the aircraft get 1
        // to 10, the other sides 11 and 12, and the exit 13.
        const int entries = table_.EntryCount();
        if (Status status = header(entries); !status.ok())
            return status;
        for (int row = 0; row < table_.aircraftRowCount(); ++row)
            if (Status status = entry(row, EntryKind::Choice, row + 1); !status.ok())
                return status;
        if (Status status = entry(MenuTable::kFirstOtherSideRow, EntryKind::Choice, entries - 2);
            !status.ok())
            return status;
        if (Status status = entry(MenuTable::kSecondOtherSideRow, EntryKind::Choice, entries - 1);
            !status.ok())
            return status;
        if (Status status = entry(MenuTable::kExitRow, EntryKind::Exit, entries); !status.ok())
            return status;
        // The length is given because the literal starts with a zero byte, at which a view made
        // without it would end.
        bytes_ += std::string_view("\x00\x03\x00\x00", 4);
        return std::move(bytes_);
    }

private:
    void byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

    void word(std::uint16_t value)
    {
        // Low byte first: 1000 is 0x03E8 and is written as E8 03.
        byte(static_cast<std::uint8_t>(value & 0xFF));
        byte(static_cast<std::uint8_t>(value >> 8));
    }

    // Only the low byte of a 32-bit count is ever set.
    void count(std::size_t value)
    {
        // The value has to fit in one byte: 14 is written as 0E 00 00 00, but 256 would come out
        // as four zeros.
        byte(static_cast<std::uint8_t>(value));
        byte(0);
        byte(0);
        byte(0);
    }

    Status text(std::string_view value, const std::string &what)
    {
        Result<std::string> encoded = EncodeField(value, what, codePage_);
        if (!encoded.ok())
            return encoded.status();
        const std::string &characters = encoded.value();
        // The limit applies to the encoded bytes, not to the UTF-8 text: "é" takes two bytes in
        // UTF-8 but one in Windows-1252.
        if (characters.size() > kMaxMenuTextLength)
            return Status::failure(what + ": " + Excerpt(value) + " has " +
                                   std::to_string(characters.size()) +
                                   " characters; the menu file holds at most " +
                                   std::to_string(kMaxMenuTextLength) + ".");
        // The count includes the zero byte at the end: "P-51" is written as 05 00 00 00, its four
        // characters and 00.
        count(characters.size() + 1);
        bytes_ += characters;
        byte(0);
        return Status::success();
    }

    Status header(int entries)
    {
        byte(0x0E);
        if (Status status = text(table_.pictureName, "Picture name"); !status.ok())
            return status;
        byte(0x0D);
        word(0);
        word(0);
        word(static_cast<std::uint16_t>(kScreenWidth));
        word(static_cast<std::uint16_t>(kScreenHeight));
        count(static_cast<std::size_t>(entries));
        byte(0x35);
        return Status::success();
    }

    // Both kinds share one layout, except that the exit entry has two more bytes before its
    // caption and another closing byte. `id` is the number stored in the file, while `row` only
    // finds the texts and names the row in messages.
    Status entry(int row, EntryKind kind, int id)
    {
        const std::string what = RowDescription(table_, row);
        byte(0x00);
        byte(static_cast<std::uint8_t>(kind));
        word(static_cast<std::uint16_t>(id));
        if (kind == EntryKind::Exit) {
            byte(0x27);
            byte(0x1D);
        }
        if (Status status = text(table_.rowText(row, RowField::Caption), what + ", caption");
            !status.ok())
            return status;
        // The order of this list is the order of the numbers in the file.
        for (const RowField field :
             {RowField::Left, RowField::Top, RowField::Width, RowField::Height}) {
            const std::string &value = table_.rowText(row, field);
            const std::string fieldWhat =
                what + ", " + std::string(FieldName(field)) + ": " + QuotedExcerpt(value) + " ";
            const std::string rest = TextAfterNumber(value);
            const auto encoded = ValueToBytes(value);
            // Text after the number is refused even when the conversion succeeded, so that no part
            // of what the user typed is dropped unnoticed. It also decides the reason given when
            // both tests fail.
            if (!rest.empty() || !encoded)
                return Status::failure(
                    fieldWhat + (rest.empty() ? encoded.message() : WhyNoNumber(value, rest)) +
                    "; the menu file holds whole numbers from 0 to 65535.");
            // The two bytes go out in the order ValueToBytes() gives them, not through word().
            byte((*encoded)[0]);
            byte((*encoded)[1]);
        }
        byte(kind == EntryKind::Exit ? 0xAF : 0x01);
        word(0);
        return Status::success();
    }

    const MenuTable &table_;
    const CodePage &codePage_;
    std::string bytes_;
};

} // namespace

Result<std::string> BuildMenuFile(const MenuTable &table, const CodePage &codePage)
{
    // Tested before any field, so a missing side is the first thing reported, and callers may read
    // `*table.side` after a success.
    if (!table.side)
        return NoSideSelected();
    return MenuFileBuilder(table, codePage).build();
}

std::filesystem::path MenuFileName(Side side)
{
    return std::filesystem::path(ProfileOf(side).menuFileName);
}

Status WriteMenuFile(const MenuTable &table, const std::filesystem::path &directory,
                     const CodePage &codePage)
{
    Result<std::string> menu = BuildMenuFile(table, codePage);
    if (!menu.ok())
        return menu.status();
    // Writes the menu file alone, but under the lock of the pair, so it cannot fall in the middle
    // of a Make that holds the same lock. The lock lasts until the write below has returned.
    const Result<FileLock> lock = LockPair(directory, *table.side);
    if (!lock)
        return lock.status();
    return WriteFileAtomically(directory / MenuFileName(*table.side), menu.value());
}

} // namespace menumaker
