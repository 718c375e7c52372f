#pragma once

#include "model/side.h"

#include <QString>
#include <ostream>

namespace menumaker::app {

// "--find-captions IMAGE --side SIDE": looks for the side's default captions on the picture
// and prints a line per active row in table order: the row number (from 1), the caption, L,
// T, W and H, separated by tabs, in UTF-8; a row not found has its four numbers empty, and a
// line on `err` with the reason ("row 3 (FW 190A): no region reads like it"), as has a
// picture larger than the screen, of which only the screen's area is looked at. The exit status: 0
// when every row was found, 1 when some were not, 2 when the picture cannot be read or no search
// could be made, with a line on `err`.
int FindCaptionsOnPicture(const QString &imagePath, Side side, std::ostream &out,
                          std::ostream &err);

} // namespace menumaker::app
