#pragma once

#include <QIcon>

namespace menumaker::ui {

// The program's icon: the desktop theme's "menumaker" where one is installed, else the PNGs
// built into the program, so that every desktop shows it, with or without an SVG reader.
QIcon ApplicationIcon();

} // namespace menumaker::ui
