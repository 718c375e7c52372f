// The picture keeps its size and scale whatever the application font; the line under it
// grows with the font.

#include "locator_test_support.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QFont>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace locator_test;

namespace {

// `label` has room for all of its text.
bool ShowsWhole(const QLabel &label)
{
    // A label's size hint is the room its text needs in its present font, so a hint larger than
    // the label means text is cut off.
    const QSize needed = label.sizeHint();
    return label.width() >= needed.width() && label.height() >= needed.height();
}

// A widget's own geometry() counts from its parent, so the origin is mapped to the window to make
// the picture's place comparable with the labels'.
QRect InWindow(const QWidget &widget)
{
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

} // namespace

class LocatorFontTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { defaultFont_ = QApplication::font(); }
    // Runs after each data row, also one that failed, so no row's font carries over into the next.
    void cleanup() { QApplication::setFont(defaultFont_); }

    void pictureKeepsItsScaleAndTheFileNameShowsWhole_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("changedWhileOpen");
        for (const int points : {8, 9, 10, 11, 13, 16})
            QTest::addRow("%d pt", points) << points << false;
        QTest::newRow("16 pt, set while the window is open") << 16 << true;
    }
    void pictureKeepsItsScaleAndTheFileNameShowsWhole()
    {
        QFETCH(int, points);
        QFETCH(bool, changedWhileOpen);
        QFont font = defaultFont_;
        font.setPointSize(points);
        if (!changedWhileOpen)
            QApplication::setFont(font);
        QTemporaryDir dir;
        const QImage image = PatternImage(640, 480);
        QVERIFY(image.save(dir.filePath("screen.png")));
        // The model and the history are declared before the locator, which is built on them, so
        // they are destroyed after it.
        EditorModel model;
        model.SelectSide(Side::Axis);
        menumaker::EditHistory history(model);
        RectangleLocator locator(model, history);
        QVERIFY(locator.showImageFile(dir.filePath("screen.png")).ok());
        locator.setFileName("hangarg.bmp");
        locator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&locator));
        if (changedWhileOpen)
            QApplication::setFont(font);

        QWidget *view = locator.view();
        QCOMPARE(view->size(), QSize(640, 480));
        // grab() draws in device pixels, so the size matches only at a device pixel ratio of 1.
        // PNG keeps colours exactly, which lets single pixels be compared with the source image.
        const QImage shown = view->grab().toImage();
        QCOMPARE(shown.size(), QSize(640, 480));
        for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(320, 240), QPoint(639, 479)})
            QCOMPARE(QColor(shown.pixel(p)), QColor(image.pixel(p)));
        // The end point is not part of the box: 260 - 100 gives a width of 160 and 80 - 50 a
        // height of 30. A scaled picture would give other numbers.
        Drag(view, {100, 50}, {260, 80});
        QCOMPARE(TextsOf(model, 0), SignTexts(QRect(100, 50, 160, 30)));

        auto *fileName = locator.findChild<QLabel *>("Label1");
        QVERIFY(fileName);
        QCOMPARE(fileName->font().pointSize(), points);
        QVERIFY(fileName->isVisible());
        QVERIFY2(ShowsWhole(*fileName), qPrintable(QStringLiteral("%1 x %2 for %3 x %4")
                                                       .arg(fileName->width())
                                                       .arg(fileName->height())
                                                       .arg(fileName->sizeHint().width())
                                                       .arg(fileName->sizeHint().height())));
        // bottom() is the picture's last pixel row, so the label may start right below it but not
        // on it.
        QVERIFY(fileName->geometry().top() > InWindow(*view).bottom());
        QVERIFY(locator.rect().contains(fileName->geometry()));

        // The position is filled in before its room is checked, as an empty label would prove
        // little. (639, 479) is the last pixel and has three digits in both numbers.
        QTest::mouseMove(locator.windowHandle(), view->mapTo(&locator, QPoint(639, 479)));
        auto *position = locator.findChild<QLabel *>("Position");
        QVERIFY(position);
        QCOMPARE(position->text(), QString("x 639, y 479"));
        QVERIFY(ShowsWhole(*position));
        QVERIFY(locator.rect().contains(position->geometry()));
        QVERIFY(!position->geometry().intersects(fileName->geometry()));
        QVERIFY(!position->geometry().intersects(InWindow(*view)));
    }

private:
    QFont defaultFont_;
};

MENUMAKER_QTEST_MAIN(LocatorFontTest)
#include "locator_font_test.moc"
