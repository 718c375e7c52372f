#include "formats/menu_file.h"

#include "formats/atomic_file.h"
#include "formats/field_check.h"
#include "formats/settings_file.h"
#include "formats/value_to_bytes.h"

#include <cstdint>

namespace menumaker {

namespace {

constexpr std::uint16_t kScreenWidth = 640;
constexpr std::uint16_t kScreenHeight = 480;

enum class EntryKind : std::uint8_t
{
    Exit = 0x03,
    Choice = 0x06
};

class MenuFileBuilder
{
public:
    MenuFileBuilder(const EditorModel &model, const CodePage &codePage)
        : model_(model), codePage_(codePage)
    {}

    Result<std::string> build()
    {
        const int entries = model_.EntryCount();
        if (Status status = header(entries); !status.ok())
            return status;
        for (int row = 0; row < model_.AircraftRowCount(); ++row)
            if (Status status = entry(row, EntryKind::Choice, row + 1); !status.ok())
                return status;
        if (Status status = entry(EditorModel::kFirstOtherSideRow, EntryKind::Choice, entries - 2);
            !status.ok())
            return status;
        if (Status status = entry(EditorModel::kSecondOtherSideRow, EntryKind::Choice, entries - 1);
            !status.ok())
            return status;
        if (Status status = entry(EditorModel::kExitRow, EntryKind::Exit, entries); !status.ok())
            return status;
        bytes_ += std::string_view("\x00\x03\x00\x00", 4);
        return std::move(bytes_);
    }

private:
    void byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

    void word(std::uint16_t value)
    {
        byte(static_cast<std::uint8_t>(value & 0xFF));
        byte(static_cast<std::uint8_t>(value >> 8));
    }

    // Only the low byte of a 32-bit count is ever set.
    void count(std::size_t value)
    {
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
        if (characters.size() > kMaxMenuTextLength)
            return Status::Error(what + ": \"" + std::string(value) + "\" has " +
                                 std::to_string(characters.size()) +
                                 " characters; the menu file holds at most " +
                                 std::to_string(kMaxMenuTextLength) + ".");
        count(characters.size() + 1);
        bytes_ += characters;
        byte(0);
        return Status::Ok();
    }

    Status header(int entries)
    {
        byte(0x0E);
        if (Status status = text(model_.pictureName(), "Picture name"); !status.ok())
            return status;
        byte(0x0D);
        word(0);
        word(0);
        word(kScreenWidth);
        word(kScreenHeight);
        count(static_cast<std::size_t>(entries));
        byte(0x35);
        return Status::Ok();
    }

    Status entry(int row, EntryKind kind, int id)
    {
        const std::string what = RowDescription(model_, row);
        byte(0x00);
        byte(static_cast<std::uint8_t>(kind));
        word(static_cast<std::uint16_t>(id));
        if (kind == EntryKind::Exit) {
            byte(0x27);
            byte(0x1D);
        }
        if (Status status = text(model_.rowText(row, RowField::Caption), what + ", caption");
            !status.ok())
            return status;
        for (const RowField field :
             {RowField::Left, RowField::Top, RowField::Width, RowField::Height}) {
            const std::string &value = model_.rowText(row, field);
            const auto encoded = ValueToBytes(value);
            if (!encoded)
                return Status::Error(what + ", " + std::string(FieldName(field)) + ": \"" + value +
                                     "\" is not a whole number from 0 to 65535.");
            byte((*encoded)[0]);
            byte((*encoded)[1]);
        }
        byte(kind == EntryKind::Exit ? 0xAF : 0x01);
        word(0);
        return Status::Ok();
    }

    const EditorModel &model_;
    const CodePage &codePage_;
    std::string bytes_;
};

} // namespace

Result<std::string> BuildMenuFile(const EditorModel &model, const CodePage &codePage)
{
    if (!model.side())
        return NoSideSelected();
    return MenuFileBuilder(model, codePage).build();
}

Status WriteMenuFile(const EditorModel &model, const std::filesystem::path &directory,
                     const CodePage &codePage)
{
    Result<std::string> menu = BuildMenuFile(model, codePage);
    if (!menu.ok())
        return menu.status();
    // The settings file follows the menu file; refuse both now rather than leave the pair
    // half written.
    if (Result<std::string> settings = BuildSettingsFile(model, codePage); !settings.ok())
        return settings.status();
    return WriteFileAtomically(directory / model.menuFileName(), menu.value());
}

} // namespace menumaker
