// A marker's caption sits on a tag beside its box, where it leaves the caption drawn in the
// picture in sight, inside the picture and out of the way of clicks.

#include "colour_contrast.h"
#include "locator_test_support.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QFont>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace locator_test;

namespace {

const QRect kPicture(0, 0, 640, 480);

} // namespace

// init() prepares the model and the history; each test then makes its window with open(), after it
// has set its font, and places boxes with measure(), which drags as a user would. The tags are
// then read back as child labels of the picture.
class LocatorMarkerTest : public LocatorTest
{
    Q_OBJECT

private slots:
    void initTestCase() { defaultFont_ = QApplication::font(); }
    void init()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(openLocator(Side::Axis, false));
    }
    void cleanup()
    {
        // The window goes first, so the return to the default font meets no open window.
        closeLocator();
        QApplication::setFont(defaultFont_);
    }

    void tagsLeaveTheExampleCaptionsInSight_data()
    {
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::newRow("default font") << 0;
        QTest::newRow("8 pt") << 8;
        QTest::newRow("16 pt") << 16;
    }
    void tagsLeaveTheExampleCaptionsInSight()
    {
        QFETCH(int, points);
        if (points > 0) {
            QFont font = defaultFont_;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        open(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp"));

        // All boxes are in place before the first tag is checked, since a tag has to keep clear of
        // every row's caption, not only of its own.
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            measure(row, ExampleCaptionBox(row));

        // Holds the tags already checked. Comparing each new one with these covers every pair once
        // and never a tag with itself.
        QList<QRect> tags;
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            QCOMPARE(locator_->marker(row)->geometry(), ExampleCaptionBox(row));
            QLabel *tag = tagOf(row);
            QVERIFY(tag->isVisible());
            QCOMPARE(tag->text(), QString::fromStdString(model_->row(row).caption()));
            const QRect place = tag->geometry();
            QVERIFY2(kPicture.contains(place), qPrintable(Describe(place)));
            for (int boxRow = 0; boxRow < EditorModel::kRowCount; ++boxRow) {
                const QRect box = ExampleCaptionBox(boxRow);
                // The caption's text lies inside the box's frame line.
                const QRect text = box.adjusted(1, 1, -1, -1);
                // A tag may lie on the outermost pixel line of a box but no further in: of a box
                // of 100 x 20, the inner 98 x 18 must stay free.
                QVERIFY2(!place.intersects(text),
                         qPrintable(QStringLiteral("row %1's tag at %2 covers the caption at %3")
                                        .arg(row + 1)
                                        .arg(Describe(place), Describe(box))));
            }
            for (const QRect &other : tags)
                QVERIFY2(!place.intersects(other), qPrintable(Describe(place)));
            tags << place;
        }
    }

    void tagsKeepThePicturesScaleAtAnyFont_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("windowMadeBefore"); // the font changes under an open window
        QTest::newRow("8 pt") << 8 << false;
        QTest::newRow("16 pt") << 16 << false;
        QTest::newRow("16 pt, window open") << 16 << true;
        QTest::newRow("24 pt, window open") << 24 << true;
    }
    void tagsKeepThePicturesScaleAtAnyFont()
    {
        QFETCH(int, points);
        QFETCH(bool, windowMadeBefore);
        const QRect box = ExampleCaptionBox(0);
        QFont font = defaultFont_;
        font.setPointSize(9);
        QApplication::setFont(font);
        open();
        measure(0, box);
        // The size at 9 pt is the upper limit for what follows: a tag may come out smaller at 8
        // pt, but must not grow at 16 or 24 pt.
        const QSize at9 = tagOf(0)->size();

        font.setPointSize(points);
        if (windowMadeBefore) {
            // The font reaches the open window as the desktop's new font does.
            locator_->setFont(font);
        } else {
            // Here the window is made anew under the new font and the box measured again; in the
            // other branch the marker already there has to cope with the change.
            closeLocator();
            QApplication::setFont(font);
            QVERIFY(openLocator(Side::Axis, false));
            open();
            measure(0, box);
        }

        // Looked up again, because the first window's tag is gone if that window was closed.
        const QLabel *tag = tagOf(0);
        QVERIFY(tag->isVisible());
        QVERIFY2(tag->width() <= at9.width() && tag->height() <= at9.height(),
                 qPrintable(QStringLiteral("%1 x %2 against %3 x %4 at 9 pt")
                                .arg(tag->width())
                                .arg(tag->height())
                                .arg(at9.width())
                                .arg(at9.height())));
        // Smaller than the caption's box on the example screen, so it sits above it.
        QVERIFY2(tag->height() < box.height(), qPrintable(QString::number(tag->height())));
        // bottom() is the tag's last pixel row, so the tag may touch the box from above without
        // sharing a row with it.
        QCOMPARE(tag->geometry().bottom() < box.top(), true);
    }

    void tagStaysInsideThePicture_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("captionLength"); // 0: the row's own caption
        QTest::addColumn<bool>("elided");

        // Each box takes away room on some side: one at y 0 has none above it, and one of height
        // 30 at y 450 ends on the last row, 479. A caption of 60 characters still has to show
        // whole, one of 400 has to be shortened.
        QTest::newRow("at the top edge") << QRect(200, 0, 100, 30) << 0 << false;
        QTest::newRow("in the top-left corner") << QRect(0, 0, 40, 20) << 0 << false;
        QTest::newRow("at the bottom edge") << QRect(300, 450, 100, 30) << 0 << false;
        QTest::newRow("in the bottom-right corner, long caption")
            << QRect(560, 440, 80, 40) << 60 << false;
        QTest::newRow("over the whole width, long caption")
            << QRect(0, 200, 640, 40) << 60 << false;
        QTest::newRow("caption wider than the picture") << QRect(100, 100, 80, 30) << 400 << true;
        QTest::newRow("caption wider than the picture, at the right edge")
            << QRect(600, 300, 40, 30) << 400 << true;
    }
    void tagStaysInsideThePicture()
    {
        QFETCH(QRect, box);
        QFETCH(int, captionLength);
        QFETCH(bool, elided);
        open();
        const int row = 2;
        QString caption = QString::fromStdString(model_->row(row).caption());
        if (captionLength > 0) {
            // The name with its space has 11 characters. For 60, 60 / 11 + 1 makes 6 copies, 66
            // characters, cut back to 60; for 400 it is 37 copies, 407 characters. The extra copy
            // makes up for the division rounding down.
            caption = QStringLiteral("Focke-Wulf ").repeated(captionLength / 11 + 1);
            caption.truncate(captionLength);
            model_->setRowText(row, RowField::Caption, caption.toStdString());
        }

        measure(row, box);

        QLabel *marker = locator_->marker(row);
        QCOMPARE(marker->geometry(), box);
        // The marker keeps the full caption; only the text on its tag may be shortened.
        QCOMPARE(marker->text(), caption);
        QLabel *tag = tagOf(row);
        QVERIFY(tag->isVisible());
        const QRect place = tag->geometry();
        QVERIFY2(kPicture.contains(place), qPrintable(Describe(place)));
        QVERIFY2(!place.intersects(box), qPrintable(Describe(place)));
        QVERIFY(!tag->text().contains('\n'));
        if (elided) {
            // A shortened text ends in an ellipsis, and what stands before it must be the
            // unchanged beginning of the caption, so chopped(1) takes the ellipsis off before
            // comparing.
            QVERIFY(tag->text().endsWith(QChar(0x2026)));
            QVERIFY(caption.startsWith(tag->text().chopped(1)));
            QCOMPARE(tag->fontMetrics().horizontalAdvance(tag->text()) <= 640, true);
        } else {
            QCOMPARE(tag->text(), caption);
        }
        // The text must also fit inside the tag's own margins, or it would be clipped although the
        // tag lies within the picture.
        QVERIFY(tag->fontMetrics().horizontalAdvance(tag->text()) <= tag->contentsRect().width());
    }

    void tagCoversThePictureOnlyWhereNoRoomIsLeft()
    {
        open();
        // With the box over the whole picture no place beside it is left, so the tag has to lie on
        // the box and still be visible and inside the picture.
        measure(0, kPicture);

        QLabel *tag = tagOf(0);
        QVERIFY(tag->isVisible());
        QVERIFY(kPicture.contains(tag->geometry()));
    }

    void tagReadsAlikeOnDarkAndLightPictures()
    {
        open();
        const QRect box(200, 200, 120, 30);
        QImage sampled[2];
        for (const QColor picture : {QColor(Qt::white), QColor(Qt::black)}) {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(picture);
            // name() gives the colour as # and six hex digits; mid(1) drops the #, so the files
            // are ffffff.png and 000000.png.
            const QString path = dir_.filePath(picture.name().mid(1) + ".png");
            QVERIFY(image.save(path));
            QVERIFY(locator_->showImageFile(path).ok());
            measure(0, box);
            const QImage shown = locator_->view()->grab().toImage();
            // The comparison serves as the index: 0 for the white picture, 1 for the black one.
            // Only the tag's part of the grabbed view is kept.
            sampled[picture == Qt::black] = shown.copy(tagOf(0)->geometry());
        }

        // Equal images mean that nothing of the picture shows through the tag and that its size is
        // the same on both.
        QCOMPARE(sampled[0], sampled[1]);
        QColor darkest(Qt::white);
        QColor lightest(Qt::black);
        // The darkest and the lightest pixel stand for text and ground, whichever is which; the
        // blended pixels at the letters' edges lie between them and do not count.
        for (int y = 0; y < sampled[0].height(); ++y)
            for (int x = 0; x < sampled[0].width(); ++x) {
                const QColor colour = sampled[0].pixelColor(x, y);
                if (Luminance(colour) < Luminance(darkest))
                    darkest = colour;
                if (Luminance(colour) > Luminance(lightest))
                    lightest = colour;
            }
        QVERIFY2(Contrast(darkest, lightest) >= 7.0,
                 qPrintable(darkest.name() + " against " + lightest.name()));
    }

    void pressOnATagStartsAMeasurement()
    {
        open();
        measure(0, QRect(100, 200, 120, 30));
        const QRect place = tagOf(0)->geometry();
        model_->setCurrentRow(1);

        const QPoint from = place.center();
        // The press lands on row 0's tag, yet the box must begin exactly there and go to row 1,
        // the current row, while row 0 keeps its marker.
        Drag(locator_->view(), from, from + QPoint(50, 20));

        QCOMPARE(locator_->dragCorner(), from);
        QCOMPARE(TextsOf(*model_, 1), SignTexts(QRect(from, QSize(50, 20))));
        QVERIFY(locator_->marker(0)->isVisible());
    }

    void clickOnABoxHidesItsTag()
    {
        open();
        measure(0, QRect(100, 200, 120, 30));
        QVERIFY(tagOf(0)->isVisible());

        // (160, 215) is the middle of the box: 100 + 60 and 200 + 15.
        Click(locator_->view(), QPoint(160, 215));

        QVERIFY(locator_->marker(0)->isHidden());
        QVERIFY(tagOf(0)->isHidden());

        // Measuring the row again must bring the tag back, at the new box and not at the old
        // place.
        measure(0, QRect(300, 100, 60, 20));
        QVERIFY(tagOf(0)->isVisible());
        QVERIFY(!tagOf(0)->geometry().intersects(QRect(300, 100, 60, 20)));
    }

private:
    // Replaces the window but keeps the model and the history, so init() has to have run. Without
    // an image path no file is loaded.
    void open(const QString &image = {})
    {
        // A window made anew takes the application's font as it is now.
        locator_ = std::make_unique<RectangleLocator>(*model_, *history_, nullptr,
                                                      std::make_shared<FakeCaptionFinding>());
        if (!image.isEmpty())
            QVERIFY(locator_->showImageFile(image).ok());
        locator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(locator_.get()));
    }
    void measure(int row, const QRect &box)
    {
        model_->setCurrentRow(row);
        // The drag ends at top-left plus size, not at bottomRight(), which is one less each way. A
        // box that reaches the picture's edge thus ends its drag at 640 or 480, one past the last
        // pixel.
        Drag(locator_->view(), box.topLeft(), box.topLeft() + QPoint(box.width(), box.height()));
    }
    QLabel *tagOf(int row) const
    {
        auto *tag = locator_->view()->findChild<QLabel *>(QStringLiteral("markerTag_%1").arg(row));
        // Ends the whole run instead of returning null, so callers use the tag without a check.
        if (!tag)
            qFatal("no tag for row %d", row);
        return tag;
    }

    QFont defaultFont_;
    // One folder serves all tests of the class, and its files stay until the test object is
    // destroyed.
    QTemporaryDir dir_;
};

MENUMAKER_QTEST_MAIN(LocatorMarkerTest)
#include "locator_marker_test.moc"
