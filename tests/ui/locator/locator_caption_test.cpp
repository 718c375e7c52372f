// A click on a caption measures it; F finds every row's caption on the picture at once. The
// finder is a fake that answers as told, but for one search with Tesseract on the example
// screen.

#include "detect/reader_pool.h"
#include "locator_test_support.h"
#include "qt_test_main.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <map>
#include <string>

using menumaker::EditorModel;
using menumaker::RowField;
using menumaker::Side;
using namespace locator_test;

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Long enough for Tesseract under the sanitizers.
constexpr int kSearchTimeout = 120000;

// A line of text written straight on the picture, no box around it.
const QRect kPlainTextRegion(250, 205, 140, 30);

QString ExamplePath()
{
    return QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp");
}

bool NearlyEqual(const QRect &a, const QRect &b, int slack)
{
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
           std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

QRect RectOfTexts(const RowTexts &texts)
{
    return QRect(texts[0].toInt(), texts[1].toInt(), texts[2].toInt(), texts[3].toInt());
}

// Where the fake finder finds each Axis caption: on its box of the example screen.
std::map<std::string, QRect> ExampleCaptions(const EditorModel &model)
{
    std::map<std::string, QRect> captions;
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        captions[model.rowText(row, RowField::Caption)] = ExampleCaptionBox(row);
    return captions;
}

// A file of one colour and the given size; each call a colour of its own.
QString WritePicture(const QTemporaryDir &dir, const QString &name, QSize size = {640, 480})
{
    static int made = 0;
    const QString path = dir.filePath(name);
    ++made;
    return PlainImage(QColor::fromHsv(made * 37 % 360, 200, 200), size).save(path, "PNG")
               ? path
               : QString();
}

QMessageBox *FindMessage(const RectangleLocator &locator)
{
    return locator.findChild<QMessageBox *>(QStringLiteral("FindCaptionsMessage"));
}

} // namespace

class LocatorCaptionTest : public LocatorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openLocator(Side::Axis));
        finding_->setRegions({ExampleCaptionBox(3), ExampleCaptionBox(5), kPlainTextRegion});
        finding_->setCaptions(ExampleCaptions(*model_), "no region reads like it");
        QVERIFY(locator_->showImageFile(ExamplePath()).ok());
        // As the editor does when the picture is chosen in its list.
        model_->setPictureChosen(true);
        QTRY_VERIFY(!locator_->isLookingAtPicture());
    }
    void cleanup()
    {
        closeLocator();
        // No search may outlive its test into the next one.
        QThreadPool::globalInstance()->waitForDone();
    }

    void clickMeasuresCaptionUnderIt_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<Qt::MouseButton>("button");
        // Null when the row keeps its texts.
        QTest::addColumn<QRect>("measured");

        const QPoint box3 = ExampleCaptionBox(3).center();
        QTest::newRow("box, on its text") << box3 << box3 << Qt::LeftButton << ExampleCaptionBox(3);
        QTest::newRow("box, at its corner")
            << QPoint(430, 170) << QPoint(430, 170) << Qt::LeftButton << ExampleCaptionBox(5);
        QTest::newRow("box, moved two units")
            << box3 << box3 + QPoint(2, -2) << Qt::LeftButton << ExampleCaptionBox(3);
        QTest::newRow("plain text")
            << QPoint(320, 220) << QPoint(320, 220) << Qt::LeftButton << kPlainTextRegion;
        QTest::newRow("no region")
            << QPoint(320, 110) << QPoint(320, 110) << Qt::LeftButton << QRect();
        QTest::newRow("no region, moved two units")
            << QPoint(320, 110) << QPoint(318, 112) << Qt::LeftButton << QRect();
        QTest::newRow("middle button on a box") << box3 << box3 << Qt::MiddleButton << QRect();
    }
    void clickMeasuresCaptionUnderIt()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QRect, measured);
        const RowTexts earlier{" 11", " 12", " 13", " 14"};
        setTexts(1, earlier);
        model_->setCurrentRow(1);

        Press(locator_->view(), press, button);
        Release(locator_->view(), release, button);

        if (measured.isNull()) {
            QCOMPARE(texts(1), earlier);
            return;
        }
        QCOMPARE(texts(1), SignTexts(measured));
        QVERIFY(locator_->marker(1)->isVisible());
        QCOMPARE(locator_->marker(1)->geometry(), measured);
        // One step undoes it.
        QVERIFY(history_->undo());
        QCOMPARE(texts(1), earlier);
    }

    // A click while the picture is still being looked at waits for nothing: the line under the
    // picture says so, nothing is written, and once the look is done a click measures.
    void clickBeforeThePictureIsLookedAtWaitsForNothing()
    {
        QTemporaryDir dir;
        const QString large = WritePicture(dir, "large.png", {4096, 4096});
        QVERIFY(!large.isEmpty());
        finding_->holdLooks(true);
        QVERIFY(locator_->showImageFile(large).ok());
        QVERIFY(locator_->isLookingAtPicture());
        const auto *hint = locator_->findChild<QLabel *>(QStringLiteral("KeyHint"));
        const QString keys = hint->text();
        const RowTexts earlier{" 11", " 12", " 13", " 14"};
        setTexts(1, earlier);
        model_->setCurrentRow(1);
        const QPoint box3 = ExampleCaptionBox(3).center();

        Click(locator_->view(), box3);

        QVERIFY2(hint->text().startsWith(QStringLiteral("Still looking")),
                 qPrintable(hint->text()));
        QCOMPARE(texts(1), earlier);
        QCOMPARE(locator_->marker(1)->geometry(), QRect(11, 12, 13, 14));

        finding_->holdLooks(false);
        QTRY_VERIFY(!locator_->isLookingAtPicture());
        QCOMPARE(hint->text(), keys);
        Click(locator_->view(), box3);
        QCOMPARE(texts(1), SignTexts(ExampleCaptionBox(3)));
    }

    // One search: the rows found get their boxes, the row whose caption is not on the
    // picture keeps its texts and is named with the reason, and one undo takes it all back.
    void findAllMeasuresEveryRowFound()
    {
        const RowTexts earlier{" 1", " 2", " 3", " 4"};
        setTexts(3, earlier);
        model_->setRowText(3, RowField::Caption, "Spitfire");
        const auto *hint = locator_->findChild<QLabel *>(QStringLiteral("KeyHint"));
        QVERIFY(hint->text().contains(QStringLiteral("F: find all")));
        finding_->holdSearches(true);

        QTest::keyClick(locator_.get(), Qt::Key_F);
        QVERIFY(locator_->isFindingCaptions());
        QCOMPARE(hint->text(), QStringLiteral("Finding captions…"));
        QCOMPARE(locator_->cursor().shape(), Qt::WaitCursor);
        QCOMPARE(locator_->view()->cursor().shape(), Qt::WaitCursor);
        // A second F while it runs starts nothing.
        QVERIFY(!locator_->findCaptions());
        QTRY_COMPARE(finding_->searches().running, 1);
        finding_->holdSearches(false);
        QTRY_VERIFY(!locator_->isFindingCaptions());

        QCOMPARE(finding_->searches().started, 1);
        QVERIFY(hint->text().contains(QStringLiteral("F: find all")));
        QCOMPARE(locator_->view()->cursor().shape(), Qt::CrossCursor);
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            if (row == 3) {
                QCOMPARE(texts(row), earlier);
                continue;
            }
            QCOMPARE(texts(row), SignTexts(ExampleCaptionBox(row)));
            QVERIFY(locator_->marker(row)->isVisible());
            QCOMPARE(locator_->marker(row)->geometry(), ExampleCaptionBox(row));
        }
        QMessageBox *message = FindMessage(*locator_);
        QVERIFY(message && message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("These captions were not found on the picture; "
                                                 "their rows keep their rectangles:\n"
                                                 "Row 4: Spitfire (no region reads like it)"));
        QCOMPARE(message->windowModality(), Qt::NonModal);

        QVERIFY(history_->undo());
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(texts(row), row == 3 ? earlier : RowTexts({"", "", "", ""}));
        QVERIFY(locator_->marker(0)->isHidden());
    }

    // A picture larger than the screen is looked at in the screen's area only, and the message
    // says so, also when every row was found.
    void findAllOnALargerPictureSaysOnlyTheScreenWasLookedAt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("said");
        QTest::newRow("the screen's size") << QSize(640, 480) << false;
        QTest::newRow("wider") << QSize(641, 480) << true;
        QTest::newRow("4096 x 4096") << QSize(4096, 4096) << true;
    }
    void findAllOnALargerPictureSaysOnlyTheScreenWasLookedAt()
    {
        QFETCH(QSize, size);
        QFETCH(bool, said);
        QTemporaryDir dir;
        const QString path = WritePicture(dir, "screen.png", size);
        QVERIFY(locator_->showImageFile(path).ok());

        QVERIFY(locator_->findCaptions());
        QTRY_VERIFY(!locator_->isFindingCaptions());

        QMessageBox *message = FindMessage(*locator_);
        QCOMPARE(message != nullptr, said);
        if (said)
            QCOMPARE(message->text(),
                     QStringLiteral("The picture is larger than the screen: only its top-left "
                                    "640 x 480, the screen's area, was looked at."));
    }

    // What changes under a search stops it and drops its result; closing the window under one
    // is safe.
    void searchOverTakenIsStoppedAndDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("side") << QStringLiteral("side");
        QTest::newRow("picture") << QStringLiteral("picture");
        QTest::newRow("window closed") << QStringLiteral("closed");
    }
    void searchOverTakenIsStoppedAndDropped()
    {
        QFETCH(QString, change);
        finding_->holdSearches(true);
        QVERIFY(locator_->findCaptions());
        QTRY_COMPARE(finding_->searches().running, 1);
        const std::shared_ptr<FakeCaptionFinding> finding = finding_;
        QTemporaryDir dir;
        if (change == QLatin1String("side")) {
            model_->SelectSide(Side::Usa);
        } else if (change == QLatin1String("picture")) {
            QVERIFY(locator_->showImageFile(WritePicture(dir, "other.png")).ok());
        } else {
            closeLocator();
        }

        QTRY_COMPARE(finding->searches().running, 0);
        QCOMPARE(finding->searches().stopped, 1);
        QCOMPARE(finding->searches().finished, 0);
        QCoreApplication::processEvents();
        if (!locator_)
            return;
        QVERIFY(!locator_->isFindingCaptions());
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(texts(row), RowTexts({"", "", "", ""}));
        QVERIFY(!FindMessage(*locator_));
    }

    // Pictures chosen one after another faster than they are looked at: the look under way is
    // stopped, those chosen meanwhile are never looked at, only the last one is, and nothing
    // of the others stays.
    void picturesChosenInARowAreLookedAtOnlyTheLast()
    {
        QTemporaryDir dir;
        finding_->holdLooks(true);
        constexpr int kPictures = 30;
        for (int i = 0; i < kPictures; ++i)
            QVERIFY(
                locator_
                    ->showImageFile(WritePicture(dir, QStringLiteral("%1.png").arg(i), {1024, 768}))
                    .ok());
        QTRY_COMPARE(finding_->looks().stopped, 1);
        finding_->holdLooks(false);
        QTRY_VERIFY(!locator_->isLookingAtPicture());

        const FakeCaptionFinding::JobCounts looks = finding_->looks();
        // The example screen's look from init(), the first of the row, stopped, and the last.
        QCOMPARE(looks.started, 3);
        QCOMPARE(looks.finished, 2);
        QCOMPARE(looks.mostAtOnce, 1);
        QCOMPARE(looks.running, 0);
        QTRY_COMPARE(finding_->picturesAlive(), 1);
        QTRY_COMPARE(finding_->pixelsHeld(), 1024 * 768);
    }

    // F, another picture, back again, eight times: each search is stopped when its picture
    // goes, no two run at once, and no result of a stale one arrives.
    void findThenAnotherPictureStopsEachSearch()
    {
        QTemporaryDir dir;
        const QString other = WritePicture(dir, "other.png");
        finding_->holdSearches(true);
        constexpr int kRounds = 8;
        for (int round = 0; round < kRounds; ++round) {
            QVERIFY(locator_->findCaptions());
            // The search starts once the one before has ended.
            QTRY_COMPARE(finding_->searches().started, round + 1);
            QTRY_COMPARE(finding_->searches().running, 1);
            QVERIFY(locator_->showImageFile(round % 2 ? ExamplePath() : other).ok());
            QVERIFY(!locator_->isFindingCaptions());
        }
        QTRY_COMPARE(finding_->searches().running, 0);
        finding_->holdSearches(false);
        QTRY_VERIFY(!locator_->isLookingAtPicture());

        const FakeCaptionFinding::JobCounts searches = finding_->searches();
        QCOMPARE(searches.started, kRounds);
        QCOMPARE(searches.stopped, kRounds);
        QCOMPARE(searches.mostAtOnce, 1);
        QTRY_COMPARE(finding_->picturesAlive(), 1);
        QCoreApplication::processEvents();
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(texts(row), RowTexts({"", "", "", ""}));
        QVERIFY(!FindMessage(*locator_));
    }

    // The one search of the windows' tests with Tesseract itself: the example screen in the
    // top-left corner of a picture of 4096 x 4096 pixels.
    void findAllWithTesseractOnTheExampleScreen()
    {
        QVERIFY(openLocator(Side::Axis, true, menumaker::ui::OcrCaptionFinding()));
        QImage large = PlainImage(Qt::black, {4096, 4096});
        QPainter(&large).drawImage(0, 0, QImage(ExamplePath()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.png"));
        QVERIFY(large.save(path));
        QVERIFY(locator_->showImageFile(path).ok());
        model_->setPictureChosen(true);
        model_->setRowText(3, RowField::Caption, "Spitfire");
        // A click on a box, once the picture is looked at, measures the box; and a reader
        // waits for the search, opened while the picture was looked at.
        QTRY_VERIFY_WITH_TIMEOUT(!locator_->isLookingAtPicture(), kSearchTimeout);
        QVERIFY(menumaker::detect::BorrowFreeReader());
        model_->setCurrentRow(5);
        Click(locator_->view(), ExampleCaptionBox(5).center());
        QCOMPARE(texts(5), SignTexts(ExampleCaptionBox(5)));

        QVERIFY(locator_->findCaptions());
        QTRY_VERIFY_WITH_TIMEOUT(!locator_->isFindingCaptions(), kSearchTimeout);

        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            if (row == 3) {
                QCOMPARE(texts(row), RowTexts({"", "", "", ""}));
                continue;
            }
            const QRect found = RectOfTexts(texts(row));
            QVERIFY2(NearlyEqual(found, ExampleCaptionBox(row), 2),
                     qPrintable(texts(row).join(',')));
        }
        QMessageBox *message = FindMessage(*locator_);
        QVERIFY(message);
        QVERIFY2(message->text().contains(QStringLiteral("Row 4: Spitfire (")),
                 qPrintable(message->text()));
        QCOMPARE(message->text().count(QStringLiteral("Row ")), 1);
        QVERIFY2(message->text().endsWith(QStringLiteral("only its top-left 640 x 480, the "
                                                         "screen's area, was looked at.")),
                 qPrintable(message->text()));
    }
};

MENUMAKER_QTEST_MAIN(LocatorCaptionTest)
#include "locator_caption_test.moc"
