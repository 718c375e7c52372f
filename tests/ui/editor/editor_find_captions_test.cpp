// Edit > Find Captions measures every row on the chosen picture, from the editor, with a fake
// finder that finds each caption on its box of the example screen.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QAction>
#include <QThreadPool>
#include <map>
#include <memory>
#include <string>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

using locator_test::FakeCaptionFinding;

// The fields hold numbers with a leading space, such as " 100", which toInt() skips. An empty
// field reads as 0, so this cannot tell an empty row from one of zeros.
QRect FieldsRect(const MenuEditor &editor, int row)
{
    return QRect(Field(editor, row, RowField::Left)->text().toInt(),
                 Field(editor, row, RowField::Top)->text().toInt(),
                 Field(editor, row, RowField::Width)->text().toInt(),
                 Field(editor, row, RowField::Height)->text().toInt());
}

} // namespace

class EditorFindCaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function. Waiting for the pool keeps a job of one test
    // from running on into the next.
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    void findCaptionsFillsEveryRow()
    {
        WorkingDirectory directory;
        QVERIFY(QFile::copy(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp"),
                            directory.path("hangarg.bmp")));
        // Shared with the editor, so the test can steer the finder and read its counts while the
        // editor uses it.
        const auto finding = std::make_shared<FakeCaptionFinding>();
        auto editor = OpenEditor(finding);
        QVERIFY(editor);
        auto *find = editor->findChild<QAction *>("FindCaptionsAction");
        QVERIFY(find);
        ClickSide(*editor, kAxis);
        // Built after the side is chosen, as the captions depend on it. The caption is the key, so
        // no two rows may share one: the later box would replace the earlier.
        std::map<std::string, QRect> boxes;
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            boxes[editor->model().rowText(row, RowField::Caption)] = ExampleCaptionBox(row);
        finding->setCaptions(boxes);
        // Held before the search starts, so that the state during a search can be checked without
        // a race.
        finding->holdSearches(true);
        QVERIFY(!find->isEnabled());
        QVERIFY(ClickFile(*editor, "hangarg.bmp"));
        QVERIFY(find->isEnabled());

        QTest::keyClick(editor.get(), Qt::Key_F, Qt::ControlModifier);
        RectangleLocator *locator = editor->locator();
        QVERIFY(locator->isVisible());
        QVERIFY(locator->isFindingCaptions());
        QVERIFY(!find->isEnabled());
        QCOMPARE(editor->cursor().shape(), Qt::WaitCursor);
        QCOMPARE(locator->cursor().shape(), Qt::WaitCursor);
        finding->holdSearches(false);
        // The result arrives through the event loop, which this wait keeps running.
        QTRY_VERIFY(!locator->isFindingCaptions());

        QVERIFY(find->isEnabled());
        QCOMPARE(editor->cursor().shape(), Qt::ArrowCursor);
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            QCOMPARE(FieldsRect(*editor, row), ExampleCaptionBox(row));
            // Checked apart, as FieldsRect() reads the same number with or without the space.
            QCOMPARE(Field(*editor, row, RowField::Left)->text().front(), QLatin1Char(' '));
            QCOMPARE(locator->marker(row)->geometry(), FieldsRect(*editor, row));
        }
        // Every row found: nothing to say.
        QVERIFY(!locator->findChild<QMessageBox *>());

        // One step of the editor's undo takes every row back.
        editor->findChild<QAction *>("UndoAction")->trigger();
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(Field(*editor, row, RowField::Left)->text(), QString());
    }

    // Down through a list of pictures, faster than they are looked at: the look under way
    // stops, the pictures passed over are never looked at, and only the last one's look stays.
    void picturesPassedOverInTheListAreNotLookedAt()
    {
        WorkingDirectory directory;
        // Two-digit numbers keep the sorted list in counting order, so screen02 comes before
        // screen10. The hue goes up by 12 each time, to 348 for the last, within the 359 that
        // fromHsv() allows.
        constexpr int kPictures = 30;
        for (int i = 0; i < kPictures; ++i)
            QVERIFY(WriteImage(
                directory.path(QStringLiteral("screen%1.bmp").arg(i, 2, 10, QLatin1Char('0'))),
                QColor::fromHsv(i * 12, 200, 200), "BMP", {800, 600}));
        const auto finding = std::make_shared<FakeCaptionFinding>();
        // Held before any picture is chosen, so the first look cannot finish while the keys go
        // down the list.
        finding->holdLooks(true);
        auto editor = OpenEditor(finding);
        QVERIFY(editor);
        ClickSide(*editor, kAxis);
        QVERIFY(ClickFile(*editor, "screen00.bmp"));
        QListWidget *list = FileListOf(*editor);
        for (int i = 1; i < kPictures; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("screen29.bmp"));
        // The look at screen00 has to be stopped before looks are let go, or it might finish and
        // spoil the counts.
        QTRY_COMPARE(finding->looks().stopped, 1);
        finding->holdLooks(false);
        RectangleLocator *locator = editor->locator();
        QTRY_VERIFY(!locator->isLookingAtPicture());

        const FakeCaptionFinding::JobCounts looks = finding->looks();
        // Two of 30 pictures were looked at, the first and the last. Only the last look finished,
        // and the two never ran at once.
        QCOMPARE(looks.started, 2);
        QCOMPARE(looks.finished, 1);
        QCOMPARE(looks.mostAtOnce, 1);
        // Memory is let go as well: one picture of 800 by 600 remains, 480,000 pixels. Both are
        // waited for, as the release may come after the look ends.
        QTRY_COMPARE(finding->picturesAlive(), 1);
        QTRY_COMPARE(finding->pixelsHeld(), 800 * 600);
    }
};

MENUMAKER_QTEST_MAIN(EditorFindCaptionsTest)
#include "editor_find_captions_test.moc"
