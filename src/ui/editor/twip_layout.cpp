/*
 * Lays out a fixed-size window from records kept in twips. place() appends a record, and the fit
 * functions attach to the last one a callback that measures its text, so each must come right
 * after the place() of its own control. apply() comes after them all: it first raises one shared
 * scale until the measured texts fit, then sets the geometries. Later font changes of the client
 * area run it again through the event filter.
 */
#include "ui/editor/twip_layout.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

namespace menumaker::ui {

namespace {

// Large enough for any control, so that the style's margins are all that is taken off.
const QRect kAnyRect(0, 0, 10000, 1000);

int WidestText(const QFontMetrics &metrics, const QStringList &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return widest;
}

// What a control keeps around its text for its frame, indicator and margins, across and down.
QSize ButtonChrome(const QAbstractButton &button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = kAnyRect;
    // Whatever the style does not leave for the contents is chrome: if it leaves 9980 x 994 of the
    // 10000 x 1000, the result is 20 x 6.
    return kAnyRect.size() - button.style()->subElementRect(contents, &option, &button).size();
}

QSize LineEditChrome(const QLineEdit &edit)
{
    // QLineEdit keeps this many pixels free on each side of its text, inside its contents.
    constexpr int horizontalMargin = 2;
    constexpr int verticalMargin = 1;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    option.rect = kAnyRect;
    const QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    // The style's answer leaves out only the frame, so the field's own margins are added here: 4
    // pixels across and 2 down.
    return kAnyRect.size() - room.size() + QSize(2 * horizontalMargin, 2 * verticalMargin);
}

// The pixels from a group's left edge to the end of its title.
int GroupTitleExtent(const QGroupBox &group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.rect = kAnyRect;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    // QRect::right() is the last pixel inside, hence the 1: a label 50 pixels wide starting at 9
    // has its right at 58 and gives 59.
    return label.right() + 1;
}

} // namespace

TwipLayout::TwipLayout(QWidget &client, QSize clientTwips)
    : QObject(&client), client_(client), clientTwips_(clientTwips)
{
    client_.installEventFilter(this);
}

void TwipLayout::place(QWidget *widget, int left, int top, int width, int height)
{
    placements_.push_back({widget, QRect(left, top, width, height)});
}

void TwipLayout::fitText(const QAbstractButton &button, QStyle::SubElement contents)
{
    // The callback holds a reference and measures anew at each apply(), so the text and font of
    // that moment count; the button must exist whenever apply() runs.
    placements_.back().needs = [&button, contents] {
        const QFontMetrics metrics = button.fontMetrics();
        return QSize(metrics.horizontalAdvance(button.text()), metrics.height()) +
               ButtonChrome(button, contents);
    };
}

void TwipLayout::fitText(const QLineEdit &edit, const QStringList &texts)
{
    // In the window's font: a field may draw a text too wide for it smaller.
    placements_.back().needs = [&edit, texts] {
        const QFontMetrics metrics(edit.parentWidget() ? edit.parentWidget()->font() : edit.font());
        return QSize(WidestText(metrics, texts), metrics.height()) + LineEditChrome(edit);
    };
}

void TwipLayout::fitText(QLabel &label, const QStringList &texts, int indentTwips)
{
    Placement &placement = placements_.back();
    placement.needs = [&label, texts] {
        return QSize(WidestText(label.fontMetrics(), texts), label.fontMetrics().height());
    };
    if (indentTwips > 0) {
        // The indent grows with the scale, so it is taken off the width in twips instead of being
        // added to the pixels needed: of 1200 twips with an indent of 120, the text has 1080.
        placement.reservedTwips = indentTwips;
        placement.indented = &label;
    }
}

void TwipLayout::fitTitle(const QGroupBox &group)
{
    // The height of 0 asks for nothing, so a title can raise the scale only through its width.
    placements_.back().needs = [&group] { return QSize(GroupTitleExtent(group), 0); };
}

void TwipLayout::apply()
{
    // Starting over from the font's own scale, not from the last result, lets the layout shrink
    // again for a smaller font.
    scale_ = TwipScale::forFont(client_.fontMetrics());
    for (const Placement &placement : placements_) {
        if (!placement.needs)
            continue;
        const QSize needed = placement.needs();
        // The scale only grows here, and for all controls at once: at 1/12 pixel per twip, 1080
        // twips come to 90 pixels, so a text needing 108 raises it to 108/1080, or 1/10.
        scale_ = scale_.atLeast(placement.twips.width() - placement.reservedTwips, needed.width())
                     .atLeast(placement.twips.height(), needed.height());
    }
    // Placing needs a pass of its own, because the last control measured may still raise the scale
    // that the first one is placed at.
    for (const Placement &placement : placements_) {
        const QRect &twips = placement.twips;
        placement.widget->setGeometry(
            scale_.rect(twips.x(), twips.y(), twips.width(), twips.height()));
        if (placement.indented)
            placement.indented->setIndent(scale_.pixels(placement.reservedTwips));
    }
    client_.setFixedSize(scale_.pixels(clientTwips_.width()), scale_.pixels(clientTwips_.height()));
}

bool TwipLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &client_ && event->type() == QEvent::FontChange)
        apply();
    // The base class returns false, so the client area still gets the event itself.
    return QObject::eventFilter(watched, event);
}

} // namespace menumaker::ui
