/*
 * Sends mouse presses, moves and releases to the locator's picture and checks the rectangle they
 * measure. On release a drag writes four texts into the model's current row and places that row's
 * marker, while the press point stays readable as the drag corner. The fixture supplies the model,
 * the locator and the text helpers; init opens it before a test or data row, and cleanup closes it
 * afterwards. Tests that choose no row rely on row 0 being current once the locator is open.
 */
#include "locator_test_support.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QLabel>
#include <QRubberBand>
#include <QTest>
#include <memory>

using menumaker::ui::PictureView;
using namespace locator_test;

class LocatorMeasureTest : public LocatorTest
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test skips the test body, so the tests can use locator_ and model_
    // without checking them again.
    void init() { QVERIFY(openLocator(Side::Axis)); }
    void cleanup() { closeLocator(); }

    void dragMeasuresCurrentRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("rect");

        // The far corner is exclusive: width and height are plain differences, 260 - 100 = 160 and
        // 80 - 50 = 30, whichever way the drag ran.
        QTest::newRow("down and right")
            << 0 << QPoint(100, 50) << QPoint(260, 80) << QRect(100, 50, 160, 30);
        QTest::newRow("up and left")
            << 3 << QPoint(260, 80) << QPoint(100, 50) << QRect(100, 50, 160, 30);
        QTest::newRow("up and right")
            << 5 << QPoint(10, 400) << QPoint(300, 20) << QRect(10, 20, 290, 380);
        QTest::newRow("down and left")
            << 7 << QPoint(600, 5) << QPoint(0, 479) << QRect(0, 5, 600, 474);
        QTest::newRow("other side row")
            << 8 << QPoint(500, 400) << QPoint(560, 420) << QRect(500, 400, 60, 20);
        QTest::newRow("exit row") << 10 << QPoint(300, 440) << QPoint(340, 470)
                                  << QRect(300, 440, 40, 30);
        // The release point is held to the 640 by 480 picture, so the width is 640 - 600 = 40 and
        // the height 480 - 450 = 30.
        QTest::newRow("released right of and below the window")
            << 2 << QPoint(600, 450) << QPoint(900, 700) << QRect(600, 450, 40, 30);
        QTest::newRow("released left of and above the window")
            << 2 << QPoint(30, 40) << QPoint(-200, -100) << QRect(0, 0, 30, 40);
    }
    void dragMeasuresCurrentRow()
    {
        QFETCH(int, row);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, rect);
        model_->setCurrentRow(row);

        Drag(locator_->view(), press, release);

        QCOMPARE(texts(row), SignTexts(rect));
        QLabel *marker = locator_->marker(row);
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->geometry(), rect);
        QCOMPARE(marker->text(), QString::fromStdString(model_->row(row).caption()));
        QCOMPARE(marker->alignment(), Qt::AlignCenter);
        // The drag corner is the press point and not the rectangle's top left: for "up and left"
        // it is 260, 80 while the rectangle starts at 100, 50.
        QCOMPARE(locator_->dragCorner(), press);
        for (int other = 0; other < EditorModel::kRowCount; ++other) {
            if (other != row) {
                QCOMPARE(texts(other), RowTexts({"", "", "", ""}));
                QVERIFY(!locator_->marker(other)->isVisible());
            }
        }
    }

    void fractionalPositionsRoundDown()
    {
        PictureView *view = locator_->view();
        SendMouse(view, QEvent::MouseButtonPress, {100.7, 50.2}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(view, QEvent::MouseButtonRelease, {260.9, 80.0}, Qt::LeftButton, Qt::NoButton);

        // Rounding to the nearest would give a left of 101; rounding down gives 100, and a width
        // of 260 - 100 = 160.
        QCOMPARE(texts(0), RowTexts({" 100", " 50", " 160", " 30"}));
        QCOMPARE(locator_->dragCorner(), QPoint(100, 50));
        QCOMPARE(locator_->marker(0)->geometry(), QRect(100, 50, 160, 30));
    }

    void middleButtonMeasuresLikeTheLeft()
    {
        model_->setCurrentRow(4);
        Drag(locator_->view(), {20, 30}, {120, 60}, Qt::MiddleButton);
        QCOMPARE(texts(4), RowTexts({" 20", " 30", " 100", " 30"}));
    }

    void releaseWithoutPressStartsAtTheOrigin()
    {
        // With no press before it, the corner is still 0, 0, so the rectangle runs from there to
        // the release point.
        SendMouse(locator_->view(), QEvent::MouseButtonRelease, {30, 40}, Qt::LeftButton,
                  Qt::NoButton);
        QCOMPARE(texts(0), RowTexts({" 0", " 0", " 30", " 40"}));
    }

    void measuringAgainMovesOnlyThatRowsMarker()
    {
        Drag(locator_->view(), {10, 10}, {60, 30});
        model_->setCurrentRow(1);
        Drag(locator_->view(), {100, 100}, {180, 130});
        model_->setCurrentRow(0);
        // Row 0 is measured a second time after row 1, so moving the wrong marker would show in
        // row 1's geometry below.
        Drag(locator_->view(), {300, 200}, {350, 260});

        QCOMPARE(locator_->marker(0)->geometry(), QRect(300, 200, 50, 60));
        QCOMPARE(locator_->marker(1)->geometry(), QRect(100, 100, 80, 30));
        QVERIFY(locator_->marker(1)->isVisible());
        QCOMPARE(texts(1), RowTexts({" 100", " 100", " 80", " 30"}));
    }

    void releaseOverAMarkerStillMeasures()
    {
        model_->setCurrentRow(1);
        Drag(locator_->view(), {100, 100}, {200, 150});
        model_->setCurrentRow(2);

        // This drag ends inside row 1's marker, which spans 100 to 200 across and 100 to 150 down.
        // The press decides what a drag is, so ending on a marker neither hides it nor loses the
        // measurement.
        Drag(locator_->view(), {50, 50}, {150, 120});

        QCOMPARE(texts(2), RowTexts({" 50", " 50", " 100", " 70"}));
        QVERIFY(locator_->marker(1)->isVisible());
    }

    void clickOnMarkerHidesIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void clickOnMarkerHidesIt()
    {
        QFETCH(Qt::MouseButton, button);
        Drag(locator_->view(), {100, 100}, {200, 150});
        // Another row is made current so that a click mistaken for a measurement would leave texts
        // in an empty row.
        model_->setCurrentRow(1);

        Click(locator_->view(), {150, 120}, button);

        QVERIFY(!locator_->marker(0)->isVisible());
        QCOMPARE(locator_->dragCorner(), QPoint(100, 100));
        QCOMPARE(texts(1), RowTexts({"", "", "", ""}));
        QCOMPARE(texts(0), RowTexts({" 100", " 100", " 100", " 50"}));

        // Hiding does not outlast a new measurement of the same row.
        model_->setCurrentRow(0);
        Drag(locator_->view(), {10, 20}, {30, 40});
        QVERIFY(locator_->marker(0)->isVisible());
        QCOMPARE(locator_->marker(0)->geometry(), QRect(10, 20, 20, 20));
    }

    void rightPressBringsEditorForwardAndKeepsCorner_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("on the picture") << QPoint(400, 300);
        QTest::newRow("on a marker") << QPoint(150, 120);
    }
    void rightPressBringsEditorForwardAndKeepsCorner()
    {
        QFETCH(QPoint, where);
        int broughtForward = 0;
        locator_->setBringEditorToFront([&broughtForward] { ++broughtForward; });
        Drag(locator_->view(), {100, 100}, {200, 150});

        Press(locator_->view(), where, Qt::RightButton);
        // Counted before the release: the press alone brings the editor forward, and does so once.
        QCOMPARE(broughtForward, 1);
        QCOMPARE(locator_->dragCorner(), QPoint(100, 100));

        Release(locator_->view(), where, Qt::RightButton);
        QCOMPARE(texts(0), RowTexts({" 100", " 100", " 100", " 50"}));
        QVERIFY(locator_->marker(0)->isVisible());
        QCOMPARE(locator_->marker(0)->geometry(), QRect(100, 100, 100, 50));
        QVERIFY(locator_->isVisible());
    }

    void rightPressWithoutEditorDoesNothing()
    {
        Click(locator_->view(), {10, 10}, Qt::RightButton);
        QCOMPARE(locator_->dragCorner(), QPoint(0, 0));
        QCOMPARE(texts(0), RowTexts({"", "", "", ""}));
    }

    void dragShowsBandAndReadoutUntilRelease()
    {
        PictureView *view = locator_->view();
        // The children are looked up by object name, so renaming them in the view makes these
        // pointers null.
        auto *band = view->findChild<QRubberBand *>("dragBand");
        auto *readout = view->findChild<QLabel *>("dragReadout");
        QVERIFY(band && readout);
        QCOMPARE(view->cursor().shape(), Qt::CrossCursor);

        Press(view, {200, 100});
        DragTo(view, {140, 130});

        QVERIFY(band->isVisible());
        QCOMPARE(band->geometry(), QRect(140, 100, 60, 30));
        QVERIFY(readout->isVisible());
        QCOMPARE(readout->text(), QString("L 140  T 100  W 60  H 30"));
        QVERIFY(!readout->geometry().contains(QPoint(140, 130)));
        // While the button is held the numbers stand in the readout alone; the row is written on
        // release.
        QCOMPARE(texts(0), RowTexts({"", "", "", ""}));

        // The pointer is now right of the picture, so the band stops at its edge: 640 - 200 = 440
        // wide.
        DragTo(view, {700, 300});
        QCOMPARE(band->geometry(), QRect(200, 100, 440, 200));
        QVERIFY(view->rect().contains(readout->geometry()));

        Release(view, {700, 300});
        QVERIFY(!band->isVisible());
        QVERIFY(!readout->isVisible());
        QCOMPARE(locator_->marker(0)->geometry(), QRect(200, 100, 440, 200));
    }
};

MENUMAKER_QTEST_MAIN(LocatorMeasureTest)
#include "locator_measure_test.moc"
