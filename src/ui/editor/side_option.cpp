/*
 * Separates moving between the options from choosing one. Arrow keys only shift the focus to a
 * neighbour in the button group, whereas Return and Enter click; Space is left to QRadioButton.
 */
#include "ui/editor/side_option.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace menumaker::ui {

SideOption::SideOption(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setAccessibleDescription(tr("Space or Enter chooses this side and fills the table with its "
                                "rows; the arrow keys go to the other sides without choosing"));
}

void SideOption::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        const int step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left ? -1 : 1;
        // At either end there is no neighbour and the focus stays, but the key is still accepted
        // so that the base class does not select another button.
        if (SideOption *next = neighbour(step))
            next->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        event->accept();
        return;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

SideOption *SideOption::neighbour(int step) const
{
    if (!group())
        return nullptr;
    const QList<QAbstractButton *> options = group()->buttons();
    const qsizetype index = options.indexOf(const_cast<SideOption *>(this)) + step;
    // There is no wrapping: from index 0 a step of -1 gives -1, hence no neighbour.
    if (index < 0 || index >= options.size())
        return nullptr;
    return qobject_cast<SideOption *>(options.at(index));
}

} // namespace menumaker::ui
