// A row label as assistive technology sees it: a button named by its visible text that can be
// pressed, selected while its row is the current one.

#include "ui/editor/row_label_accessible.h"

#include "ui/editor/row_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace menumaker::ui {

namespace {

// Reads name and selection from the label on each query, so it keeps no copy that could go stale.
class RowLabelAccessible : public QAccessibleWidget
{
public:
    explicit RowLabelAccessible(RowLabel *label) : QAccessibleWidget(label, QAccessible::Button)
    {
        // Objects connected to clicked() are thereby reported as controlled by this label.
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set explicitly wins over the visible text.
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = label()->isCurrent();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // A press takes the same route as mouse and keyboard, through click().
        if (actionName == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    // The cast holds because the constructor accepts nothing but a RowLabel.
    RowLabel *label() const { return static_cast<RowLabel *>(widget()); }
};

// Qt may ask a factory about any object; nullptr declines those that are not row labels and leaves
// them to other factories.
QAccessibleInterface *RowLabelFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<RowLabel *>(object))
        return new RowLabelAccessible(label);
    return nullptr;
}

} // namespace

void InstallRowLabelAccessibility()
{
    // Each RowLabel constructor comes through here, but a static local is initialised once, so the
    // factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&RowLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace menumaker::ui
