// What assistive technology reads from the editor: names that hold the visible texts, and row
// labels that are buttons, can be pressed and tell which row is current.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

QAccessibleInterface *Accessible(QWidget *widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

} // namespace

class EditorAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void namesHoldTheVisibleText_data();
    void namesHoldTheVisibleText();
    void rowLabelsArePressableButtons_data();
    void rowLabelsArePressableButtons();
    void currentRowLabelIsSelected();
};

void EditorAccessibilityTest::namesHoldTheVisibleText_data()
{
    QTest::addColumn<int>("side"); // -1: none
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("visible"); // what the screen shows on or for the control

    QTest::newRow("make command") << -1 << "Command1"
                                  << "Make  .mnu file";
    QTest::newRow("load command") << kAxis << "Command3"
                                  << "Load settings";
    QTest::newRow("exit command") << -1 << "Command2"
                                  << "Exit";
    QTest::newRow("picture name label") << -1 << "Label1"
                                        << "Picfile Name";
    QTest::newRow("picture name field") << kUsa << "Text1"
                                        << "Picfile Name";
    QTest::newRow("USA") << -1 << "Option1_0"
                         << "USA";
    QTest::newRow("Britain") << -1 << "Option1_1"
                             << "Britain";
    QTest::newRow("Axis") << -1 << "Option1_2"
                          << "Axis";
    QTest::newRow("bitmaps") << -1 << "Option2_0"
                             << ".BMP";
    QTest::newRow("JPEG") << -1 << "Option2_1"
                          << ".JPG";
    QTest::newRow("GIF") << -1 << "Option2_2"
                         << ".GIF";
    QTest::newRow("all files") << -1 << "Option2_3"
                               << "All";
    QTest::newRow("aircraft row label") << kAxis << "Label2_1"
                                        << "Bf 109G";
    QTest::newRow("other side row label") << kBritain << "Label2_8"
                                          << "Germany";
    QTest::newRow("exit row label") << kUsa << "Label2_10"
                                    << "EXIT";
}

void EditorAccessibilityTest::namesHoldTheVisibleText()
{
    QFETCH(int, side);
    QFETCH(QString, control);
    QFETCH(QString, visible);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, side);
    QVERIFY(editor);
    QWidget *widget = Control<QWidget>(*editor, control);
    QAccessibleInterface *accessible = Accessible(widget);
    QVERIFY(accessible);

    const QString name = accessible->text(QAccessible::Name);
    QVERIFY2(name.contains(visible), qPrintable(name));
    // The text is what the control shows, or what its label shows for it.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), visible);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), visible);
    else
        QCOMPARE(Control<QLabel>(*editor, "Label1")->buddy(), widget);
}

void EditorAccessibilityTest::rowLabelsArePressableButtons_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("name");

    QTest::newRow("first row, picture chosen") << kAxis << 0 << true << "Bf 109K";
    QTest::newRow("side row, no picture") << kAxis << 9 << false << "USA";
    QTest::newRow("blank row on USA") << kUsa << 7 << true << "Row 8";
}

void EditorAccessibilityTest::rowLabelsArePressableButtons()
{
    QFETCH(int, side);
    QFETCH(int, row);
    QFETCH(bool, picture);
    QFETCH(QString, name);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, side, picture);
    QVERIFY(editor);
    QAccessibleInterface *accessible = Accessible(Label(*editor, row));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->state().focusable);

    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(editor->model().currentRow(), row);
    QVERIFY(editor->locator());
    QCOMPARE(editor->locator()->isVisible(), picture);
}

void EditorAccessibilityTest::currentRowLabelIsSelected()
{
    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    for (int clicked : {4, 10, 0}) {
        ClickRowLabel(*editor, clicked);
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            const QAccessible::State state = Accessible(Label(*editor, row))->state();
            QVERIFY(state.selectable);
            QCOMPARE(bool(state.selected), row == clicked);
        }
    }
}

MENUMAKER_QTEST_MAIN(EditorAccessibilityTest)
#include "editor_accessibility_test.moc"
