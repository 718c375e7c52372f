// "Make  .mnu file" in the editor: success is said on the line under the table, with the rows
// still to measure; a number field with text after its number is refused, naming the row, the
// field and the text, and neither file is written.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QFile>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

// Every active row of the side measured, but for `unmeasured` (0-based rows).
void FillRows(const MenuEditor &editor, const QList<int> &unmeasured)
{
    // Needs the side chosen first: a row counts as active when its Left field is visible, and
    // hidden rows are passed over. Rows in `unmeasured` keep whatever their fields hold.
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        if (unmeasured.contains(row) || !Field(editor, row, RowField::Left)->isVisible())
            continue;
        // One number serves all four fields of a row, 10 for row 0 and 13 for row 3, so each row
        // gets a rectangle of its own.
        for (RowField field : {RowField::Left, RowField::Top, RowField::Width, RowField::Height})
            TypeInto(Field(editor, row, field), QString::number(10 + row));
    }
}

// The accessible description is compared whole; the visible text of the same label is checked only
// at its start and end.
QString FolderLine(const MenuEditor &editor)
{
    return Control<QLabel>(editor, "WorkingFolder")->accessibleDescription();
}

} // namespace

// Qt Test runs each test slot once per row of the `_data` slot of the same name, so every case
// starts with its own directory and editor.
class EditorMakeTest : public QObject
{
    Q_OBJECT

private slots:
    void successIsSaidUnderTheTable_data();
    void successIsSaidUnderTheTable();
    void textAfterANumberIsRefused_data();
    void textAfterANumberIsRefused();
};

void EditorMakeTest::successIsSaidUnderTheTable_data()
{
    // `wrote` and `tail` are the parts of the sentence around the folder, which is known only when
    // the test runs.
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<int>>("unmeasured");
    QTest::addColumn<QString>("wrote");
    QTest::addColumn<QString>("tail");

    QTest::newRow("every row measured")
        << kAxis << QList<int>{} << "Wrote hangarg.mnu and hangarg.txt in "
        << ".";
    // Rows are 0-based here and counted from 1 in the sentence, so index 3 is told as row 4.
    QTest::newRow("one row without a rectangle")
        << kAxis << QList<int>{3} << "Wrote hangarg.mnu and hangarg.txt in "
        << "; row 4 has no rectangle.";
    QTest::newRow("two rows without a rectangle")
        << kAxis << QList<int>{3, 6} << "Wrote hangarg.mnu and hangarg.txt in "
        << "; rows 4 and 7 have no rectangle.";
    QTest::newRow("three rows, one of them a side row")
        << kBritain << QList<int>{0, 1, 9} << "Wrote hangarb.mnu and hangarb.txt in "
        << "; rows 1, 2 and 10 have no rectangle.";
    // The rows a side hides are no rows to measure.
    QTest::newRow("hidden rows left empty")
        << kUsa << QList<int>{6, 7} << "Wrote hangara.mnu and hangara.txt in "
        << ".";
}

void EditorMakeTest::successIsSaidUnderTheTable()
{
    QFETCH(int, side);
    QFETCH(QList<int>, unmeasured);
    QFETCH(QString, wrote);
    QFETCH(QString, tail);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, side);
    QVERIFY(editor);
    FillRows(*editor, unmeasured);
    if (QTest::currentDataTag() == QByteArray("a row with one number empty"))
        TypeInto(Field(*editor, 8, RowField::Top), " ");
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    // The line shows the bare folder before the click, so the sentence found later comes from the
    // command.
    QCOMPARE(FolderLine(*editor), folder);

    ClickButton(*editor, "Command1");
    // Success raises no message of its own, even with rows left to measure; the line alone tells
    // it.
    QCOMPARE(TakeMessage(*editor), QString());
    QCOMPARE(FolderLine(*editor), wrote + folder + tail);
    const auto *line = Control<QLabel>(*editor, "WorkingFolder");
    QVERIFY2(line->text().startsWith(wrote) && line->text().endsWith(tail),
             qPrintable(line->text()));

    // The next command that uses the folder shows it again.
    ClickButton(*editor, "Command3");
    QCOMPARE(FolderLine(*editor), folder);
}

void EditorMakeTest::textAfterANumberIsRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // The number ends at the first character that cannot belong to it: "15o" splits into 15 and
    // "o". The caption in the message is the one Axis gives row 2, as the test types none.
    QTest::newRow("letter after the number")
        << 2 << int(RowField::Width) << "15o"
        << "Row 3 (\"FW 190A\"), W: \"15o\" has \"o\" after its number; the menu file holds "
           "whole numbers from 0 to 65535.";
    QTest::newRow("unit after the number")
        << 0 << int(RowField::Height) << "12px"
        << "Row 1 (\"Bf 109K\"), H: \"12px\" has \"px\" after its number; the menu file holds "
           "whole numbers from 0 to 65535.";
    QTest::newRow("decimal comma")
        << 10 << int(RowField::Left) << "3,5"
        << "Row 11 (\"EXIT\"), L: \"3,5\" has \",5\" after its number; the menu file holds "
           "whole numbers from 0 to 65535.";
}

void EditorMakeTest::textAfterANumberIsRefused()
{
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    // With every row measured, the text typed next is the only thing left to refuse.
    FillRows(*editor, {});
    TypeInto(Field(*editor, row, static_cast<RowField>(field)), text);

    ClickButton(*editor, "Command1");
    // The expected text is written without zero-width spaces (U+200B), so they are taken out of
    // the message before the comparison.
    QCOMPARE(TakeMessage(*editor).remove(QChar(0x200B)), message);
    QVERIFY(!QFile::exists(directory.path("hangarg.mnu")));
    QVERIFY(!QFile::exists(directory.path("hangarg.txt")));
    QCOMPARE(FolderLine(*editor), QDir::toNativeSeparators(QDir::currentPath()));
    // A refused make must not count as a save, or the typed changes would look as if the files
    // held them.
    QVERIFY(editor->history().hasUnsavedChanges());
}

MENUMAKER_QTEST_MAIN(EditorMakeTest)
#include "editor_make_test.moc"
