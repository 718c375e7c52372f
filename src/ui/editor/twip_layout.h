#pragma once

#include "ui/editor/twips.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <functional>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace menumaker::ui {

// Places the controls of a fixed-size client area, each at its place in twips, at the scale of
// the font in use: the font's own scale (TwipScale::forFont), or a larger one where a text would
// not show whole otherwise. Whenever the client area's font changes, it places them again.
class TwipLayout : public QObject
{
    Q_OBJECT

public:
    TwipLayout(QWidget &client, QSize clientTwips);

    void place(QWidget *widget, int left, int top, int width, int height);

    // The text of the control placed last shows whole; for a field or a label, each of `texts`.
    void fitText(const QAbstractButton &button, QStyle::SubElement contents);
    void fitText(const QLineEdit &edit, const QStringList &texts);
    void fitText(QLabel &label, const QStringList &texts, int indentTwips = 0);
    void fitTitle(const QGroupBox &group);

    // Sets every place, and the client area's size, at the scale the font now needs.
    void apply();

    const TwipScale &scale() const { return scale_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placement
    {
        QWidget *widget;
        QRect twips;
        // The pixels the control's text needs, at its font now; none when empty.
        std::function<QSize()> needs = {};
        // The indent of a label, in twips of the width that are not for the text.
        int reservedTwips = 0;
        QLabel *indented = nullptr;
    };

    QWidget &client_;
    QSize clientTwips_;
    std::vector<Placement> placements_;
    TwipScale scale_;
};

} // namespace menumaker::ui
