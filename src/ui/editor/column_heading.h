#pragma once

#include <QGroupBox>
#include <QList>

namespace menumaker::ui {

// A group whose caption heads the columns of fields inside it, one word a column (Frame3: L, T,
// W and H, with blanks between). The caption stays the group's title, which is what a screen
// reader reads; on screen each word is drawn centred over its column, wherever the font puts
// the columns.
class ColumnHeading : public QGroupBox
{
    Q_OBJECT

public:
    explicit ColumnHeading(const QString &title, QWidget *parent = nullptr);

    // The fields of one row, left to right, one in each column.
    void setColumnFields(const QList<const QWidget *> &fields);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<const QWidget *> fields_;
};

} // namespace menumaker::ui
