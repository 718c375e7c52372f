#pragma once

#include <QLineEdit>

namespace menumaker::ui {

// The field of one of a row's L, T, W and H. A value wider than the field, up to the largest
// the menu file holds, is drawn in a smaller font, so that it shows whole rather than scrolled;
// one that fits takes the font of the window.
class ValueField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ValueField(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitFont();

    bool fitting_ = false;
};

} // namespace menumaker::ui
