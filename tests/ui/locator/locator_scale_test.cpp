#include "locator_test_support.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QTest>
#include <QWindow>

QT_BEGIN_NAMESPACE
// QTest's own way into the window system, here with positions between logical units.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

using namespace locator_test;

namespace {

// A press or release as the window system delivers it, at a position of the picture given in
// device pixels: at a scale of 2, half a unit apart.
void Deliver(QWidget *view, QEvent::Type type, QPoint devicePixel, Qt::MouseButtons held)
{
    const qreal scale = view->devicePixelRatioF();
    const QPointF inWindow = view->mapTo(view->window(), QPointF(devicePixel) / scale);
    QWindow *window = view->window()->windowHandle();
    static int timestamp = 0;
    timestamp += 1000;
    qt_handleMouseEvent(window, inWindow, window->mapToGlobal(inWindow), held, Qt::LeftButton, type,
                        Qt::NoModifier, timestamp);
    QCoreApplication::processEvents();
}

} // namespace

// The picture on a display scaled to 200 %: each image pixel is a block of 2 x 2 device pixels,
// and every device pixel of the block is that image pixel.
class LocatorScaleTest : public LocatorTest
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void init() { QVERIFY(openLocator(Side::Axis)); }
    void cleanup() { closeLocator(); }

    void everyDevicePixelOfAnImagePixelIsThatPixel_data()
    {
        QTest::addColumn<QPoint>("within");
        QTest::newRow("top-left device pixel") << QPoint(0, 0);
        QTest::newRow("one device pixel right") << QPoint(1, 0);
        QTest::newRow("one device pixel down") << QPoint(0, 1);
        QTest::newRow("bottom-right device pixel") << QPoint(1, 1);
    }
    void everyDevicePixelOfAnImagePixelIsThatPixel()
    {
        QFETCH(QPoint, within);
        QWidget *view = locator_->view();
        QCOMPARE(view->devicePixelRatioF(), 2.0);

        Deliver(view, QEvent::MouseButtonPress, QPoint(100, 50) * 2 + within, Qt::LeftButton);
        Deliver(view, QEvent::MouseButtonRelease, QPoint(260, 80) * 2 + within, Qt::NoButton);

        QCOMPARE(texts(0), RowTexts({" 100", " 50", " 160", " 30"}));
    }
};

MENUMAKER_QTEST_MAIN(LocatorScaleTest)
#include "locator_scale_test.moc"
