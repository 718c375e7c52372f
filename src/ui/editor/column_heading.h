#pragma once

#include <QGroupBox>
#include <QList>

namespace menumaker::ui {

// A group whose caption heads the columns of fields inside it ("      L        T       W
// H"). The caption stays the group's title, which is what a screen reader reads; on screen each
// of its words is drawn centred over its column, wherever the font puts the columns.
class ColumnHeading : public QGroupBox
{
    Q_OBJECT

public:
    explicit ColumnHeading(const QString &title, QWidget *parent = nullptr);

    // The horizontal centres of the columns, left to right, in this group's coordinates.
    void setColumnCentres(const QList<int> &centres);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<int> centres_;
};

} // namespace menumaker::ui
