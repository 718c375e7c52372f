// A click on a caption measures it; F finds every row's caption on the picture at once.

#include "locator_test_support.h"
#include "qt_test_main.h"

#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

using menumaker::EditorModel;
using menumaker::RowField;
using menumaker::Side;
using namespace locator_test;

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Long enough for Tesseract under the sanitizers.
constexpr int kSearchTimeout = 120000;

const QColor kBackground(30, 40, 50);
const QString kPlainCaption = QStringLiteral("Hurricane");

QString ExamplePath()
{
    return QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp");
}

// A screen with one caption written straight on the background, no box around it.
QImage PlainTextScreen()
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Without smoothing every pixel of the text is ink.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(200, 200, 240, 40), Qt::AlignCenter, kPlainCaption);
    return image;
}

// The smallest rectangle holding every pixel not of the background.
QRect InkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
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

} // namespace

class LocatorCaptionTest : public LocatorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openLocator(Side::Axis));
        QVERIFY(locator_->showImageFile(ExamplePath()).ok());
        // As the editor does when the picture is chosen in its list.
        model_->setPictureChosen(true);
    }
    void cleanup()
    {
        closeLocator();
        // No search may outlive its test into the next one.
        QThreadPool::globalInstance()->waitForDone();
    }

    void clickMeasuresCaptionUnderIt_data()
    {
        QTest::addColumn<bool>("plainText");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<Qt::MouseButton>("button");
        // Null when the row keeps its texts.
        QTest::addColumn<QRect>("measured");
        // How far the rectangle may reach beyond it: plain text gets a little room around
        // its letters.
        QTest::addColumn<int>("slack");

        const QPoint box3 = ExampleCaptionBox(3).center();
        QTest::newRow("box, on its text")
            << false << box3 << box3 << Qt::LeftButton << ExampleCaptionBox(3) << 0;
        QTest::newRow("box, inside its frame beside the text")
            << false << QPoint(433, 185) << QPoint(433, 185) << Qt::LeftButton
            << ExampleCaptionBox(5) << 0;
        QTest::newRow("box, moved two units")
            << false << box3 << box3 + QPoint(2, -2) << Qt::LeftButton << ExampleCaptionBox(3) << 0;
        QTest::newRow("plain text") << true << QPoint(320, 220) << QPoint(320, 220)
                                    << Qt::LeftButton << InkBounds(PlainTextScreen()) << 3;
        QTest::newRow("empty background")
            << false << QPoint(320, 110) << QPoint(320, 110) << Qt::LeftButton << QRect() << 0;
        QTest::newRow("empty background, moved two units")
            << false << QPoint(320, 110) << QPoint(318, 112) << Qt::LeftButton << QRect() << 0;
        QTest::newRow("plain picture, beside the text")
            << true << QPoint(100, 300) << QPoint(100, 300) << Qt::LeftButton << QRect() << 0;
        QTest::newRow("middle button on a box")
            << false << box3 << box3 << Qt::MiddleButton << QRect() << 0;
    }
    void clickMeasuresCaptionUnderIt()
    {
        QFETCH(bool, plainText);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QRect, measured);
        QFETCH(int, slack);
        QTemporaryDir dir;
        if (plainText) {
            const QString path = dir.filePath(QStringLiteral("plain.png"));
            QVERIFY(PlainTextScreen().save(path));
            QVERIFY(locator_->showImageFile(path).ok());
        }
        const RowTexts earlier{" 11", " 12", " 13", " 14"};
        setTexts(1, earlier);
        model_->setCurrentRow(1);

        Press(locator_->view(), press, button);
        Release(locator_->view(), release, button);

        if (measured.isNull()) {
            QCOMPARE(texts(1), earlier);
            return;
        }
        const QRect found = RectOfTexts(texts(1));
        QCOMPARE(texts(1), SignTexts(found));
        QVERIFY(found.contains(measured));
        QVERIFY2(NearlyEqual(found, measured, slack), qPrintable(texts(1).join(',')));
        QVERIFY(locator_->marker(1)->isVisible());
        QCOMPARE(locator_->marker(1)->geometry(), found);
        // One step undoes it.
        QVERIFY(history_->undo());
        QCOMPARE(texts(1), earlier);
    }

    // One search: the rows found get their boxes, the row whose caption is not on the
    // picture keeps its texts and is named, and one undo takes it all back.
    void findAllMeasuresEveryRowFound()
    {
        const RowTexts earlier{" 1", " 2", " 3", " 4"};
        setTexts(3, earlier);
        model_->setRowText(3, RowField::Caption, "Spitfire");
        const auto *hint = locator_->findChild<QLabel *>(QStringLiteral("KeyHint"));
        QVERIFY(hint->text().contains(QStringLiteral("F: find all")));

        QTest::keyClick(locator_.get(), Qt::Key_F);
        QVERIFY(locator_->isFindingCaptions());
        QCOMPARE(hint->text(), QStringLiteral("Finding captions…"));
        QCOMPARE(locator_->cursor().shape(), Qt::WaitCursor);
        QCOMPARE(locator_->view()->cursor().shape(), Qt::WaitCursor);
        // A second F while it runs starts nothing.
        QVERIFY(!locator_->findCaptions());
        QTRY_VERIFY_WITH_TIMEOUT(!locator_->isFindingCaptions(), kSearchTimeout);

        QVERIFY(hint->text().contains(QStringLiteral("F: find all")));
        QCOMPARE(locator_->view()->cursor().shape(), Qt::CrossCursor);
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            if (row == 3) {
                QCOMPARE(texts(row), earlier);
                continue;
            }
            const QRect found = RectOfTexts(texts(row));
            QVERIFY2(NearlyEqual(found, ExampleCaptionBox(row), 2),
                     qPrintable(texts(row).join(',')));
            QCOMPARE(texts(row), SignTexts(found));
            QVERIFY(locator_->marker(row)->isVisible());
            QCOMPARE(locator_->marker(row)->geometry(), found);
        }
        auto *message = locator_->findChild<QMessageBox *>(QStringLiteral("FindCaptionsMessage"));
        QVERIFY(message && message->isVisible());
        QVERIFY(message->text().contains(QStringLiteral("Row 4: Spitfire")));
        QCOMPARE(message->text().count(QStringLiteral("Row ")), 1);
        QCOMPARE(message->windowModality(), Qt::NonModal);

        QVERIFY(history_->undo());
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(texts(row), row == 3 ? earlier : RowTexts({"", "", "", ""}));
        QVERIFY(locator_->marker(0)->isHidden());
    }

    // What changes under a search drops its result; closing the window under one is safe.
    void searchOverTakenIsDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("side") << QStringLiteral("side");
        QTest::newRow("picture") << QStringLiteral("picture");
        QTest::newRow("window closed") << QStringLiteral("closed");
    }
    void searchOverTakenIsDropped()
    {
        QFETCH(QString, change);
        QVERIFY(locator_->findCaptions());
        if (change == QLatin1String("side")) {
            model_->SelectSide(Side::Usa);
        } else if (change == QLatin1String("picture")) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("plain.png"));
            QVERIFY(PlainTextScreen().save(path));
            QVERIFY(locator_->showImageFile(path).ok());
        } else {
            closeLocator();
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            return;
        }
        QVERIFY(!locator_->isFindingCaptions());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(texts(row), RowTexts({"", "", "", ""}));
        QVERIFY(!locator_->findChild<QMessageBox *>());
    }
};

MENUMAKER_QTEST_MAIN(LocatorCaptionTest)
#include "locator_caption_test.moc"
