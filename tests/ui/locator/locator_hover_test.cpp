// While the cursor is over the picture, the line under it shows the position in screen units.

#include "locator_test_support.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QLabel>
#include <QTest>
#include <memory>

using namespace locator_test;

// init() opens a window for each data row and looks the two labels up anew, as they belong to a
// window that cleanup() closes.
class LocatorHoverTest : public LocatorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openLocator(Side::Axis));
        locator_->setFileName("hangarg.bmp");
        position_ = locator_->findChild<QLabel *>("Position");
        QVERIFY(position_);
        fileName_ = locator_->findChild<QLabel *>("Label1");
        QVERIFY(fileName_);
    }
    void cleanup() { closeLocator(); }

    void showsThePositionUnderTheCursor_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("overAMarker");
        QTest::addColumn<QString>("shown");

        QTest::newRow("top-left corner") << QPoint(0, 0) << false << "x 0, y 0";
        QTest::newRow("inside") << QPoint(123, 45) << false << "x 123, y 45";
        QTest::newRow("bottom-right corner") << QPoint(639, 479) << false << "x 639, y 479";
        QTest::newRow("over a marker's box") << QPoint(150, 215) << true << "x 150, y 215";
        QTest::newRow("over a marker's edge") << QPoint(100, 200) << true << "x 100, y 200";
    }
    void showsThePositionUnderTheCursor()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, overAMarker);
        QFETCH(QString, shown);
        if (overAMarker) {
            // The marker covers 120 x 30 units from (100, 200), so the row at (150, 215) hovers
            // inside it and the one at (100, 200) on its corner.
            Drag(locator_->view(), {100, 200}, {220, 230});
            QVERIFY(locator_->marker(0)->isVisible());
        }
        // Another place first, one that no row uses, so the text checked below can only come from
        // the second move.
        hover(QPoint(300, 300));

        hover(at);

        QCOMPARE(position_->text(), shown);
        QVERIFY(position_->isVisible());
        QCOMPARE(fileName_->text(), QString("hangarg.bmp"));
        QVERIFY(position_->geometry().top() >
                locator_->view()->mapTo(locator_.get(), QPoint(0, 479)).y());
    }

    void followsADrag()
    {
        Press(locator_->view(), {50, 60});
        // Fractions are cut off, not rounded: 70.5 and 90.9 show as 70 and 90.
        DragTo(locator_->view(), {70.5, 90.9});
        QCOMPARE(position_->text(), QString("x 70, y 90"));
        // Outside the picture a drag shows the nearest position in it: 900 becomes 639 and -20
        // becomes 0.
        DragTo(locator_->view(), {900, -20});
        QCOMPARE(position_->text(), QString("x 639, y 0"));
        Release(locator_->view(), {200, 100});
    }

    void clearsWhenTheCursorLeavesThePicture_data()
    {
        QTest::addColumn<QString>("onto");
        QTest::newRow("the file name") << "Label1";
        QTest::newRow("the position itself") << "Position";
    }
    void clearsWhenTheCursorLeavesThePicture()
    {
        QFETCH(QString, onto);
        // The line has to show something first, or the empty text below would prove nothing.
        hover(QPoint(320, 470));
        QCOMPARE(position_->text(), QString("x 320, y 470"));

        auto *label = locator_->findChild<QLabel *>(onto);
        QTest::mouseMove(locator_->windowHandle(), label->geometry().center());

        QCOMPARE(position_->text(), QString());
        QCOMPARE(fileName_->text(), QString("hangarg.bmp"));
    }

private:
    void hover(QPoint at)
    {
        // The move goes to the window, not to the picture, so Qt itself finds the widget under the
        // cursor and sends the enter and leave events.
        QTest::mouseMove(locator_->windowHandle(), locator_->view()->mapTo(locator_.get(), at));
    }

    QLabel *position_ = nullptr;
    QLabel *fileName_ = nullptr;
};

MENUMAKER_QTEST_MAIN(LocatorHoverTest)
#include "locator_hover_test.moc"
