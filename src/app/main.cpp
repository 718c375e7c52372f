#include "ui/editor/menu_editor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    menumaker::ui::MenuEditor editor;
    editor.show();
    return application.exec();
}
