#pragma once

#include <QString>

class QWidget;
struct QMetaObject;

namespace menumaker::ui {

// Assistive technology sees the top-level widgets of `windowClass` as windows; a plain QWidget
// would say it is a client area, which desktops read out as a "filler". Call it before the
// first widget of the class is made.
void ReportAsWindow(const QMetaObject &windowClass);

// Gives `widget` the accessible name, and tells assistive technology, only when the name
// differs from the one it has: every change is read out.
void SetAccessibleName(QWidget &widget, const QString &name);

} // namespace menumaker::ui
