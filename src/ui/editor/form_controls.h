#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace menumaker::ui {

// The object name of one of a kind of controls: "Option1_2", "Text2_10".
QString IndexedName(const char *kind, int index);
// A field named `name` that takes no longer text than the menu file holds.
QLineEdit *NewField(QLineEdit *field, const QString &name);

} // namespace menumaker::ui
