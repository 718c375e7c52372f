// Undo and redo walk back and forth through every change to the table, whichever window made
// it: typing, drags in the locator, a side, "Load settings". The fields, the markers and the
// current row follow each step.

#include "editor_test_support.h"
#include "menu_support.h"
#include "qt_test_main.h"

#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

enum class Travel
{
    Keys,    // the shortcut, with the focus in a field
    EditMenu // Edit > Undo and Edit > Redo, clicked
};

// What the user sees of the table in both windows, the current row aside.
QStringList Shown(const MenuEditor &editor)
{
    QStringList shown;
    for (int i = 0; i < kSideCount; ++i)
        if (Control<QRadioButton>(editor, QString("Option1_%1").arg(i))->isChecked())
            shown << QString("side %1").arg(i);
    shown << "picture " + Control<QLineEdit>(editor, "Text1")->text();
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        QStringList line{Label(editor, row)->text()};
        for (RowField field : kRowFields) {
            const QLineEdit *edit = Field(editor, row, field);
            line << (edit->isVisibleTo(&editor) ? edit->text() : "(hidden)");
        }
        // No locator yet shows no marker either.
        const RectangleLocator *locator = editor.locator();
        const QLabel *marker = locator ? locator->marker(row) : nullptr;
        if (!marker || marker->isHidden()) {
            line << "no marker";
        } else {
            const QRect box = marker->geometry();
            line << QString("marker %1 at %2,%3 %4x%5")
                        .arg(marker->text())
                        .arg(box.x())
                        .arg(box.y())
                        .arg(box.width())
                        .arg(box.height());
        }
        shown << QString("row %1: %2").arg(row).arg(line.join(" | "));
    }
    return shown;
}

// A settings file of the Axis side whose every row differs from what the test types.
QByteArray AxisSettings()
{
    QByteArray text;
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        text += QString("Loaded %1\r\n %2\r\n %3\r\n 40\r\n 12\r\n")
                    .arg(row)
                    .arg(row * 10)
                    .arg(row * 30)
                    .toLatin1();
    return text;
}

int CurrentRow(const MenuEditor &editor)
{
    return Control<QLabel>(editor, "PlaneRow")->text().toInt();
}

} // namespace

class EditorUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void walksBackAndForth_data();
    void walksBackAndForth();
    void fieldsLeaveTheirUndoToTheHistory_data();
    void fieldsLeaveTheirUndoToTheHistory();
};

void EditorUndoTest::walksBackAndForth_data()
{
    QTest::addColumn<Travel>("travel");
    QTest::addColumn<QKeySequence>("undoKey");
    QTest::addColumn<QKeySequence>("redoKey");

    QTest::newRow("Ctrl+Z, Ctrl+Shift+Z")
        << Travel::Keys << QKeySequence("Ctrl+Z") << QKeySequence("Ctrl+Shift+Z");
    QTest::newRow("Ctrl+Z, Ctrl+Y")
        << Travel::Keys << QKeySequence("Ctrl+Z") << QKeySequence("Ctrl+Y");
    QTest::newRow("Edit menu") << Travel::EditMenu << QKeySequence() << QKeySequence();
}

void EditorUndoTest::walksBackAndForth()
{
    QFETCH(Travel, travel);
    QFETCH(QKeySequence, undoKey);
    QFETCH(QKeySequence, redoKey);

    WorkingDirectory directory;
    auto editor = OpenBesidePicture(directory);
    QVERIFY(editor);

    // What each step leaves on the screen, and the row it changed (-1: many or none).
    QList<QStringList> shown{Shown(*editor)};
    QList<int> stepRows;
    const auto stepDone = [&](int row) {
        shown << Shown(*editor);
        stepRows << row;
    };
    const auto measure = [&](int row, int left, int top, int width, int height) {
        ClickRowLabel(*editor, row);
        QVERIFY(editor->locator()->isVisible());
        Drag(*editor->locator(), left, top, width, height);
        stepDone(row);
    };

    ClickSide(*editor, kAxis);
    stepDone(-1);
    QVERIFY(ClickFile(*editor, "screen.bmp"));
    TypeInto(Field(*editor, 0, RowField::Caption), "Me 109");
    stepDone(0);
    measure(2, 100, 50, 160, 30);
    TypeInto(Field(*editor, 4, RowField::Left), " 12");
    stepDone(4);
    measure(5, 300, 200, 80, 20);
    QVERIFY(WriteBytes(directory.path("hangarg.txt"), AxisSettings()));
    TypeInto(Field(*editor, 1, RowField::Caption), "X");
    stepDone(1);
    measure(2, 400, 300, 150, 25);
    ClickButton(*editor, "Command3");
    QCOMPARE(TakeMessage(*editor), QString());
    stepDone(-1);
    TypeInto(Control<QLineEdit>(*editor, "Text1"), "other.pic");
    stepDone(-1);
    ClickSide(*editor, kUsa);
    stepDone(-1);
    // Each step is one: a run of typing in a field, a drag, a side, a file read.
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(shown[i] != shown[i - 1], qPrintable(QString("step %1 shows no change").arg(i)));

    QVERIFY(Activate(*editor));
    QAction *undo = ActionNamed(*editor, "UndoAction");
    QAction *redo = ActionNamed(*editor, "RedoAction");
    QLineEdit *focusField = Field(*editor, 3, RowField::Caption);
    const auto go = [&](bool back) {
        if (travel == Travel::EditMenu) {
            QVERIFY(ClickMenuEntry(*editor, "Edit", back ? undo : redo));
            return;
        }
        focusField->setFocus();
        QTest::keySequence(focusField, back ? undoKey : redoKey);
    };

    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    for (int step = int(stepRows.size()) - 1; step >= 0; --step) {
        const int rowBefore = CurrentRow(*editor);
        go(true);
        QCOMPARE(Shown(*editor), shown[step]);
        QCOMPARE(CurrentRow(*editor), stepRows[step] >= 0 ? stepRows[step] : rowBefore);
        QVERIFY(redo->isEnabled());
    }
    QVERIFY(!undo->isEnabled());
    for (int step = 0; step < stepRows.size(); ++step) {
        const int rowBefore = CurrentRow(*editor);
        go(false);
        QCOMPARE(Shown(*editor), shown[step + 1]);
        QCOMPARE(CurrentRow(*editor), stepRows[step] >= 0 ? stepRows[step] : rowBefore);
        QVERIFY(undo->isEnabled());
    }
    QVERIFY(!redo->isEnabled());
}

void EditorUndoTest::fieldsLeaveTheirUndoToTheHistory_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("expected");

    // The typing of one field since the last step goes back as a whole, and nothing more.
    QTest::newRow("caption, undo") << "Text2_0" << QKeySequence("Ctrl+Z") << "Bf 109K";
    QTest::newRow("L, undo") << "Text3_7" << QKeySequence("Ctrl+Z") << "";
    QTest::newRow("picture name, undo") << "Text1" << QKeySequence("Ctrl+Z") << "hangarg.pic";
    // Nothing to redo: the field's own redo does not step in either.
    QTest::newRow("caption, redo") << "Text2_0" << QKeySequence("Ctrl+Shift+Z") << "typed";
    QTest::newRow("L, Ctrl+Y") << "Text3_7" << QKeySequence("Ctrl+Y") << "typed";
}

void EditorUndoTest::fieldsLeaveTheirUndoToTheHistory()
{
    QFETCH(QString, field);
    QFETCH(QKeySequence, key);
    QFETCH(QString, expected);

    WorkingDirectory directory;
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    auto *edit = Control<QLineEdit>(*editor, field);
    TypeInto(edit, "typed");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "d");

    QTest::keySequence(edit, key);
    QCOMPARE(edit->text(), expected);
    // The model holds what the field shows, and one more undo goes back past the side.
    const std::string held =
        field == "Text1"
            ? editor->model().pictureName()
            : editor->model().rowText(field.mid(6).toInt(), RowField(field.mid(4, 1).toInt() - 2));
    QCOMPARE(QString::fromStdString(held), expected);
    if (expected != "typed") {
        QTest::keySequence(edit, key);
        QVERIFY(!editor->model().side().has_value());
        QCOMPARE(edit->text(), QString());
    }
}

MENUMAKER_QTEST_MAIN(EditorUndoTest)
#include "editor_undo_test.moc"
