#include "ui/editor/application_icon.h"
#include "ui/editor/menu_editor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Menu Maker"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Lets the desktop match the running windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("menumaker"));
    // Once for both windows: the lookup in the desktop's icon theme takes a few milliseconds.
    QApplication::setWindowIcon(menumaker::ui::ApplicationIcon());

    menumaker::ui::MenuEditor editor;
    editor.show();
    return application.exec();
}
