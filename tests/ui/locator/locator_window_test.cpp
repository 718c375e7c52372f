/*
 * Checks the locator as a window: how it starts, how it draws or refuses a picture file, what
 * survives a new picture or a close, and how captions appear in its title and accessible name. A
 * new, still hidden locator serves each test and data row, and tests that grab pixels, use the
 * mouse or check visibility show it themselves. Picture files go to one temporary folder that all
 * tests share, so each test writes the files it loads just before loading them.
 */
#include "locator_test_support.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace locator_test;

class LocatorWindowTest : public LocatorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        // Left unshown, because the first test checks the state before any show().
        QVERIFY(openLocator(Side::Usa, false));
    }
    void cleanup() { closeLocator(); }

    void startsAsAFixedToolWindowNearTheTopLeft()
    {
        QCOMPARE(locator_->windowTitle(), QString("Rectangle locator"));
        QVERIFY(!locator_->isVisible());
        QVERIFY(!locator_->parentWidget());
        const Qt::WindowFlags flags = locator_->windowFlags();
        // The mask strips the hint bits, leaving the window type alone to compare.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(locator_->minimumSize(), locator_->maximumSize());
        QCOMPARE(locator_->geometry().topLeft(), QPoint(3, 23));

        QCOMPARE(locator_->view()->size(), QSize(640, 480));
        QCOMPARE(locator_->view()->objectName(), QString("Picture1"));
        QCOMPARE(locator_->dragCorner(), QPoint(0, 0));
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            QLabel *marker = locator_->marker(row);
            QCOMPARE(marker->objectName(), QString("Label2_%1").arg(row));
            QCOMPARE(marker->parentWidget(), locator_->view());
            // A child of an unshown window is never visible, so isVisible() would prove nothing
            // here; isHidden() tells that the marker itself is hidden.
            QVERIFY(marker->isHidden());
            QVERIFY(marker->text().isEmpty());
            QVERIFY(!marker->autoFillBackground());
            QCOMPARE(marker->frameShape(), QFrame::Box);
            QVERIFY(!marker->accessibleName().isEmpty());
        }
        QVERIFY(!locator_->view()->accessibleName().isEmpty());
    }

    void fileNameShowsBelowThePicture()
    {
        locator_->setFileName("hangar.bmp");
        locator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(locator_.get()));

        auto *label = locator_->findChild<QLabel *>("Label1");
        QVERIFY(label);
        QCOMPARE(label->text(), QString("hangar.bmp"));
        QVERIFY(label->isVisible());
        // The view's origin is mapped into the locator's coordinates to compare with the label.
        // QRect's bottom is its last row: with the view at y = 0 it is 479, and the label may
        // start at 480.
        const QRect viewArea(locator_->view()->mapTo(locator_.get(), QPoint(0, 0)),
                             QSize(640, 480));
        QVERIFY(label->geometry().top() > viewArea.bottom());
        QVERIFY(locator_->rect().contains(label->geometry()));
    }

    void imageIsDrawnOnePixelPerUnit_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::newRow("screen sized") << QSize(640, 480);
        QTest::newRow("larger, clipped") << QSize(800, 600);
        QTest::newRow("smaller, rest empty") << QSize(100, 60);
    }
    void imageIsDrawnOnePixelPerUnit()
    {
        QFETCH(QSize, imageSize);
        const QImage image = PatternImage(imageSize.width(), imageSize.height());
        const QString path = dir_.filePath("screen.bmp");
        // BMP keeps each pixel exactly, so the comparison below can ask for equal colours.
        QVERIFY(image.save(path));

        QCOMPARE(ShowImageFile(*locator_, path), QString());
        locator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(locator_.get()));

        const QImage shown = locator_->view()->grab().toImage();
        QCOMPARE(shown.size(), QSize(640, 480));
        // The colour expected wherever the picture does not reach.
        const QRgb empty = locator_->view()->palette().window().color().rgb();
        // The points take in neighbours, which show a shift by one pixel, and the last pixels of
        // the 100 x 60 picture and of the view. In the small picture (320, 240), (639, 479) and
        // (638, 2) fall outside and must be empty.
        for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(99, 59), QPoint(320, 240),
                               QPoint(639, 479), QPoint(638, 2)}) {
            const QRgb expected = image.rect().contains(p) ? image.pixel(p) : empty;
            // QColor built from a QRgb ignores the alpha, so only red, green and blue are
            // compared.
            QCOMPARE(QColor(shown.pixel(p)), QColor(expected));
        }
    }

    void anotherImageKeepsMarkersAndCorner()
    {
        QVERIFY(PatternImage(640, 480).save(dir_.filePath("first.png")));
        QImage second(640, 480, QImage::Format_RGB32);
        second.fill(Qt::darkCyan);
        QVERIFY(second.save(dir_.filePath("second.png")));
        QCOMPARE(ShowImageFile(*locator_, dir_.filePath("first.png")), QString());
        locator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(locator_.get()));
        Drag(locator_->view(), {30, 40}, {130, 70});

        QCOMPARE(ShowImageFile(*locator_, dir_.filePath("second.png")), QString());

        // Proves that the picture did change, so the unchanged marker and corner below mean
        // something.
        QCOMPARE(locator_->image().pixelColor(5, 5), QColor(Qt::darkCyan));
        QLabel *marker = locator_->marker(0);
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->geometry(), QRect(30, 40, 100, 30));
        QCOMPARE(marker->text(), QString("P51 D"));
        QCOMPARE(locator_->dragCorner(), QPoint(30, 40));
    }

    // An empty name stands for a file that does not exist and "." for the folder itself; neither
    // gets content written. The absurd size declares 60000 x 60000 x 3 bytes, about 10.8 GB, in a
    // file of 54 bytes.
    void unreadableImageLeavesNoPictureAndSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("truncatePng");

        QTest::newRow("not an image") << "notes.bmp" << QByteArray("just some text\n") << false;
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << false;
        QTest::newRow("truncated") << "cut.png" << QByteArray() << true;
        QTest::newRow("absurd declared size")
            << "huge.bmp" << BmpHeaders(60000, 60000, 24, 0, 0) << false;
        QTest::newRow("negative declared size")
            << "odd.bmp" << BmpHeaders(-5, 0, 24, 0, 0) << false;
        QTest::newRow("missing file") << "" << QByteArray() << false;
        QTest::newRow("folder") << "." << QByteArray() << false;
    }
    void unreadableImageLeavesNoPictureAndSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, truncatePng);
        // A good picture is shown first, so a null image afterwards means that the refused file
        // cleared it.
        const QImage previous = PatternImage(640, 480);
        QVERIFY(previous.save(dir_.filePath("good.png")));
        QCOMPARE(ShowImageFile(*locator_, dir_.filePath("good.png")), QString());

        QString path;
        if (name == ".") {
            path = dir_.path();
        } else if (name.isEmpty()) {
            path = dir_.filePath("absent.gif");
        } else {
            path = dir_.filePath(name);
            if (truncatePng) {
                QFile good(dir_.filePath("good.png"));
                QVERIFY(good.open(QIODevice::ReadOnly));
                // The first half of a valid PNG keeps its signature, so the file starts as an
                // image and breaks off later.
                content = good.readAll().left(good.size() / 2);
            }
            QVERIFY(WriteBytes(path, content));
        }

        const QString reason = ShowImageFile(*locator_, path);

        QVERIFY2(!reason.isEmpty(), qPrintable(path));
        QVERIFY(locator_->image().isNull());
        const QString label = locator_->findChild<QLabel *>("Label1")->text();
        // Only the start is compared, which leaves the text after the reason open. A missing file
        // gives "absent.gif: not an image (" and then the reason.
        QVERIFY2(label.startsWith(QFileInfo(path).fileName() + ": not an image (" + reason),
                 qPrintable(label));
    }

    void closingHidesAndKeepsEverything()
    {
        QVERIFY(PatternImage(640, 480).save(dir_.filePath("screen.png")));
        QCOMPARE(ShowImageFile(*locator_, dir_.filePath("screen.png")), QString());
        locator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(locator_.get()));
        Drag(locator_->view(), {30, 40}, {130, 70});

        // The window must hide without deleting itself: locator_ still owns it, and the checks
        // below go on using it.
        QVERIFY(locator_->close());

        QVERIFY(!locator_->isVisible());
        QVERIFY(!locator_->image().isNull());
        QCOMPARE(locator_->dragCorner(), QPoint(30, 40));
        // With its window closed the marker cannot be visible, but it must not be hidden in its
        // own right, or the next show() would not bring it back.
        QVERIFY(!locator_->marker(0)->isHidden());
        QCOMPARE(locator_->marker(0)->geometry(), QRect(30, 40, 100, 30));

        locator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(locator_.get()));
        QVERIFY(locator_->marker(0)->isVisible());
        QCOMPARE(locator_->geometry().topLeft(), QPoint(3, 23));
    }

    // 80 characters is the longest caption shown whole, and 81 the shortest that is cut.
    void longCaptionIsShownByItsStartAndLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("whole");
        QTest::newRow("80 characters") << 80 << true;
        QTest::newRow("81 characters") << 81 << false;
        QTest::newRow("a million") << 1000000 << false;
    }
    void longCaptionIsShownByItsStartAndLength()
    {
        QFETCH(int, length);
        QFETCH(bool, whole);
        // Pads with x up to the wanted length: 7 characters and 73 more make 80.
        const QString caption = QString("Bf 109K").leftJustified(length, 'x');
        model_->setRowText(3, menumaker::RowField::Caption, caption.toStdString());
        model_->setCurrentRow(3);

        const QString title = locator_->windowTitle();
        const QString picture =
            QAccessible::queryAccessibleInterface(locator_->view())->text(QAccessible::Name);
        if (whole) {
            QCOMPARE(title, caption + ":  Click and drag!  Right click when done");
            QVERIFY(picture.startsWith(caption + ": "));
            return;
        }
        // For 81 characters this is the first 80, then "… (81 characters)".
        const QString shown = caption.left(80) + QString("… (%1 characters)").arg(length);
        QCOMPARE(title, shown + ":  Click and drag!  Right click when done");
        // The failure message is cut to 200 characters, as the name could hold a million.
        QVERIFY2(picture.startsWith(shown + ": "), qPrintable(picture.left(200)));
    }

private:
    // Lives as long as the test object, so files stay from one test to the next. No test may write
    // absent.gif here, since the missing file case relies on its absence.
    QTemporaryDir dir_;
};

MENUMAKER_QTEST_MAIN(LocatorWindowTest)
#include "locator_window_test.moc"
