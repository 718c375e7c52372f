#pragma once

// The editor's menu bar, driven with the mouse.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace menumaker::ui::testing {

inline QAction *ActionNamed(const QWidget &window, const char *name)
{
    return window.findChild<QAction *>(name);
}

// Opens the menu `menuTitle` of the window's menu bar and clicks `entry` in it; false when
// there is no such menu or it did not open.
inline bool ClickMenuEntry(QWidget &window, const QString &menuTitle, QAction *entry)
{
    auto *bar = window.findChild<QMenuBar *>();
    if (!bar || !entry)
        return false;
    for (QAction *menuAction : bar->actions()) {
        if (menuAction->text().remove('&') != menuTitle)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
        QMenu *menu = menuAction->menu();
        if (!QTest::qWaitForWindowExposed(menu))
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        return true;
    }
    return false;
}

} // namespace menumaker::ui::testing
