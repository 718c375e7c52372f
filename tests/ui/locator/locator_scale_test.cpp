// The picture on displays scaled as Windows scales them, 100 % to 200 %: each image pixel is one
// whole block of device pixels, and every device pixel of a block is that image pixel to the
// pointer.

#include "locator_test_support.h"
#include "model/screen.h"
#include "offscreen_screens.h"
#include "qt_test_main.h"
#include "ui/locator/magnifier.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

// Qt exports this function without a public header, so it is declared by hand and must keep Qt's
// exact signature. The namespace macros make the declaration match a Qt that was built inside a
// namespace.
QT_BEGIN_NAMESPACE
// QTest's own way into the window system, here with positions between logical units.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

using namespace locator_test;
using menumaker::kScreenHeight;
using menumaker::kScreenWidth;
using menumaker::ui::Magnifier;

namespace {

// Screens side by side, each of its own scale as its dots per inch give it, as Windows reports
// 125 % as 120 dots per inch. The small one at 150 % has no room for the picture at zoom 2.
constexpr char kScreens[] = R"({"screens": [
    {"name": "100 %", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
    {"name": "125 %", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 120},
    {"name": "150 %", "x": 3840, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 144},
    {"name": "150 % small", "x": 6400, "y": 0, "width": 1600, "height": 900, "logicalDpi": 144},
    {"name": "200 %", "x": 8000, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 192}]})";

// Gives null for a name that no screen has. showOn checks for that; the tests that call this
// directly do so with names from kScreens.
QScreen *ScreenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// A press, move or release as the window system delivers it, at a device pixel of the window.
void DeliverInWindow(QWidget *window, QEvent::Type type, QPoint devicePixel, Qt::MouseButtons held)
{
    // Events carry logical units, so the device pixel is divided by the scale: at 125 %, device
    // pixel 101 is at 80.8. Rounding here would lose the positions these tests are about.
    const QPointF inWindow = QPointF(devicePixel) / window->devicePixelRatioF();
    QWindow *handle = window->windowHandle();
    // Shared by all calls and moved on by a full second each time, which is beyond Qt's usual
    // double-click interval. Two presses in a row therefore stay two single presses.
    static int timestamp = 0;
    timestamp += 1000;
    // The state in held is the one after the event: the left button for a press or a move, no
    // button for a release.
    qt_handleMouseEvent(handle, inWindow, handle->mapToGlobal(inWindow), held, Qt::LeftButton, type,
                        Qt::NoModifier, timestamp);
    // Lets whatever the event has queued run before the caller looks at the result.
    QCoreApplication::processEvents();
}

// The same at a device pixel of the picture widget: at a scale of 2, half a unit apart.
void Deliver(QWidget *view, QEvent::Type type, QPoint devicePixel, Qt::MouseButtons held)
{
    // The widget's corner is mapped in logical units, turned into device pixels and rounded before
    // the offset is added. Unlike devicePixel(), this takes the widget's own corner as the start
    // and needs no search for the first pixel.
    const QPointF viewInWindow = view->mapTo(view->window(), QPointF(0, 0));
    DeliverInWindow(view->window(), type,
                    (viewInWindow * view->devicePixelRatioF()).toPoint() + devicePixel, held);
}

// Which device pixel of its block the pointer is on, each way.
enum class InBlock
{
    // At zoom 1 a block is a single device pixel, and First and Last are the same one.
    First,
    Last
};

const char *Named(InBlock within)
{
    return within == InBlock::First ? "first" : "last";
}

} // namespace

// Lets InBlock be a column of test data. The macro has to be at global scope, where the enum of
// the unnamed namespace is still visible.
Q_DECLARE_METATYPE(InBlock)

class LocatorScaleTest : public LocatorTest
{
    Q_OBJECT

public:
    // Qt Test's initMain hook runs before the application object is created, and the screens have
    // to be described by then because the platform plugin sets them up as it starts.
    static void initMain() { UseOffscreenScreens(kScreens); }

private slots:
    void init() { QVERIFY(openLocator(Side::Axis)); }
    void cleanup() { closeLocator(); }

    void everyImagePixelIsOneWholeBlock_data() { scales(); }
    void everyImagePixelIsOneWholeBlock()
    {
        QFETCH(QString, screen);
        QVERIFY(showOn(screen));

        // The grabbed image is in device pixels, the unit that devicePixel() and origin_ use, so
        // blocks can be looked up in it without conversion.
        const QImage shown = locator_->grab().toImage();
        // Compares the whole picture, because uneven scaling can double or drop single rows and
        // columns that a few samples would miss.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                QVERIFY2(blockIs(shown, {x, y}, picture_.pixel(x, y)),
                         qPrintable(blockText(shown, {x, y})));
        // Nothing of the picture past its last block.
        const QPoint end = devicePixel({kScreenWidth, kScreenHeight}, InBlock::First);
        // A picture drawn a little too wide or too high would repeat its last column or row here,
        // so the device pixels just past the end must differ from those colours.
        QCOMPARE_NE(shown.pixel(end.x(), origin_.y()), picture_.pixel(kScreenWidth - 1, 0));
        QCOMPARE_NE(shown.pixel(origin_.x(), end.y()), picture_.pixel(0, kScreenHeight - 1));
    }

    void theWindowFitsTheScreen_data() { scales(); }
    void theWindowFitsTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(qreal, scale);
        QVERIFY(showOn(screen));

        // The view's size is in logical units; times the scale it is in device pixels, and it must
        // hold zoom_ of them for each image pixel. zoom_ is what showOn took from kScales.
        const QSizeF picture = QSizeF(locator_->view()->size()) * scale;
        QVERIFY2(picture.width() >= kScreenWidth * zoom_ &&
                     picture.height() >= kScreenHeight * zoom_,
                 qPrintable(Describe(locator_->view()->geometry())));
        // Both sides are in logical units here: the screen's available area is given in the same
        // units as the window's size.
        const QRect room = ScreenNamed(screen)->availableGeometry();
        QVERIFY2(locator_->width() <= room.width() && locator_->height() <= room.height(),
                 qPrintable(Describe(locator_->geometry()) + " on " + Describe(room)));
    }

    // A window near a screen's far corner, moved to a screen of a larger zoom, grows past that
    // corner unless it is pulled back.
    void theWindowStaysOnItsScreenWhenThePictureGrows()
    {
        // The start is at zoom 1 and the target at zoom 2, so the picture needs more room after
        // the move than before it.
        QVERIFY(showOn("125 %"));
        QScreen *larger = ScreenNamed("150 %");
        const QRect room = larger->availableGeometry();
        // The frame still has its old size at this moment. That puts the window 8 units from the
        // corner, where it fits until the picture grows.
        locator_->move(room.bottomRight() - QPoint(locator_->frameGeometry().width() + 8,
                                                   locator_->frameGeometry().height() + 8));
        // The new scale reaches the window through the event loop, so it is waited for rather than
        // read at once.
        QVERIFY(QTest::qWaitFor([&] { return locator_->devicePixelRatioF() == 1.5; }));
        // Shows that the picture did grow to two device pixels for each image pixel. Without that
        // growth the check below would prove nothing.
        QVERIFY(locator_->view()->width() * 1.5 >= kScreenWidth * 2);

        QVERIFY2(room.contains(locator_->frameGeometry()),
                 qPrintable(Describe(locator_->frameGeometry()) + " on " + Describe(room)));
        // Pulling the window back must not push it over to a neighbouring screen.
        QCOMPARE(locator_->screen(), larger);
    }

    void dragsMeasureThePixelsDrawnUnderThePointer_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<InBlock>("press");
        QTest::addColumn<InBlock>("release");
        // Gives 5 screens times 2 press and 2 release positions, 20 rows. The screen name goes in
        // as an argument and not as part of the format, because it contains a percent sign.
        for (const auto &[screen, scale, zoom] : kScales)
            for (const InBlock press : {InBlock::First, InBlock::Last})
                for (const InBlock release : {InBlock::First, InBlock::Last})
                    QTest::addRow("%s, press on the %s, release on the %s", screen, Named(press),
                                  Named(release))
                        << QString(screen) << press << release;
    }
    void dragsMeasureThePixelsDrawnUnderThePointer()
    {
        QFETCH(QString, screen);
        QFETCH(InBlock, press);
        QFETCH(InBlock, release);
        QVERIFY(showOn(screen));

        // The press is in the block of pixel 101, 53 and the release in that of 263, 83, which
        // makes 263 - 101 = 162 and 83 - 53 = 30 wherever in those blocks the pointer is.
        DeliverInWindow(locator_.get(), QEvent::MouseButtonPress, devicePixel({101, 53}, press),
                        Qt::LeftButton);
        DeliverInWindow(locator_.get(), QEvent::MouseButtonRelease, devicePixel({263, 83}, release),
                        Qt::NoButton);

        QCOMPARE(texts(0), RowTexts({" 101", " 53", " 162", " 30"}));
    }

    void clicksMeasureTheCaptionDrawnUnderThePointer_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<InBlock>("within");
        QTest::addColumn<bool>("onCaption");
        // The caption covers 120 to 279 across and 64 to 93 down, since 120 + 160 - 1 = 279 and 64
        // + 30 - 1 = 93. Columns 119 and row 94 are therefore the nearest misses, one pixel
        // outside.
        for (const auto &[screen, scale, zoom] : kScales)
            for (const InBlock within : {InBlock::First, InBlock::Last}) {
                QTest::addRow("%s, its first pixel, on the %s", screen, Named(within))
                    << QString(screen) << QPoint(120, 64) << within << true;
                QTest::addRow("%s, its last pixel, on the %s", screen, Named(within))
                    << QString(screen) << QPoint(279, 93) << within << true;
                QTest::addRow("%s, left of it, on the %s", screen, Named(within))
                    << QString(screen) << QPoint(119, 70) << within << false;
                QTest::addRow("%s, below it, on the %s", screen, Named(within))
                    << QString(screen) << QPoint(200, 94) << within << false;
            }
    }
    void clicksMeasureTheCaptionDrawnUnderThePointer()
    {
        QFETCH(QString, screen);
        QFETCH(QPoint, pixel);
        QFETCH(InBlock, within);
        QFETCH(bool, onCaption);
        const QRect caption(120, 64, 160, 30);
        // The regions are set before the picture is shown, so that they are in place when the
        // locator looks at it.
        finding_->setRegions({caption});
        QVERIFY(showOn(screen));
        // The look at the picture can go on after showOn has returned, and a click made before it
        // ends could miss a caption not yet known.
        QTRY_VERIFY(!locator_->isLookingAtPicture());

        const QPoint device = devicePixel(pixel, within);
        DeliverInWindow(locator_.get(), QEvent::MouseButtonPress, device, Qt::LeftButton);
        DeliverInWindow(locator_.get(), QEvent::MouseButtonRelease, device, Qt::NoButton);

        // A click beside the caption is a click on plain background and leaves the row empty.
        QCOMPARE(texts(0), onCaption ? SignTexts(caption) : RowTexts({"", "", "", ""}));
    }

    void aMarkerIsDrawnOnItsRectanglesEdgePixels_data() { scales(); }
    void aMarkerIsDrawnOnItsRectanglesEdgePixels()
    {
        QFETCH(QString, screen);
        QVERIFY(showOn(screen));
        // Odd numbers are chosen because they seldom fall on whole logical units: at 125 %, pixel
        // 101 starts 80.8 units from the picture's edge.
        const QRect measured(101, 153, 162, 30);
        setTexts(0, SignTexts(measured));

        checkMarkerOn(locator_->grab().toImage(), measured);
    }

    void theDragBandCoversWholePixels_data() { scales(); }
    void theDragBandCoversWholePixels()
    {
        QFETCH(QString, screen);
        QVERIFY(showOn(screen));
        const QRect dragged(101, 153, 162, 30);

        // The press is on the last device pixel of its block and the move ends on the first of its
        // own, the shortest such drag. The band must still start at the beginning of the first
        // block.
        DeliverInWindow(locator_.get(), QEvent::MouseButtonPress,
                        devicePixel(dragged.topLeft(), InBlock::Last), Qt::LeftButton);
        DeliverInWindow(locator_.get(), QEvent::MouseMove,
                        devicePixel(dragged.bottomRight() + QPoint(1, 1), InBlock::First),
                        Qt::LeftButton);

        const QImage shown = locator_->grab().toImage();
        // The band's border is one image pixel wide in the palette's highlight colour; the pixels
        // within it are tinted.
        const QRgb line = locator_->view()->palette().color(QPalette::Highlight).rgb();
        const QRect inside = dragged.adjusted(1, 1, -1, -1);
        // Goes one pixel beyond the band on each side, where the picture must show unchanged.
        for (int y = dragged.top() - 1; y <= dragged.bottom() + 1; ++y)
            for (int x = dragged.left() - 1; x <= dragged.right() + 1; ++x) {
                const QPoint pixel(x, y);
                if (inside.contains(pixel)) {
                    // Tinted, each pixel as a whole.
                    const QRgb tint = shown.pixel(devicePixel(pixel, InBlock::First));
                    // The exact tint does not matter: it has to differ from the picture and be the
                    // same across the whole block. Half a block tinted would mean that the band
                    // ends between image pixels.
                    QVERIFY2(tint != picture_.pixel(pixel) && blockIs(shown, pixel, tint),
                             qPrintable(blockText(shown, pixel)));
                } else {
                    // Outside the inner area there are two cases: the band's own edge pixels have
                    // the line colour, and the ring around them keeps the picture's.
                    const QRgb colour = dragged.contains(pixel) ? line : picture_.pixel(pixel);
                    QVERIFY2(blockIs(shown, pixel, colour), qPrintable(blockText(shown, pixel)));
                }
            }
    }

    void theMagnifierEnlargesEachPixelAlike_data() { scales(); }
    void theMagnifierEnlargesEachPixelAlike()
    {
        QFETCH(QString, screen);
        QVERIFY(showOn(screen));
        const QPoint cursor(200, 150);

        DeliverInWindow(locator_.get(), QEvent::MouseButtonPress,
                        devicePixel({100, 100}, InBlock::First), Qt::LeftButton);
        DeliverInWindow(locator_.get(), QEvent::MouseMove, devicePixel(cursor, InBlock::Last),
                        Qt::LeftButton);

        auto *magnifier = locator_->view()->findChild<Magnifier *>("magnifier");
        QVERIFY(magnifier && magnifier->isVisible());
        const QImage shown = magnifier->grab().toImage();
        // The number of cells to each side of the middle one, under the cursor.
        const int reach = Magnifier::kPixelsAcross / 2;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                // The zoom is passed on so that the cells are in device pixels, as the grabbed
                // image is: at zoom 2 a cell is twice as wide as at zoom 1.
                const QRect cell = Magnifier::cellRect(dx, dy, zoom_);
                QCOMPARE(cell.width(), Magnifier::kZoom * zoom_);
                // The cursor is well inside the picture, so each cell has an image pixel to show
                // and no background is expected.
                const QRgb colour = picture_.pixel(cursor + QPoint(dx, dy));
                // The outlined cell keeps its inside.
                const QRect inside = dx == 0 && dy == 0 ? cell.adjusted(2, 2, -2, -2) : cell;
                // Each device pixel of the cell is compared, not just its centre, because a cell
                // blurred or shifted by the scale goes wrong at its edges first.
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    for (int x = inside.left(); x <= inside.right(); ++x)
                        QVERIFY2(shown.pixel(x, y) == colour,
                                 qPrintable(QStringLiteral("cell %1, %2 at %3, %4")
                                                .arg(dx)
                                                .arg(dy)
                                                .arg(x - cell.left())
                                                .arg(y - cell.top())));
            }
    }

    void tagLettersKeepTheirSizeInPicturePixels_data() { scales(); }
    void tagLettersKeepTheirSizeInPicturePixels()
    {
        QFETCH(QString, screen);
        // The texts are set before the first showOn, so the same tag goes along from the 100 %
        // screen to the one under test.
        setTexts(0, SignTexts(QRect(101, 153, 162, 30)));
        QVERIFY(showOn("100 %"));
        const qreal asIs = letterHeight();
        // letterHeight gives 0 when the tag is missing or has no light rows, and two such zeros
        // would pass the comparison below.
        QVERIFY(asIs > 0);

        QVERIFY(showOn(screen));

        // Heights are counted in whole device rows and divided by the zoom, so at zoom 2 they come
        // in steps of half a picture pixel. The tolerance of 1.5 leaves room for that and for
        // differences in how the font is drawn.
        const qreal scaled = letterHeight();
        QVERIFY2(
            std::abs(scaled - asIs) <= 1.5,
            qPrintable(QStringLiteral("%1 picture pixels, %2 at 100 %").arg(scaled).arg(asIs)));
    }

    void theMarkersFollowTheWindowToAnotherScale()
    {
        QVERIFY(showOn("200 %"));
        const QRect measured(101, 153, 162, 30);
        setTexts(0, SignTexts(measured));
        // The texts are not written again after the move, so the marker itself has to adapt from
        // zoom 2 to zoom 1. This second call also renews zoom_ and origin_, which checkMarkerOn
        // depends on.
        QVERIFY(showOn("125 %"));

        checkMarkerOn(locator_->grab().toImage(), measured);
    }

    void everyDevicePixelOfAnImagePixelIsThatPixel_data()
    {
        // The four device pixels of one block at zoom 2, as offsets from its first.
        QTest::addColumn<QPoint>("within");
        QTest::newRow("top-left device pixel") << QPoint(0, 0);
        QTest::newRow("one device pixel right") << QPoint(1, 0);
        QTest::newRow("one device pixel down") << QPoint(0, 1);
        QTest::newRow("bottom-right device pixel") << QPoint(1, 1);
    }
    void everyDevicePixelOfAnImagePixelIsThatPixel()
    {
        QFETCH(QPoint, within);
        QVERIFY(showOn("200 %"));
        QWidget *view = locator_->view();
        // The data and the factors of 2 below hold at this scale alone.
        QCOMPARE(view->devicePixelRatioF(), 2.0);

        // With the offset 1, 1 the press is at device pixel 201, 101, which is 100.5, 50.5 in
        // logical units and still image pixel 100, 50.
        Deliver(view, QEvent::MouseButtonPress, QPoint(100, 50) * 2 + within, Qt::LeftButton);
        Deliver(view, QEvent::MouseButtonRelease, QPoint(260, 80) * 2 + within, Qt::NoButton);

        QCOMPARE(texts(0), RowTexts({" 100", " 50", " 160", " 30"}));
    }

private:
    struct Scale
    {
        // Has to match a name in kScreens, since showOn uses it to find the screen.
        const char *screen;
        // The screen's dots per inch divided by 96: 120 gives 1.25 and 144 gives 1.5.
        qreal scale;
        // Device pixels along each side of an image pixel's block. It is a whole number and may
        // differ from the scale: 1.5 goes with 2 where there is room and with 1 on the small
        // screen.
        int zoom;
    };
    // Keep this in step with kScreens: a screen added there is not tested until it has an entry
    // here.
    static constexpr Scale kScales[] = {{"100 %", 1.0, 1},
                                        {"125 %", 1.25, 1},
                                        {"150 %", 1.5, 2},
                                        {"150 % small", 1.5, 1},
                                        {"200 %", 2.0, 2}};

    // Shared by the data functions of tests that run once on each screen. Their columns are
    // fetched by name, so a test may take just those it needs.
    static void scales()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("zoom");
        for (const auto &[screen, scale, zoom] : kScales)
            QTest::newRow(screen) << QString(screen) << scale << zoom;
    }

    // Moves the locator onto `screen` and shows the patterned picture in it, from a file, and
    // finds where its first pixel begins; false when the window does not take the screen's
    // scale or shows no picture.
    bool showOn(const QString &screen)
    {
        QScreen *target = ScreenNamed(screen);
        // Looks up the scale and zoom expected for the screen, so what the window really does is
        // compared with this table and not with itself.
        const auto scale = std::find_if(std::begin(kScales), std::end(kScales),
                                        [&](const Scale &s) { return screen == s.screen; });
        if (!target || scale == std::end(kScales))
            return false;
        zoom_ = scale->zoom;
        locator_->move(target->availableGeometry().topLeft() + QPoint(8, 8));
        // The comparison can be exact, because 1, 1.25, 1.5 and 2 have exact binary values.
        if (!QTest::qWaitFor([&] { return locator_->devicePixelRatioF() == scale->scale; }))
            return false;
        const QString path = dir_.filePath("pattern.bmp");
        if (!picture_.save(path) || !ShowImageFile(*locator_, path).isEmpty())
            return false;
        // The one device pixel of the first pixel's colour, which no other pixel of the
        // picture has, where the picture is drawn as it should be.
        const QImage shown = locator_->grab().toImage();
        // Searches row by row and takes the first match, so nothing in the window above the
        // picture may have that colour.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == picture_.pixel(0, 0)) {
                    // In device pixels of the grabbed window; devicePixel() adds its offsets to
                    // this point.
                    origin_ = {x, y};
                    return true;
                }
        // Callers wrap showOn in QVERIFY, so a picture that is not found ends the test here
        // instead of leaving it to measure from an old origin.
        return false;
    }

    // The first or last device pixel of image pixel `pixel`'s block, in the window.
    QPoint devicePixel(QPoint pixel, InBlock within) const
    {
        // At zoom 2 the last device pixel is 1 further on: image pixel 101, 53 then gives origin_
        // + 203, 107.
        const int inside = within == InBlock::Last ? zoom_ - 1 : 0;
        return origin_ + pixel * zoom_ + QPoint(inside, inside);
    }

    // Whether every device pixel of image pixel `pixel`'s block in `shown` is of `colour`, or
    // with no colour, black or white, the colours of a marker's line.
    bool blockIs(const QImage &shown, QPoint pixel, std::optional<QRgb> colour) const
    {
        for (int dy = 0; dy < zoom_; ++dy)
            for (int dx = 0; dx < zoom_; ++dx) {
                const QRgb at = shown.pixel(devicePixel(pixel, InBlock::First) + QPoint(dx, dy));
                // Without a colour each device pixel may be either black or white, so a dashed or
                // mixed line passes. The picture contains neither colour and cannot be taken for
                // the line.
                if (colour ? at != *colour : at != qRgb(0, 0, 0) && at != qRgb(255, 255, 255))
                    return false;
            }
        return true;
    }

    // Image pixel `pixel` and the colours its block shows in `shown`, for a failure message.
    QString blockText(const QImage &shown, QPoint pixel) const
    {
        // Lists the block's colours row by row, which shows whether a whole block is wrong or just
        // part of it.
        QStringList colours;
        for (int dy = 0; dy < zoom_; ++dy)
            for (int dx = 0; dx < zoom_; ++dx)
                colours << QColor(shown.pixel(devicePixel(pixel, InBlock::First) + QPoint(dx, dy)))
                               .name();
        return QStringLiteral("image pixel %1, %2 (%3) shows %4")
            .arg(pixel.x())
            .arg(pixel.y())
            .arg(QColor(picture_.pixel(pixel)).name(), colours.join(' '));
    }

    // The marker of `measured` in `shown`: a line on its edge pixels, each whole, and the
    // picture on the pixels either side of it.
    void checkMarkerOn(const QImage &shown, const QRect &measured) const
    {
        // One pixel more on each side shows a line that spills outwards, and the rectangle shrunk
        // by one shows a line that is too thick.
        const QRect around = measured.adjusted(-1, -1, 1, 1);
        const QRect inside = measured.adjusted(1, 1, -1, -1);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const QPoint pixel(x, y);
                // For 101, 153, 162, 30 the edge is columns 101 and 262 and rows 153 and 182, the
                // outermost pixels that belong to the rectangle.
                const bool edge = measured.contains(pixel) && !inside.contains(pixel);
                // A failure here returns from this helper alone, not from the calling test. It is
                // still recorded as the test's failure, and the callers do nothing after this
                // call.
                QVERIFY2(blockIs(shown, pixel,
                                 edge ? std::nullopt : std::optional(picture_.pixel(pixel))),
                         qPrintable(blockText(shown, pixel) + (edge ? ", not the line" : "")));
            }
    }

    // How high the letters on row 0's tag are, in picture pixels: the light rows inside its
    // border.
    qreal letterHeight() const
    {
        // The number in the object name is the row's.
        const QWidget *tag = locator_->view()->findChild<QWidget *>(QStringLiteral("markerTag_0"));
        if (!tag || !tag->isVisible())
            return 0;
        const qreal scale = locator_->devicePixelRatioF();
        const QRectF inWindow(tag->mapTo(locator_.get(), QPointF(0, 0)), QSizeF(tag->size()));
        // The border is thicker at larger scales, so the inset grows along: 2 device pixels at 100
        // %, 3 at 125 % and at 200 %.
        const int border = int(std::ceil(scale)) + 1;
        // The tag may start between device pixels. toAlignedRect widens the rectangle to whole
        // ones, and the inset then takes off the border so that its colour is not counted as a
        // letter.
        const QRect inside = QRectF(inWindow.topLeft() * scale, inWindow.size() * scale)
                                 .toAlignedRect()
                                 .adjusted(border, border, -border, -border);
        const QImage shown = locator_->grab().toImage();
        int first = -1;
        int last = -1;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(shown.pixel(x, y)) > 128) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
        // Both end rows count: light rows 10 to 29 at zoom 2 are 20 device rows, or 10 picture
        // pixels.
        return first < 0 ? 0 : qreal(last - first + 1) / zoom_;
    }

    // No pixel of the picture is black or white, the colours of a marker's line, and each
    // differs from its neighbours.
    const QImage picture_ = PatternImage(kScreenWidth, kScreenHeight);
    // Set by showOn, as is origin_. Both keep their values from one test to the next, so a test
    // has to call showOn before it uses devicePixel or blockIs.
    int zoom_ = 1;
    QPoint origin_;
    // Holds the pattern file that showOn writes anew on each call, and is deleted along with the
    // test object.
    QTemporaryDir dir_;
};

MENUMAKER_QTEST_MAIN(LocatorScaleTest)
#include "locator_scale_test.moc"
