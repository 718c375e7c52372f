// The whole job by keyboard alone: side, file type, image, each row's label, measuring in the
// locator, the next row, and the two commands, and the files it writes.

#include "editor_test_support.h"
#include "menu_bytes.h"
#include "qt_test_main.h"

#include <QApplication>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

// Keys as the user types them: to whatever has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : QApplication::activeWindow(), key, modifiers);
    }
}

QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Tab until `name` has the focus; false when a whole round of the window never reaches it.
bool TabTo(const QString &name)
{
    for (int i = 0; i < 100 && FocusName() != name; ++i)
        Press(Qt::Key_Tab);
    return FocusName() == name;
}

QStringList RowTexts(const MenuEditor &editor, int row)
{
    QStringList texts;
    for (RowField field : {RowField::Left, RowField::Top, RowField::Width, RowField::Height})
        texts << Field(editor, row, field)->text();
    return texts;
}

} // namespace

class EditorKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeJobByKeys();
    void optionsMoveWithArrows_data();
    void optionsMoveWithArrows();
    void rowLabelKeysClick_data();
    void rowLabelKeysClick();
};

void EditorKeyboardTest::wholeJobByKeys()
{
    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("other.bmp"), Qt::darkRed, "BMP"));
    QVERIFY(WriteImage(directory.path("screen.bmp"), Qt::darkGreen, "BMP"));
    QVERIFY(WriteBytes(directory.path("notes.doc"), "notes"));
    auto editor = OpenActiveEditor();
    QVERIFY(editor);

    // Side: the first option, then the arrows down to Axis, which Space chooses.
    QVERIFY(TabTo("Option1_0"));
    Press(Qt::Key_Space);
    QCOMPARE(editor->model().side(), std::optional<Side>(Side::Usa));
    Press(Qt::Key_Down, Qt::NoModifier, 2);
    QCOMPARE(editor->model().side(), std::optional<Side>(Side::Usa));
    Press(Qt::Key_Space);
    QCOMPARE(editor->model().side(), std::optional<Side>(Side::Axis));
    QCOMPARE(Control<QLineEdit>(*editor, "Text1")->text(), QString("hangarg.pic"));

    // File type and image.
    QVERIFY(TabTo("Option2_0"));
    Press(Qt::Key_Space);
    QCOMPARE(ListedFiles(*editor), (QStringList{"other.bmp", "screen.bmp"}));
    // The focus comes to the first entry without choosing it; the arrow chooses the next.
    QVERIFY(TabTo("File1"));
    QVERIFY(!editor->model().pictureChosen());
    Press(Qt::Key_Down);
    QVERIFY(editor->model().pictureChosen());

    // The keys in the locator move and size a rectangle: the first one is typed.
    QVERIFY(TabTo("Text3_0"));
    for (const char *value : {"10", "5", "10", "2"}) {
        QTest::keyClicks(QApplication::focusWidget(), value);
        Press(Qt::Key_Tab);
    }

    // The first row's label opens the locator.
    QVERIFY(TabTo("Label2_0"));
    Press(Qt::Key_Space);
    RectangleLocator *locator = editor->locator();
    QVERIFY(locator);
    QVERIFY(locator->isVisible());
    QCOMPARE(Control<QLabel>(*locator, "Label1")->text(), QString("screen.bmp"));
    QCOMPARE(editor->model().currentRow(), 0);
    QVERIFY(Activate(*locator));

    // The keys make the typed rectangle 40 x 12 and move it to 30, 20, by tens and ones.
    Press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, 3);
    Press(Qt::Key_Down, Qt::ShiftModifier, 10);
    Press(Qt::Key_Right, Qt::ControlModifier, 2);
    Press(Qt::Key_Down, Qt::NoModifier, 15);
    QCOMPARE(RowTexts(*editor, 0), (QStringList{" 30", " 20", " 40", " 12"}));

    // The next row starts from the rectangle placed last; 50 units further down.
    Press(Qt::Key_PageDown);
    QCOMPARE(editor->model().currentRow(), 1);
    Press(Qt::Key_Down, Qt::NoModifier, 50);
    QCOMPARE(RowTexts(*editor, 1), (QStringList{" 30", " 70", " 40", " 12"}));

    // Back to the editor, and "Make  .mnu file" by Return.
    QVERIFY(Activate(*editor));
    QVERIFY(TabTo("Command1"));
    Press(Qt::Key_Return);
    QCOMPARE(TakeMessage(*editor), QString());
    QList<MenuEntry> entries;
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        const QStringList values = RowTexts(*editor, row);
        entries.append({Field(*editor, row, RowField::Caption)->text().toLatin1(),
                        values[0].toInt(), values[1].toInt(), values[2].toInt(),
                        values[3].toInt()});
    }
    QCOMPARE(entries[1].top, 70);
    QCOMPARE(ReadBytes(directory.path("hangarg.mnu")), MenuFile("hangarg.pic", entries));

    // A later run: Axis and "Load settings" by keys bring the measured rows back.
    editor.reset();
    auto later = OpenEditor();
    QVERIFY(later);
    QVERIFY(Activate(*later));
    QVERIFY(TabTo("Option1_0"));
    Press(Qt::Key_Down, Qt::NoModifier, 2);
    Press(Qt::Key_Space);
    QCOMPARE(later->model().side(), std::optional<Side>(Side::Axis));
    QVERIFY(TabTo("Command3"));
    Press(Qt::Key_Return);
    QCOMPARE(TakeMessage(*later), QString());
    QCOMPARE(RowTexts(*later, 0), (QStringList{" 30", " 20", " 40", " 12"}));
    QCOMPARE(RowTexts(*later, 1), (QStringList{" 30", " 70", " 40", " 12"}));
}

void EditorKeyboardTest::optionsMoveWithArrows_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The key that chooses the option the arrow went to; 0 where the arrow chooses it.
    QTest::addColumn<int>("choose");

    // A side change refills the table: the arrows only go to the option.
    QTest::newRow("side down, Space")
        << "Option1" << kUsa << int(Qt::Key_Down) << kBritain << int(Qt::Key_Space);
    QTest::newRow("side up, Return")
        << "Option1" << kAxis << int(Qt::Key_Up) << kBritain << int(Qt::Key_Return);
    QTest::newRow("side right, Enter")
        << "Option1" << kUsa << int(Qt::Key_Right) << kBritain << int(Qt::Key_Enter);
    QTest::newRow("pattern down") << "Option2" << kJpg << int(Qt::Key_Down) << kGif << 0;
    QTest::newRow("pattern up to the first") << "Option2" << kJpg << int(Qt::Key_Up) << kBmp << 0;
}

void EditorKeyboardTest::optionsMoveWithArrows()
{
    QFETCH(QString, group);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(int, choose);

    WorkingDirectory directory;
    for (const char *name : {"a.bmp", "b.gif", "c.jpg"})
        QVERIFY(WriteBytes(directory.path(name), "image"));
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    const QString start = QStringLiteral("%1_%2").arg(group).arg(from);
    QVERIFY(TabTo(group + "_0"));
    Press(Qt::Key_Down, Qt::NoModifier, from);
    Press(Qt::Key_Space);
    QCOMPARE(FocusName(), start);

    Press(static_cast<Qt::Key>(key));
    const QString target = QStringLiteral("%1_%2").arg(group).arg(to);
    QCOMPARE(FocusName(), target);
    if (choose) {
        QVERIFY(Control<QRadioButton>(*editor, start)->isChecked());
        QCOMPARE(editor->model().side(), std::optional<Side>(static_cast<Side>(from)));
        QVERIFY(Control<QRadioButton>(*editor, target)->accessibleDescription().contains("Space"));
        Press(static_cast<Qt::Key>(choose));
    }
    QVERIFY(Control<QRadioButton>(*editor, target)->isChecked());
    if (group == "Option1") {
        QCOMPARE(editor->model().side(), std::optional<Side>(static_cast<Side>(to)));
    } else {
        const std::array<QString, 4> listed{"a.bmp", "c.jpg", "b.gif", ""};
        QCOMPARE(ListedFiles(*editor), QStringList{listed[to]});
    }
}

void EditorKeyboardTest::rowLabelKeysClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("picture");

    QTest::newRow("Space, no picture") << int(Qt::Key_Space) << false;
    QTest::newRow("Space, picture chosen") << int(Qt::Key_Space) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << true;
}

void EditorKeyboardTest::rowLabelKeysClick()
{
    QFETCH(int, key);
    QFETCH(bool, picture);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kBritain, picture);
    QVERIFY(editor);
    QVERIFY(Activate(*editor));
    // The label of the exit row, reached from the field before it.
    Field(*editor, 9, RowField::Height)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("Label2_10"));

    Press(static_cast<Qt::Key>(key));
    QCOMPARE(editor->model().currentRow(), 10);
    QCOMPARE(Control<QLabel>(*editor, "PlaneRow")->text(), QString("10"));
    QVERIFY(editor->locator());
    QCOMPARE(editor->locator()->windowTitle(),
             QString("EXIT:  Click and drag!  Right click when done"));
    QCOMPARE(editor->locator()->isVisible(), picture);
}

MENUMAKER_QTEST_MAIN(EditorKeyboardTest)
#include "editor_keyboard_test.moc"
