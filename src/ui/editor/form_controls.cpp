#include "ui/editor/form_controls.h"

#include <QLineEdit>

namespace menumaker::ui {

QString IndexedName(const char *kind, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(index);
}

QLineEdit *NewField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

} // namespace menumaker::ui
