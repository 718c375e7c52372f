#include "ui/editor/help_texts.h"

#include "ui/locator/locator_keys.h"

#include <QCoreApplication>

namespace menumaker::ui {

QString LocatorKeysText()
{
    return QCoreApplication::translate("HelpTexts", "In the locator window:") + QLatin1Char('\n') +
           LocatorKeysHelpText();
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
