#include "ui/editor/help_texts.h"

#include <QCoreApplication>

namespace menumaker::ui {

QString LocatorKeysText()
{
    return QCoreApplication::translate(
        "HelpTexts", "In the locator window:\n"
                     "Arrow keys: move the current row's rectangle by one unit\n"
                     "Shift + arrow keys: make it wider, narrower, taller or shorter\n"
                     "Page Down or Tab: the next row\n"
                     "Page Up or Shift + Tab: the previous row\n"
                     "Right click: back to the editor\n"
                     "Ctrl+Z: undo; Ctrl+Shift+Z or Ctrl+Y: redo");
}

QString AboutText()
{
    return QCoreApplication::translate("HelpTexts",
                                       "Menu Maker %1\n\nBuilds the menu file of an aircraft "
                                       "selection screen from a screenshot.")
        .arg(QCoreApplication::applicationVersion())
        .replace(QStringLiteral(" \n"), QStringLiteral("\n"));
}

} // namespace menumaker::ui
