#include "ui/editor/form_controls.h"

#include "formats/menu_file.h"

#include <QLineEdit>

namespace menumaker::ui {

QString IndexedName(const char *kind, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(index);
}

QLineEdit *NewField(QLineEdit *field, const QString &name)
{
    field->setObjectName(name);
    // As long as a text of the menu file can be; a number is never longer than that either.
    field->setMaxLength(static_cast<int>(kMaxMenuTextLength));
    return field;
}

} // namespace menumaker::ui
