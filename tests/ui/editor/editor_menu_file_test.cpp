/*
 * Checks how the editor takes a menu file back into its table, with files made on the spot by the
 * program's own writer. Each test puts bytes from MenuFileOf into a working directory, opens an
 * editor and reads the file through openMenuFile or the load button, then looks at the fields, the
 * markers or the model. The cases are a file whose side can be told, one where a box has to ask
 * for it, a file cut short, and the offer made when the settings file is absent.
 */
#include "editor_test_support.h"
#include "formats/menu_file.h"
#include "qt_test_main.h"
#include "ui/locator/rectangle_locator.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

// The menu file of a side's table with the picture name, each row's caption and a rectangle
// of its own, as the writer makes it.
QByteArray MenuFileOf(Side side, const std::string &pictureName,
                      const std::vector<std::pair<int, std::string>> &captions = {})
{
    // The side is chosen first, because SideRows goes by the model's table and only the rows of
    // that side get a rectangle.
    EditorModel model;
    model.SelectSide(side);
    model.setPictureName(pictureName);
    for (const auto &[row, caption] : captions)
        model.setRowText(row, RowField::Caption, caption);
    // The numbers grow with the row so that a mix-up of rows shows: row 2 gets left 12, top 24,
    // width 102 and height 25.
    for (const int row : SideRows(model.table()))
        model.setRowRect(row, {10 + row, 20 + 2 * row, 100 + row, 25});
    const std::string bytes = BuildMenuFile(model.table()).value();
    // The size is passed along, so a zero byte inside the file does not end the copy.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A box can be a child of the editor without being on screen, so only a visible one counts; null
// when there is none.
QMessageBox *ShownBox(const MenuEditor &editor)
{
    for (QMessageBox *box : editor.findChildren<QMessageBox *>())
        if (box->isVisible())
            return box;
    return nullptr;
}

} // namespace

class EditorMenuFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheTableAndItsMarkersAsOneStep_data();
    void readsTheTableAndItsMarkersAsOneStep();
    void asksTheSideWhenNothingTellsIt();
    void refusedFileChangesNothing();
    void loadSettingsOffersTheMenuFile();
};

void EditorMenuFileTest::readsTheTableAndItsMarkersAsOneStep_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("rows");
    QTest::newRow("Axis") << static_cast<int>(Side::Axis) << "hangarg.mnu" << 11;
    // The name copy.mnu tells no side, so USA has to be recognised by what the file holds.
    QTest::newRow("USA, any name") << static_cast<int>(Side::Usa) << "copy.mnu" << 9;
    QTest::newRow("Britain") << static_cast<int>(Side::Britain) << "hangarb.mnu" << 9;
}

void EditorMenuFileTest::readsTheTableAndItsMarkersAsOneStep()
{
    QFETCH(int, side);
    QFETCH(QString, fileName);
    QFETCH(int, rows);
    WorkingDirectory directory;
    QVERIFY(WriteBytes(directory.path(fileName),
                       MenuFileOf(static_cast<Side>(side), "screen.pic", {{0, "First one"}})));
    auto editor = OpenEditor();
    QVERIFY(editor);
    // Starting on another side proves that the file switches it.
    ClickSide(*editor, side == kAxis ? kUsa : kAxis);
    // This edit belongs to the state that undo must come back to, 77 included.
    TypeInto(Field(*editor, 1, RowField::Left), "77");
    const MenuTable before = editor->model().table();

    QVERIFY(editor->openMenuFile(fileName));

    QVERIFY(Control<QRadioButton>(*editor, QStringLiteral("Option1_%1").arg(side))->isChecked());
    QCOMPARE(Control<QLineEdit>(*editor, "Text1")->text(), QString("screen.pic"));
    QCOMPARE(Field(*editor, 0, RowField::Caption)->text(), QString("First one"));
    // Counted because the loop alone would also pass with too few rows.
    int shown = 0;
    for (const int row : SideRows(editor->model().table())) {
        ++shown;
        const QRect rect(10 + row, 20 + 2 * row, 100 + row, 25);
        QCOMPARE(Field(*editor, row, RowField::Left)->text(), QString(" %1").arg(rect.left()));
        QCOMPARE(Field(*editor, row, RowField::Height)->text(), QString(" 25"));
        QLabel *marker = editor->locator()->marker(row);
        QVERIFY(!marker->isHidden());
        QCOMPARE(marker->geometry(), rect);
    }
    QCOMPARE(shown, rows);
    QVERIFY(TakeMessage(*editor).isEmpty());

    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    // A single Ctrl+Z has to take back side, picture name, captions and rectangles together.
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->model().table(), before);
    QVERIFY(editor->locator()->marker(0)->isHidden());
}

void EditorMenuFileTest::asksTheSideWhenNothingTellsIt()
{
    WorkingDirectory directory;
    // New captions in rows 8 and 9 are what leaves the side open; a new caption in row 0 alone, as
    // in the test above, does not.
    QVERIFY(WriteBytes(directory.path("shared.mnu"),
                       MenuFileOf(Side::Britain, "b.pic", {{8, "Reich"}, {9, "America"}})));
    auto editor = OpenEditor();
    QVERIFY(editor);

    // The call returns true with the question still on screen, and the model has no side until a
    // button answers it.
    QVERIFY(editor->openMenuFile("shared.mnu"));
    QVERIFY(!editor->model().side());
    QMessageBox *box = ShownBox(*editor);
    QVERIFY(box);
    QVERIFY(box->text().contains("shared.mnu"));
    auto *britain = box->findChild<QPushButton *>(QStringLiteral("Side_%1").arg(kBritain));
    QVERIFY(britain && box->findChild<QPushButton *>(QStringLiteral("Side_%1").arg(kUsa)));
    QTest::mouseClick(britain, Qt::LeftButton);

    QCOMPARE(editor->model().side(), Side::Britain);
    QCOMPARE(Field(*editor, 8, RowField::Caption)->text(), QString("Reich"));
    QCOMPARE(Field(*editor, 0, RowField::Caption)->text(), QString("Typhoon"));
}

void EditorMenuFileTest::refusedFileChangesNothing()
{
    WorkingDirectory directory;
    // Only the first 40 bytes are written, so the file breaks off before its end and reading has
    // to fail.
    QVERIFY(WriteBytes(directory.path("cut.mnu"), MenuFileOf(Side::Axis, "g.pic").left(40)));
    auto editor = OpenOnSide(directory, kUsa);
    QVERIFY(editor);
    const MenuTable before = editor->model().table();

    QVERIFY(!editor->openMenuFile("cut.mnu"));

    const QString message = TakeMessage(*editor);
    QVERIFY2(message.contains("cut.mnu") && message.contains("offset"), qPrintable(message));
    QCOMPARE(editor->model().table(), before);
}

void EditorMenuFileTest::loadSettingsOffersTheMenuFile()
{
    WorkingDirectory directory;
    QVERIFY(WriteBytes(directory.path("hangara.mnu"), MenuFileOf(Side::Usa, "a.pic")));
    auto editor = OpenOnSide(directory, kUsa);
    QVERIFY(editor);

    ClickButton(*editor, "Command3");

    QMessageBox *box = ShownBox(*editor);
    QVERIFY(box);
    QVERIFY(box->text().contains("hangara.txt") && box->text().contains("hangara.mnu"));
    auto *read = box->findChild<QPushButton *>("ReadMenuFile");
    QVERIFY(read);
    QTest::mouseClick(read, Qt::LeftButton);
    QCOMPARE(Control<QLineEdit>(*editor, "Text1")->text(), QString("a.pic"));
    QCOMPARE(Field(*editor, 2, RowField::Width)->text(), QString(" 102"));
    QVERIFY(TakeMessage(*editor).isEmpty());

    // Without either file there is nothing to offer: the settings file is named as missing.
    QVERIFY(QFile::remove(directory.path("hangara.mnu")));
    ClickButton(*editor, "Command3");
    // findChild sees hidden children too, so null also means that the box answered before is gone.
    QVERIFY(!editor->findChild<QPushButton *>("ReadMenuFile"));
    QVERIFY(TakeMessage(*editor).contains("hangara.txt"));
}

MENUMAKER_QTEST_MAIN(EditorMenuFileTest)
#include "editor_menu_file_test.moc"
