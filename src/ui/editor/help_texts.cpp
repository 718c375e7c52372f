/*
 * Composes the plain texts of the help messages from translated phrases, the shortcuts of the
 * given actions and the application's version.
 */
#include "ui/editor/help_texts.h"

#include "ui/locator/locator_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>

namespace menumaker::ui {

QString KeysText(const QList<QAction *> &actions)
{
    // Actions without shortcuts are skipped, and the menu's mnemonic "&" and ellipsis are dropped:
    // "&Open…" is listed as "Open".
    const QString entry = QCoreApplication::translate("HelpTexts", "%1: %2");
    QStringList lines{QCoreApplication::translate("HelpTexts", "In the editor window:")};
    for (const QAction *action : actions)
        if (!action->shortcuts().isEmpty())
            lines << entry.arg(KeyNames(action->shortcuts()),
                               action->text().remove(QLatin1Char('&')).remove(QChar(0x2026)));
    lines << QString() << QCoreApplication::translate("HelpTexts", "In the locator window:")
          << LocatorKeysHelpText();
    return lines.join(QLatin1Char('\n'));
}

QString AboutText()
{
    // With no version set, "%1" leaves "Menu Maker " with a blank at the line's end, which the
    // replacement takes away.
    return QCoreApplication::translate("HelpTexts",
                                       "Menu Maker %1\n\nBuilds the menu file of an aircraft "
                                       "selection screen from a screenshot.")
        .arg(QCoreApplication::applicationVersion())
        .replace(QStringLiteral(" \n"), QStringLiteral("\n"));
}

} // namespace menumaker::ui
