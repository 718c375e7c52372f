#include "qt_test_main.h"
#include "ui/locator/screen_rect.h"

#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;

class ScreenRectTest : public QObject
{
    Q_OBJECT

private slots:
    void signPositionText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 100 << " 100";
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("negative") << -5 << "-5";
        QTest::newRow("largest") << 2147483647 << " 2147483647";
        QTest::newRow("smallest") << (-2147483647 - 1) << "-2147483648";
    }
    void signPositionText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(SignPositionText(value)), text);
    }

    void floorPointRoundsDown_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("floored");
        QTest::newRow("fractions") << QPointF(100.7, 50.2) << QPoint(100, 50);
        QTest::newRow("whole") << QPointF(260, 80) << QPoint(260, 80);
        QTest::newRow("left of and above the origin") << QPointF(-0.5, -3.2) << QPoint(-1, -4);
    }
    void floorPointRoundsDown()
    {
        QFETCH(QPointF, position);
        QFETCH(QPoint, floored);
        QCOMPARE(FloorPoint(position), floored);
    }
};

MENUMAKER_QTEST_GUILESS_MAIN(ScreenRectTest)
#include "screen_rect_test.moc"
