// The program's icon shows without any installed theme icon and without an SVG reader: the
// PNGs built into the program give every size a desktop asks for.

#include "qt_test_main.h"
#include "ui/editor/application_icon.h"

#include <QApplication>
#include <QImageReader>
#include <QTest>
#include <QWidget>

using namespace menumaker::ui;

class ApplicationIconTest : public QObject
{
    Q_OBJECT

private slots:
    void everySizeIsBuiltIn_data();
    void everySizeIsBuiltIn();
    void windowsTakeItAfterTheFirstFrame();
};

void ApplicationIconTest::everySizeIsBuiltIn_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void ApplicationIconTest::everySizeIsBuiltIn()
{
    QFETCH(int, size);

    const QIcon icon = ApplicationIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // Drawn, not blank: the picture has both opaque and see-through pixels.
    bool opaque = false;
    bool clear = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            (qAlpha(image.pixel(x, y)) == 255 ? opaque : clear) = true;
    QVERIFY(opaque && clear);
    QImageReader reader(QString(":/icons/menumaker-%1.png").arg(size));
    QCOMPARE(reader.format(), QByteArray("png"));
}

// Start-up sets it once the editor has drawn: not before, and then for every window.
void ApplicationIconTest::windowsTakeItAfterTheFirstFrame()
{
    QWidget first;
    SetApplicationIconAfterFirstFrame(first);
    first.show();
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());

    QCOMPARE(QApplication::windowIcon().availableSizes(), ApplicationIcon().availableSizes());
    QCOMPARE(first.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QWidget second;
    QCOMPARE(second.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

MENUMAKER_QTEST_MAIN(ApplicationIconTest)
#include "application_icon_test.moc"
