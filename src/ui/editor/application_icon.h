#pragma once

#include <QIcon>

class QWidget;

namespace menumaker::ui {

// The program's icon: the PNGs built into the program, so that every desktop shows it, with or
// without an SVG reader or an installed icon.
QIcon ApplicationIcon();

// Makes ApplicationIcon() the icon of every window once `window` has drawn its first frame:
// decoding its seven sizes and handing them to the window system would hold that frame up.
void SetApplicationIconAfterFirstFrame(QWidget &window);

} // namespace menumaker::ui
