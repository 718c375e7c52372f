// What assistive technology reads of the locator: the file name, the picture as a focusable
// canvas named after the current row, and an announcement of each change of that row.

#include "colour_contrast.h"
#include "locator_test_support.h"
#include "model/edit_history.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

using menumaker::EditHistory;
using menumaker::ui::PictureView;
using namespace locator_test;

namespace {

// Asks for the accessible interface afresh at each call. An object without one gives an empty
// string, so the comparison in the caller fails with both texts shown instead of crashing on a
// null pointer.
QString NameOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The ways in which the test changes the current row or its rectangle. The first six act on the
// picture by mouse or keyboard, the last three on the undo history or the model. A new value needs
// both a data row and a case in the switch, or nothing happens and the count of announcements
// stays 0.
enum class Action
{
    Drag,
    Nudge,
    Widen,
    Tab,
    BackTab,
    PageDown,
    Undo,
    TypeLeft,
    TypeCaption,
};

} // namespace

// Lets QTest carry an Action in a data column and QFETCH take it out again. The macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class LocatorAccessibilityTest : public LocatorTest
{
    Q_OBJECT

private slots:
    // Runs before each data row, so no rectangle is left over from the row before. The window must
    // be active, because QApplication::focusWidget() is what the tests compare with the picture.
    void init()
    {
        QVERIFY(openLocator(Side::Axis));
        QVERIFY(Activate(*locator_));
    }
    void cleanup() { closeLocator(); }

    void fileNameIsReadWithItsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bitmap") << "hangarg.bmp";
        QTest::newRow("blanks and capitals") << "Hangar Screen 2.JPG";
    }
    void fileNameIsReadWithItsText()
    {
        QFETCH(QString, name);
        locator_->setFileName(name);

        auto *label = locator_->findChild<QLabel *>("Label1");
        QVERIFY(label);
        QCOMPARE(label->text(), name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        const QString read = accessible->text(QAccessible::Name);
        QVERIFY2(read.contains(name), qPrintable(read));
        QVERIFY2(read.size() > name.size(), qPrintable(read)); // it says what the name is of
    }

    void pictureIsAFocusableCanvasNamedAfterTheRow()
    {
        QWidget *view = locator_->view();
        QCOMPARE(QApplication::focusWidget(), view);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Canvas);
        QVERIFY(accessible->state().focusable);
        QVERIFY(accessible->state().focused);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Bf 109K: not measured"));
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());

        // The interface fetched before the drag is read again after it, so the name has to follow
        // the row while a reader holds on to the object. The width is 260 - 100 = 160, the height
        // 80 - 50 = 30.
        Drag(view, {100, 50}, {260, 80});

        QCOMPARE(accessible->text(QAccessible::Name),
                 QString("Bf 109K: left 100, top 50, width 160, height 30"));
    }

    // The expected texts build on the state the test sets up: row 1 is current and, for the
    // actions that need a rectangle, it has left 20, top 40, width 100, height 30. Right then
    // makes left 21, while Shift and Right keeps left at 20 and makes the width 101.
    void eachChangeOfTheRowIsAnnounced_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("heard");

        QTest::newRow("drag") << Action::Drag << "Bf 109G: left 100, top 50, width 160, height 30";
        QTest::newRow("arrow key")
            << Action::Nudge << "Bf 109G: left 21, top 40, width 100, height 30";
        QTest::newRow("shift and arrow key")
            << Action::Widen << "Bf 109G: left 20, top 40, width 101, height 30";
        QTest::newRow("tab") << Action::Tab << "FW 190A: not measured";
        QTest::newRow("shift and tab") << Action::BackTab << "Bf 109K: not measured";
        QTest::newRow("page down") << Action::PageDown << "FW 190A: not measured";
        QTest::newRow("undo") << Action::Undo << "Bf 109G: not measured";
        QTest::newRow("left typed in the editor")
            << Action::TypeLeft << "Bf 109G: left 333, top 40, width 100, height 30";
        QTest::newRow("caption typed in the editor")
            << Action::TypeCaption << "Ju 87: left 20, top 40, width 100, height 30";
    }
    void eachChangeOfTheRowIsAnnounced()
    {
        QFETCH(Action, action);
        QFETCH(QString, heard);
        QWidget *view = locator_->view();
        model_->setCurrentRow(1);
        // The four actions named here start from an unmeasured row. The others need a rectangle to
        // move, widen, undo or keep, and this drag supplies it: 120 - 20 = 100 wide, 70 - 40 = 30
        // high.
        if (action != Action::Drag && action != Action::Tab && action != Action::BackTab &&
            action != Action::PageDown)
            Drag(view, {20, 40}, {120, 70});
        QCOMPARE(QApplication::focusWidget(), view);
        // Created after the setup, so that the change to row 1 and the first drag are not counted
        // with the action.
        QSignalSpy announced(locator_->view(), &PictureView::statusChanged);

        // Keys go where the window system sends them: to the picture, which has the focus.
        switch (action) {
        case Action::Drag:
            Drag(view, {100, 50}, {260, 80});
            break;
        case Action::Nudge:
            QTest::keyClick(view, Qt::Key_Right);
            break;
        case Action::Widen:
            QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
            break;
        case Action::Tab:
            QTest::keyClick(view, Qt::Key_Tab);
            break;
        case Action::BackTab:
            // Qt reports Shift and Tab as a key of its own, Key_Backtab, with the modifier still
            // set.
            QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Action::PageDown:
            QTest::keyClick(view, Qt::Key_PageDown);
            break;
        case Action::Undo:
            // One step takes back the whole drag, so the row is unmeasured again rather than
            // partly changed.
            QVERIFY(history_->undo());
            break;
        case Action::TypeLeft:
            model_->setRowText(1, RowField::Left, "333");
            break;
        case Action::TypeCaption:
            model_->setRowText(1, RowField::Caption, "Ju 87");
            break;
        }

        // Tab usually moves the focus on; here it has to stay while the row changes. The name and
        // the signal must then carry the same text, and one signal is the limit, or the row would
        // be read out twice.
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(NameOf(view), heard);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toString(), heard);
    }

    void nothingIsAnnouncedWhenNothingChanged()
    {
        QWidget *view = locator_->view();
        Drag(view, {0, 40}, {100, 70});
        QSignalSpy announced(locator_->view(), &PictureView::statusChanged);

        // The rectangle cannot move further left than the picture's edge.
        QTest::keyClick(view, Qt::Key_Left);

        QCOMPARE(NameOf(view), QString("Bf 109K: left 0, top 40, width 100, height 30"));
        QCOMPARE(announced.count(), 0);
    }

    void focusShowsAroundThePicture()
    {
        QWidget *view = locator_->view();
        // The mark lies outside the view, so the whole locator is grabbed and the picture's corner
        // is needed in the locator's coordinates.
        const QPoint origin = view->mapTo(locator_.get(), QPoint(0, 0));
        // The two pixel columns and rows just outside the picture.
        const QList<QPoint> ring = {
            origin + QPoint(-1, 240),  origin + QPoint(-2, 240),  origin + QPoint(640, 240),
            origin + QPoint(641, 240), origin + QPoint(320, 480), origin + QPoint(320, 481),
        };
        // One pixel beyond the ring on each of two sides: the ground from which the mark has to
        // stand out.
        const QPoint beside = origin + QPoint(-3, 240);
        const QPoint below = origin + QPoint(320, 482);

        QVERIFY(view->hasFocus());
        const QImage focused = locator_->grab().toImage();
        // The second grab differs from the first by the focus alone, which makes it the reference
        // for both the ring and the picture.
        view->clearFocus();
        const QImage unfocused = locator_->grab().toImage();

        for (const QPoint p : ring) {
            const QColor mark = focused.pixelColor(p);
            const auto where = [&](QPoint q) {
                return QStringLiteral("%1 at %2, %3").arg(mark.name()).arg(q.x()).arg(q.y());
            };
            QVERIFY2(Contrast(mark, unfocused.pixelColor(p)) >= 3.0, qPrintable(where(p)));
            QVERIFY2(Contrast(mark, focused.pixelColor(beside)) >= 3.0, qPrintable(where(beside)));
            QVERIFY2(Contrast(mark, focused.pixelColor(below)) >= 3.0, qPrintable(where(below)));
        }
        // The picture itself stays as it is.
        QCOMPARE(focused.copy(QRect(origin, QSize(640, 480))),
                 unfocused.copy(QRect(origin, QSize(640, 480))));
    }

private:
};

MENUMAKER_QTEST_MAIN(LocatorAccessibilityTest)
#include "locator_accessibility_test.moc"
