#include "model/menu_row.h"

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

} // namespace menumaker
