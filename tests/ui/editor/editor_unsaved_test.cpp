// Leaving with changes that no file holds asks first: make the files, discard them, or stay.
// A table as the files last had it ends the program at once.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

enum class Leave
{
    ExitButton,
    TitleBarClose,
    CtrlQ
};

enum class Before
{
    Nothing,            // the table as it started
    TypedCaption,       // Axis, then a caption typed
    MadeThenTyped,      // "Make  .mnu file", then a caption typed
    MadeTypedAndUndone, // the same, with the typing undone again
    Loaded,             // "Load settings" of a file as the table holds it
    CannotWrite         // a caption typed, and the menu file's name taken by a folder
};

// Exit codes of the event loop: the program ended itself, or the test ended it.
constexpr int kEndedByProgram = 0;
constexpr int kEndedByTest = 7;

QMessageBox *VisibleBox(const MenuEditor &editor)
{
    for (QMessageBox *box : editor.findChildren<QMessageBox *>())
        if (box->isVisible())
            return box;
    return nullptr;
}

void Prepare(MenuEditor &editor, const WorkingDirectory &directory, Before before)
{
    if (before == Before::Nothing)
        return;
    ClickSide(editor, kAxis);
    if (before == Before::Loaded) {
        ClickButton(editor, "Command1");
        TypeInto(Field(editor, 0, RowField::Caption), "changed");
        ClickButton(editor, "Command3");
        return;
    }
    if (before == Before::MadeThenTyped || before == Before::MadeTypedAndUndone)
        ClickButton(editor, "Command1");
    if (before == Before::CannotWrite)
        QDir().mkdir(directory.path("hangarg.mnu"));
    TypeInto(Field(editor, 0, RowField::Caption), "Me 109");
    if (before == Before::MadeTypedAndUndone)
        QTest::keyClick(Field(editor, 0, RowField::Caption), Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class EditorUnsavedTest : public QObject
{
    Q_OBJECT

private slots:
    void asksBeforeLeaving_data();
    void asksBeforeLeaving();
};

void EditorUnsavedTest::asksBeforeLeaving_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<Before>("before");
    // The button clicked in the question; NoButton: no question is expected.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("filesHoldTheCaption");

    QTest::newRow("nothing changed, Exit")
        << Leave::ExitButton << Before::Nothing << QMessageBox::NoButton << true << false;
    QTest::newRow("made, typed and undone, close")
        << Leave::TitleBarClose << Before::MadeTypedAndUndone << QMessageBox::NoButton << true
        << false;
    QTest::newRow("loaded, Ctrl+Q")
        << Leave::CtrlQ << Before::Loaded << QMessageBox::NoButton << true << false;
    QTest::newRow("typed, Exit, make the files")
        << Leave::ExitButton << Before::TypedCaption << QMessageBox::Save << true << true;
    QTest::newRow("made then typed, close, make the files")
        << Leave::TitleBarClose << Before::MadeThenTyped << QMessageBox::Save << true << true;
    QTest::newRow("typed, Ctrl+Q, discard")
        << Leave::CtrlQ << Before::TypedCaption << QMessageBox::Discard << true << false;
    QTest::newRow("typed, Exit, cancel")
        << Leave::ExitButton << Before::TypedCaption << QMessageBox::Cancel << false << false;
    QTest::newRow("typed, close, cancel")
        << Leave::TitleBarClose << Before::TypedCaption << QMessageBox::Cancel << false << false;
    QTest::newRow("cannot write, Exit, make the files")
        << Leave::ExitButton << Before::CannotWrite << QMessageBox::Save << false << false;
}

void EditorUnsavedTest::asksBeforeLeaving()
{
    QFETCH(Leave, leave);
    QFETCH(Before, before);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, ends);
    QFETCH(bool, filesHoldTheCaption);

    WorkingDirectory directory;
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    Prepare(*editor, directory, before);
    QCOMPARE(TakeMessage(*editor), QString());
    const bool madeBefore = QFile::exists(directory.path("hangarg.txt"));

    QString question;
    QString error;
    bool stillShown = false;
    // The commands run inside the program's event loop, which they may end.
    QTimer::singleShot(0, editor.get(), [&] {
        switch (leave) {
        case Leave::ExitButton:
            ClickButton(*editor, "Command2");
            break;
        case Leave::TitleBarClose:
            editor->close();
            break;
        case Leave::CtrlQ:
            QTest::keyClick(editor.get(), Qt::Key_Q, Qt::ControlModifier);
            break;
        }
        if (QMessageBox *box = VisibleBox(*editor)) {
            question = box->text();
            if (answer != QMessageBox::NoButton)
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
        }
        QTimer::singleShot(0, editor.get(), [&] {
            stillShown = editor->isVisible();
            if (QMessageBox *box = VisibleBox(*editor))
                error = box->text();
            QCoreApplication::exit(kEndedByTest);
        });
    });
    QCOMPARE(QApplication::exec(), ends ? kEndedByProgram : kEndedByTest);

    QCOMPARE(question.isEmpty(), answer == QMessageBox::NoButton);
    QCOMPARE(!stillShown, ends);
    if (before == Before::CannotWrite)
        QVERIFY2(error.contains("hangarg.mnu"), qPrintable(error));
    else
        QCOMPARE(error, QString());
    // What the files hold: the typed caption only when they were made on the way out.
    const QByteArray settings = ReadBytes(directory.path("hangarg.txt"));
    QCOMPARE(settings.contains("Me 109"), filesHoldTheCaption);
    if (!filesHoldTheCaption && !madeBefore && before != Before::Loaded)
        QVERIFY(!QFile::exists(directory.path("hangarg.txt")));
    if (!ends)
        QCOMPARE(Field(*editor, 0, RowField::Caption)->text(), QString("Me 109"));
}

MENUMAKER_QTEST_MAIN(EditorUnsavedTest)
#include "editor_unsaved_test.moc"
