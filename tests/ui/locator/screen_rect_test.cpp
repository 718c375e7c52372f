/*
 * Checks the text SignPositionText gives for an int: each row of the data slot is one run of the
 * test slot it is named after. A number of zero or more takes a leading space where a negative one
 * has its minus sign.
 */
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
        // 2147483648 does not fit an int, so the smallest int is reached by subtraction.
        QTest::newRow("smallest") << (-2147483647 - 1) << "-2147483648";
    }
    void signPositionText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(SignPositionText(value)), text);
    }
};

MENUMAKER_QTEST_GUILESS_MAIN(ScreenRectTest)
#include "screen_rect_test.moc"
