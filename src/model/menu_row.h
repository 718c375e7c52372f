#pragma once

#include <array>
#include <string>
#include <string_view>

namespace menumaker {

// The five texts of a row, in the order the settings file keeps them.
enum class RowField
{
    Caption,
    Left,
    Top,
    Width,
    Height
};

inline constexpr std::array<RowField, 5> kRowFields{
    RowField::Caption, RowField::Left, RowField::Top, RowField::Width, RowField::Height};

// "caption", "L", "T", "W" or "H": how messages name a field.
std::string_view FieldName(RowField field);

// One row of the table. Every value is kept as the text the user typed or the locator
// measured; it becomes a number only when the menu file is written.
struct MenuRow
{
    std::array<std::string, kRowFields.size()> texts;
    std::string label;
    bool active = true;

    const std::string &text(RowField field) const { return texts[static_cast<int>(field)]; }
    std::string &text(RowField field) { return texts[static_cast<int>(field)]; }
    const std::string &caption() const { return text(RowField::Caption); }

    friend bool operator==(const MenuRow &, const MenuRow &) = default;
};

} // namespace menumaker
