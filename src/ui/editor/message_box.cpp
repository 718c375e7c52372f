#include "ui/editor/message_box.h"

namespace menumaker::ui {

QMessageBox *NewMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                           const QString &text, QMessageBox::StandardButtons buttons)
{
    auto *box = new QMessageBox(icon, title, text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace menumaker::ui
