// Escape abandons a drag; the locator's undo and redo keys step back and forth through the
// editor's history, a run of nudges on one row being one step and a drag one of its own.

#include "locator_test_support.h"
#include "qt_test_main.h"
#include "ui/locator/magnifier.h"

#include <QLabel>
#include <QRubberBand>
#include <QTest>

using menumaker::ui::Magnifier;
using namespace locator_test;

namespace {

// The rectangle texts of a row before its first measurement, and again once that measurement is
// undone.
const RowTexts kEmpty{"", "", "", ""};

struct KeyStroke
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Lets addColumn and QFETCH carry a KeyStroke through the meta-type system. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(KeyStroke)

class LocatorUndoTest : public LocatorTest
{
    Q_OBJECT

private slots:
    // Runs before each test function and each of its data rows, so no history or marker carries
    // over. The counter belongs to the test object, which outlives the locator, hence the reset.
    void init()
    {
        QVERIFY(openLocator(Side::Axis));
        locator_->setBringEditorToFront([this] { ++broughtForward_; });
        broughtForward_ = 0;
    }
    void cleanup() { closeLocator(); }

    // The point (900, 700) lies outside the 640 x 480 view; DragTo can use it because it sends the
    // move straight to the view.
    void escapeCancelsTheDragUnderWay_data()
    {
        QTest::addColumn<bool>("measuredBefore");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("first drag") << false << QPoint(100, 50) << QPoint(200, 90);
        QTest::newRow("after a measurement") << true << QPoint(300, 200) << QPoint(350, 260);
        QTest::newRow("dragged out of the window") << true << QPoint(500, 400) << QPoint(900, 700);
        QTest::newRow("no movement yet") << true << QPoint(20, 30) << QPoint(20, 30);
    }
    void escapeCancelsTheDragUnderWay()
    {
        QFETCH(bool, measuredBefore);
        QFETCH(QPoint, press);
        QFETCH(QPoint, cursor);
        const QRect earlier(30, 40, 100, 30);
        // QRect counts its last pixel as inside, so bottomRight() is (129, 69) here; one more each
        // way releases at (130, 70) and measures 100 x 30.
        if (measuredBefore)
            Drag(locator_->view(), earlier.topLeft(), earlier.bottomRight() + QPoint(1, 1));
        // Taken before the press, so that the checks after Escape compare with the state the drag
        // started from.
        const RowTexts textsBefore = texts(0);
        const QPoint cornerBefore = locator_->dragCorner();
        const QRect markerBefore = locator_->marker(0)->geometry();
        auto *band = locator_->view()->findChild<QRubberBand *>("dragBand");
        auto *magnifier = locator_->view()->findChild<Magnifier *>("magnifier");
        auto *readout = locator_->view()->findChild<QLabel *>("dragReadout");
        QVERIFY(band && magnifier && readout);

        Press(locator_->view(), press);
        DragTo(locator_->view(), cursor);
        QVERIFY(magnifier->isVisible());
        QTest::keyClick(locator_.get(), Qt::Key_Escape);

        QVERIFY(!band->isVisible());
        QVERIFY(!magnifier->isVisible());
        QVERIFY(!readout->isVisible());
        QCOMPARE(locator_->dragCorner(), cornerBefore);
        QCOMPARE(broughtForward_, 0);
        // The release that ends the abandoned drag writes nothing either.
        DragTo(locator_->view(), cursor + QPoint(5, 5));
        // The left button still counts as held in this move, which must not revive the cancelled
        // drag.
        QVERIFY(!magnifier->isVisible());
        Release(locator_->view(), cursor + QPoint(5, 5));
        QCOMPARE(texts(0), textsBefore);
        QCOMPARE(locator_->dragCorner(), cornerBefore);
        QCOMPARE(locator_->marker(0)->isVisible(), measuredBefore);
        QCOMPARE(locator_->marker(0)->geometry(), markerBefore);
        // Only the earlier measurement may be in the history: an abandoned drag adds no step.
        QCOMPARE(history_->canUndo(), measuredBefore);

        // The next drag measures as usual.
        Drag(locator_->view(), {10, 20}, {50, 40});
        QCOMPARE(texts(0), SignTexts(QRect(10, 20, 40, 20)));
        QCOMPARE(locator_->marker(0)->geometry(), QRect(10, 20, 40, 20));
    }

    // With no drag to cancel, Escape calls the callback from init() once and leaves the texts, the
    // corner and the marker alone.
    void escapeWithoutADragBringsTheEditorForward()
    {
        Drag(locator_->view(), {30, 40}, {130, 70});

        QTest::keyClick(locator_.get(), Qt::Key_Escape);

        QCOMPARE(broughtForward_, 1);
        QCOMPARE(texts(0), SignTexts(QRect(30, 40, 100, 30)));
        QCOMPARE(locator_->dragCorner(), QPoint(30, 40));
        QVERIFY(locator_->marker(0)->isVisible());
    }

    void undoAndRedoKeysStepThroughTheMeasurements_data()
    {
        QTest::addColumn<KeyStroke>("redo");
        QTest::newRow("Ctrl+Shift+Z")
            << KeyStroke{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
        QTest::newRow("Ctrl+Y") << KeyStroke{Qt::Key_Y, Qt::ControlModifier};
    }
    void undoAndRedoKeysStepThroughTheMeasurements()
    {
        QFETCH(KeyStroke, redo);
        const QRect first(100, 50, 160, 30);
        const QRect nudged(103, 50, 160, 31);
        const QRect second(300, 200, 50, 60);
        drag(first);
        // Three strokes take the left edge from 100 to 103, and Shift+Down then adds one to the
        // height, 30 to 31. All four must undo as one step.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(locator_.get(), Qt::Key_Right);
        QTest::keyClick(locator_.get(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(texts(0), SignTexts(nudged));
        drag(second);
        // Leaves the measured row, so that the first undo has to make row 0 current again.
        model_->setCurrentRow(4);

        // Back through the second drag, the run of nudges and the first drag.
        undo();
        verifyRow(0, SignTexts(nudged), nudged);
        QCOMPARE(model_->currentRow(), 0);
        undo();
        verifyRow(0, SignTexts(first), first);
        undo();
        verifyRow(0, kEmpty, {});
        QVERIFY(!history_->canUndo());
        // One undo more than there are steps must change nothing and must leave the three redos in
        // place.
        undo();
        verifyRow(0, kEmpty, {});

        // And forward again.
        QTest::keyClick(locator_.get(), redo.key, redo.modifiers);
        verifyRow(0, SignTexts(first), first);
        QTest::keyClick(locator_.get(), redo.key, redo.modifiers);
        verifyRow(0, SignTexts(nudged), nudged);
        QTest::keyClick(locator_.get(), redo.key, redo.modifiers);
        verifyRow(0, SignTexts(second), second);
        QVERIFY(!history_->canRedo());
    }

    void nudgesOfEachRowAreAStepOfTheirOwn()
    {
        // The left edge of row 0 goes from 100 to 99 and later to 98, with row 1 nudged in between
        // from top 50 to 52. Those nudges of row 1 split the run on row 0, so the undos give 99,
        // then an empty row 1, then 100.
        drag({100, 50, 160, 30});
        QTest::keyClick(locator_.get(), Qt::Key_Left);
        QTest::keyClick(locator_.get(), Qt::Key_PageDown);
        // Row 1 starts from the rectangle placed last.
        QTest::keyClick(locator_.get(), Qt::Key_Down);
        QTest::keyClick(locator_.get(), Qt::Key_Down);
        QTest::keyClick(locator_.get(), Qt::Key_PageUp);
        QTest::keyClick(locator_.get(), Qt::Key_Left);

        undo();
        verifyRow(0, SignTexts({99, 50, 160, 30}), {99, 50, 160, 30});
        verifyRow(1, SignTexts({99, 52, 160, 30}), {99, 52, 160, 30});
        undo();
        verifyRow(1, kEmpty, {});
        QCOMPARE(model_->currentRow(), 1);
        undo();
        verifyRow(0, SignTexts({100, 50, 160, 30}), {100, 50, 160, 30});
    }

    void undoMovesAMarkerWhoseTextsWereTyped()
    {
        drag({100, 50, 160, 30});
        // Set on the model, past the locator: the marker must follow at once, and the undo key
        // must take this change back without touching the drag before it.
        model_->setRowText(0, menumaker::RowField::Left, " 200");
        QCOMPARE(locator_->marker(0)->geometry(), QRect(200, 50, 160, 30));

        undo();

        verifyRow(0, SignTexts({100, 50, 160, 30}), {100, 50, 160, 30});
    }

private:
    // Releases at left plus width and top plus height, so {100, 50, 160, 30} ends at (260, 80) and
    // measures its full size.
    void drag(const QRect &rect)
    {
        Drag(locator_->view(), rect.topLeft(),
             rect.topLeft() + QPoint(rect.width(), rect.height()));
    }
    void undo() { QTest::keyClick(locator_.get(), Qt::Key_Z, Qt::ControlModifier); }
    // The row's texts, and its marker: hidden when `marker` is null, else shown over it.
    void verifyRow(int row, const RowTexts &expected, const QRect &marker)
    {
        // A failed comparison returns from this helper only; the test counts as failed, but its
        // caller runs on.
        QCOMPARE(texts(row), expected);
        QLabel *label = locator_->marker(row);
        QCOMPARE(label->isVisible(), !marker.isNull());
        if (!marker.isNull()) {
            QCOMPARE(label->geometry(), marker);
            QCOMPARE(label->text(), QString::fromStdString(model_->row(row).caption()));
        }
    }

    int broughtForward_ = 0;
};

MENUMAKER_QTEST_MAIN(LocatorUndoTest)
#include "locator_undo_test.moc"
