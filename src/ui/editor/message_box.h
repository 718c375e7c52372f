#pragma once

#include <QMessageBox>
#include <QString>

namespace menumaker::ui {

// The short title of the program's message boxes.
QString ProgramName();

// A message box over `parent` that deletes itself once closed. Its text wraps, even a long
// path without blanks, so that the box stays inside the screen. Open it with open(): the
// handler that shows it runs to its end.
QMessageBox *NewMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                           const QString &text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Says what went wrong in a box over `window`, window-modal and opened without a nested event
// loop: the handler that calls it runs to its end.
void ShowWarning(QWidget *window, const QString &text);

} // namespace menumaker::ui
