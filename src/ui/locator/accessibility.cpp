/*
 * Makes Qt report top-level widgets of registered classes as windows, through an accessible
 * factory that is installed with the first class registered and looks objects up in the shared
 * list of classes.
 */
#include "ui/locator/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

namespace menumaker::ui {

namespace {

QList<const QMetaObject *> &WindowClasses()
{
    static QList<const QMetaObject *> classes;
    return classes;
}

QAccessibleInterface *CreateWindowAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // The class must match exactly: an object of a subclass has a meta-object of its own and falls
    // through to null, which leaves it to Qt's other factories.
    if (widget && widget->isWindow() && WindowClasses().contains(object->metaObject()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void ReportAsWindow(const QMetaObject &windowClass)
{
    if (WindowClasses().isEmpty())
        QAccessible::installFactory(CreateWindowAccessible);
    if (!WindowClasses().contains(&windowClass))
        WindowClasses().push_back(&windowClass);
}

void SetAccessibleName(QWidget &widget, const QString &name)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

} // namespace menumaker::ui
