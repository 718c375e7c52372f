#include "app/command_line.h"
#include "ui/editor/application_icon.h"
#include "ui/editor/menu_editor.h"

#include <QApplication>
#include <QSettings>
#include <iostream>

int main(int argc, char *argv[])
{
    using menumaker::app::CommandLine;
    CommandLine commandLine;
    // The modes print or write a file and end: they need no window system.
    if (commandLine.asksForMode(menumaker::app::ArgumentsOf(argc, argv))) {
        QCoreApplication application(argc, argv);
        menumaker::app::SetApplicationIdentity();
        return commandLine.runMode(QCoreApplication::arguments(), std::cout, std::cerr);
    }

    QApplication application(argc, argv);
    menumaker::app::SetApplicationIdentity();
    // Lets the desktop match the running windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("menumaker"));
    if (const std::optional<int> refused =
            commandLine.prepareWindows(QCoreApplication::arguments(), std::cerr))
        return *refused;

    // The windows' places, and nothing else, are kept from one run to the next.
    QSettings places(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("menumaker"),
                     QStringLiteral("menumaker"));
    menumaker::ui::MenuEditor editor;
    editor.rememberPlacesIn(&places);
    menumaker::ui::SetApplicationIconAfterFirstFrame(editor);
    editor.show();
    return application.exec();
}
