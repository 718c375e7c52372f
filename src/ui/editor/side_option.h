#pragma once

#include <QRadioButton>

namespace menumaker::ui {

// A side option. A side change refills the whole table, so it is never made in passing: the
// arrow keys move the focus between the options without choosing, and Space, Return or Enter
// choose the side that has the focus, as a click does.
class SideOption : public QRadioButton
{
    Q_OBJECT

public:
    SideOption(const QString &text, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The option of the same group `step` places away, or null at either end.
    SideOption *neighbour(int step) const;
};

} // namespace menumaker::ui
