/*
 * Turns field kinds and whole numbers into the text used for them.
 */
#include "model/menu_row.h"

#include "model/screen.h"

#include <cstdlib>

namespace menumaker {

std::string_view FieldName(RowField field)
{
    switch (field) {
    case RowField::Caption:
        return "caption";
    case RowField::Left:
        return "L";
    case RowField::Top:
        return "T";
    case RowField::Width:
        return "W";
    case RowField::Height:
        return "H";
    }
    return "";
}

std::string SignPositionText(int value)
{
    // Widened first, since the smallest int has no positive counterpart in int; -5 gives the
    // digits "5".
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return (value < 0 ? "-" : " ") + digits;
}

} // namespace menumaker
