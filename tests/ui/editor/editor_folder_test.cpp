// The working folder: chosen by File > Open Folder… or by dropping a folder on either window,
// shown below the client area, and used as it is when each command runs, even after it was
// renamed. Images dropped on either window are shown in the locator from wherever they lie.

#include "drop_support.h"
#include "editor_test_support.h"
#include "qt_test_main.h"
#include "unprivileged_rerun.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

// The two windows that accept drops. DropTarget turns a value into the actual widget, and test
// rows carry it as a column.
enum class Target
{
    Editor,
    Locator
};

// The ways a user can change the working folder. One test body serves all three, so each must end
// in the same state.
enum class Way
{
    OpenFolderDialog,
    DropOnEditor,
    DropOnLocator
};

// Resolves symbolic links and "." so that two spellings of one folder compare equal, for example
// when the temporary directory is reached through a link. A path that does not exist gives an
// empty string, so compare only paths that exist.
QString Canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Reads the tooltip, not the label's text, because the text may be shortened in the middle while
// the tooltip holds the whole path.
QString ShownFolder(const MenuEditor &editor)
{
    return ToolTipAsShown(Control<QLabel>(editor, "WorkingFolder")->toolTip());
}

// The window a drop goes to; the locator is made (hidden) by a row-label click.
QWidget *DropTarget(MenuEditor &editor, Target target)
{
    if (target == Target::Editor)
        return &editor;
    // The click must come before locator() is asked for, since it is what makes that window. It
    // also makes row 0 the current row.
    ClickRowLabel(editor, 0);
    return editor.locator();
}

// Ctrl+Shift+O, then the path in the folder dialog and Enter.
void OpenFolderByDialog(MenuEditor &editor, const QString &path)
{
    bool typed = false;
    // Queued before the shortcut is sent: the key click does not return while the modal dialog is
    // open, so the lambda has to run inside the dialog's own event loop.
    QTimer::singleShot(0, &editor, [&] {
        // The child looked up below by the name "fileNameEdit" belongs to Qt's own file dialog; a
        // native dialog would have no such widget.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Set whole: the completer would take the keys of a typed path.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        typed = true;
    });
    QTest::keyClick(&editor, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    // A failure here leaves only this helper. The calling test is marked as failed but goes on
    // with its next statement.
    QVERIFY2(typed, "no folder dialog");
}

} // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name and
// "_data", if there is one. Each test creates its WorkingDirectory before the editor, because the
// editor starts in the folder that is current when it opens; the reverse order of destruction then
// closes the editor before the folder goes.
class EditorFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void anotherFolderBecomesTheWorkingFolder_data();
    void anotherFolderBecomesTheWorkingFolder();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void commandsFollowARenamedFolder();
    void workingFolderCannotBeRenamedOnWindows();
    void longFolderIsShortenedInTheMiddle();
    void droppedImageIsShownFromWhereItLies_data();
    void droppedImageIsShownFromWhereItLies();
    void takesOneLocalFileOrFolder_data();
    void takesOneLocalFileOrFolder();
};

void EditorFolderTest::anotherFolderBecomesTheWorkingFolder_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("Open Folder") << Way::OpenFolderDialog;
    QTest::newRow("dropped on the editor") << Way::DropOnEditor;
    QTest::newRow("dropped on the locator") << Way::DropOnLocator;
}

// Each folder holds one image with its own name and colour, so the file list, the locator's
// picture and the written files all tell which folder is in use.
void EditorFolderTest::anotherFolderBecomesTheWorkingFolder()
{
    QFETCH(Way, way);

    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("first.bmp"), Qt::red, "BMP"));
    QTemporaryDir other;
    QVERIFY(WriteImage(other.filePath("second.bmp"), Qt::blue, "BMP"));
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    QCOMPARE(Canonical(ShownFolder(*editor)), Canonical(directory.path(".")));
    // The side is chosen once, before the folder changes. The hangarg files expected further down
    // therefore also show that the choice outlives the change.
    ClickSide(*editor, kAxis);

    switch (way) {
    case Way::OpenFolderDialog:
        OpenFolderByDialog(*editor, other.path());
        break;
    case Way::DropOnEditor:
        QVERIFY(DropPath(editor.get(), other.path()));
        break;
    case Way::DropOnLocator:
        QVERIFY(DropPath(DropTarget(*editor, Target::Locator), other.path()));
        break;
    }
    QCOMPARE(TakeMessage(*editor), QString());

    // The folder of the whole process moves, not just the label, so relative file names now
    // resolve in the new folder.
    QCOMPARE(Canonical(QDir::currentPath()), Canonical(other.path()));
    QCOMPARE(Canonical(ShownFolder(*editor)), Canonical(other.path()));
    QCOMPARE(ListedFiles(*editor), QStringList{"second.bmp"});
    QVERIFY(ClickFile(*editor, "second.bmp"));
    QCOMPARE(editor->locator()->image().pixelColor(0, 0), QColor(Qt::blue));
    ClickButton(*editor, "Command1");
    QCOMPARE(TakeMessage(*editor), QString());
    QVERIFY(QFile::exists(other.filePath("hangarg.mnu")));
    QVERIFY(QFile::exists(other.filePath("hangarg.txt")));
    // A file here would mean that the command still wrote to the folder it started in.
    QVERIFY(!QFile::exists(directory.path("hangarg.mnu")));
}

void EditorFolderTest::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<bool>("unreadable"); // else: gone before it was dropped
    QTest::newRow("no read permission") << true;
    QTest::newRow("removed") << false;
}

void EditorFolderTest::refusesWhatCannotBeRead()
{
    QFETCH(bool, unreadable);
    // Root can read a folder whatever its permissions say, so this row means something only for an
    // ordinary user.
    if (unreadable)
        MENUMAKER_RUN_UNPRIVILEGED_AS_ROOT();

    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("first.bmp"), Qt::red, "BMP"));
    QTemporaryDir other;
    const QString folder = other.filePath("closed");
    QVERIFY(QDir().mkdir(folder));
    if (unreadable) {
        // Write permission alone leaves the folder in existence but impossible to list. Where the
        // system does not enforce this, the check below skips the row.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner));
        if (QDir(folder).isReadable())
            QSKIP("this user reads every folder");
    } else {
        // Made and removed again, so the path is well formed and its parent exists, but nothing is
        // there when it is dropped.
        QVERIFY(QDir().rmdir(folder));
    }
    auto editor = OpenEditor();
    QVERIFY(editor);
    const QString before = QDir::currentPath();

    // The result is left unchecked: what counts is that a message names the folder and that the
    // current path, the label and the file list stay as they were.
    DropPath(editor.get(), folder);
    QVERIFY2(TakeMessage(*editor).contains(QFileInfo(folder).fileName()), "no message");
    QCOMPARE(QDir::currentPath(), before);
    QCOMPARE(Canonical(ShownFolder(*editor)), Canonical(before));
    QCOMPARE(ListedFiles(*editor), QStringList{"first.bmp"});
    // Gives the owner access again before the temporary directory is cleaned up. In the "removed"
    // row there is nothing to change, and the result is ignored.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void EditorFolderTest::commandsFollowARenamedFolder()
{
#ifdef Q_OS_WIN
    QSKIP("Windows: a program's working folder cannot be renamed");
#endif
    WorkingDirectory directory;
    QVERIFY(QDir().mkdir(directory.path("before")));
    QVERIFY(WriteImage(directory.path("before/screen.bmp"), Qt::green, "BMP"));
    QVERIFY(QDir::setCurrent(directory.path("before")));
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);

    // Renamed without the editor's doing. Elsewhere than on Windows a process's working folder is
    // tied to the directory itself and not to its name, so relative paths keep working under the
    // new name.
    QVERIFY(QDir().rename(directory.path("before"), directory.path("after")));
    ClickButton(*editor, "Command1");
    QCOMPARE(TakeMessage(*editor), QString());
    QVERIFY(QFile::exists(directory.path("after/hangarg.mnu")));
    QVERIFY(QFile::exists(directory.path("after/hangarg.txt")));
    // An editor that remembered the old path could have created it anew when writing; the folder
    // must not come back.
    QVERIFY(!QFileInfo::exists(directory.path("before")));
    QCOMPARE(Canonical(ShownFolder(*editor)), Canonical(directory.path("after")));

    // Overwrites the caption so that the load has something to undo: "Bf 109K" can return only
    // from the settings just saved in the renamed folder.
    TypeInto(Field(*editor, 0, RowField::Caption), "changed");
    ClickButton(*editor, "Command3");
    QCOMPARE(TakeMessage(*editor), QString());
    QCOMPARE(Field(*editor, 0, RowField::Caption)->text(), QString("Bf 109K"));
    ClickPattern(*editor, kAll);
    QCOMPARE(ListedFiles(*editor), (QStringList{"hangarg.mnu", "hangarg.txt", "screen.bmp"}));
    QVERIFY(ClickFile(*editor, "screen.bmp"));
    QCOMPARE(TakeMessage(*editor), QString());
    QCOMPARE(editor->locator()->image().pixelColor(0, 0), QColor(Qt::green));
    // Leaves the subfolder before the WorkingDirectory object is destroyed at the end of the test.
    QVERIFY(QDir::setCurrent(directory.path(".")));
}

// Windows holds a program's working folder open, so it keeps its name: the commands still work
// there.
void EditorFolderTest::workingFolderCannotBeRenamedOnWindows()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows refuses to rename a program's working folder");
#endif
    WorkingDirectory directory;
    QVERIFY(QDir().mkdir(directory.path("before")));
    QVERIFY(QDir::setCurrent(directory.path("before")));
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);

    // The refused rename is the precondition of this test; the rest checks that saving and the
    // label still use the old name.
    QVERIFY(!QDir().rename(directory.path("before"), directory.path("after")));
    ClickButton(*editor, "Command1");
    QCOMPARE(TakeMessage(*editor), QString());
    QVERIFY(QFile::exists(directory.path("before/hangarg.mnu")));
    QCOMPARE(Canonical(ShownFolder(*editor)), Canonical(directory.path("before")));
    QVERIFY(QDir::setCurrent(directory.path(".")));
}

// The nested part is 6 x 26 + 11 = 167 characters, which leaves 93 of the 260 for the temporary
// folder in front of it.
void EditorFolderTest::longFolderIsShortenedInTheMiddle()
{
    WorkingDirectory directory;
    // Long enough to be shortened, short enough for Windows' 260-character path limit.
    const QString deep =
        directory.path(QString("a-rather-long-folder-name/").repeated(6) + "the-screens");
    QVERIFY(QDir().mkpath(deep));
    auto editor = OpenEditor();
    QVERIFY(editor);
    QVERIFY(DropPath(editor.get(), deep));

    const auto *label = Control<QLabel>(*editor, "WorkingFolder");
    // Qt reports the path with forward slashes, while the label shows the platform's own
    // separators.
    const QString path = QDir::toNativeSeparators(QDir::currentPath());
    QCOMPARE(ToolTipAsShown(label->toolTip()), path);
    const QString shown = label->text();
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    // Measured in the label's own font, so the shortened text must really fit and not merely
    // contain the ellipsis (U+2026).
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    // Both ends stay: where the path starts and the folder's own name.
    QVERIFY(shown.startsWith(path.left(3)));
    QVERIFY(shown.endsWith("the-screens"));
}

void EditorFolderTest::droppedImageIsShownFromWhereItLies_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("image");

    QTest::newRow("BMP on the editor") << Target::Editor << "shot.bmp" << true;
    QTest::newRow("JPEG on the locator") << Target::Locator << "Shot.JPG" << true;
    // The content decides, not the extension: BMP data named .txt is shown, while the text named
    // .bmp in the next row is refused.
    QTest::newRow("BMP named .txt on the editor") << Target::Editor << "shot.txt" << true;
    QTest::newRow("not an image, on the locator") << Target::Locator << "notes.bmp" << false;
}

void EditorFolderTest::droppedImageIsShownFromWhereItLies()
{
    QFETCH(Target, target);
    QFETCH(QString, fileName);
    QFETCH(bool, image);

    WorkingDirectory directory;
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(fileName);
    const char *format = fileName.endsWith(".JPG") ? "JPG" : "BMP";
    QVERIFY(image ? WriteImage(path, Qt::magenta, format) : WriteBytes(path, "no picture"));
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    QWidget *window = DropTarget(*editor, target);

    // The drop is accepted even when the file turns out not to be an image; that is reported
    // afterwards by a message naming the file.
    QVERIFY(DropPath(window, path));
    const QString message = TakeMessage(*editor);
    QCOMPARE(editor->model().pictureChosen(), image);
    if (image) {
        QCOMPARE(message, QString());
        QCOMPARE(editor->locator()->image().size(), QSize(640, 480));
        // The centre of a 640 x 480 image. Magenta is 255, 0, 255, and the three deviations are
        // added up: 254, 1, 254 gives 3, which is below the limit of 8.
        const QColor middle = editor->locator()->image().pixelColor(320, 240);
        // JPEG may round a channel.
        QVERIFY(qAbs(middle.red() - 255) + middle.green() + qAbs(middle.blue() - 255) < 8);
        QCOMPARE(Control<QLabel>(*editor->locator(), "Label1")->text(), fileName);
    } else {
        QVERIFY2(message.contains(fileName), qPrintable(message));
    }
    // Nothing was written where the files go, and the working folder stays.
    QCOMPARE(QDir(directory.path(".")).entryList(QDir::Files), QStringList());
    QCOMPARE(Canonical(QDir::currentPath()), Canonical(directory.path(".")));
}

void EditorFolderTest::takesOneLocalFileOrFolder_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");

    // No row creates the file it names, so whether a drag is taken must not depend on the file
    // being there.
    QTest::newRow("a file") << QList<QUrl>{QUrl::fromLocalFile("/tmp/shot.bmp")} << true;
    QTest::newRow("a folder") << QList<QUrl>{QUrl::fromLocalFile("/tmp")} << true;
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.bmp"),
                                              QUrl::fromLocalFile("/tmp/b.bmp")}
                               << false;
    QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.com/shot.bmp")} << false;
    // The empty list stands for a drag without URLs. The test then offers a path as plain text,
    // which must be refused although it reads like a file name.
    QTest::newRow("text") << QList<QUrl>{} << false;
}

void EditorFolderTest::takesOneLocalFileOrFolder()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);

    WorkingDirectory directory;
    auto editor = OpenEditor();
    QVERIFY(editor);
    QMimeData mimeData;
    if (urls.isEmpty())
        mimeData.setText("/tmp/shot.bmp");
    else
        mimeData.setUrls(urls);
    // Both windows get the same data and must give the same answer. The locator is made only in
    // the second round, by DropTarget.
    for (Target target : {Target::Editor, Target::Locator})
        QCOMPARE(TakesDrag(DropTarget(*editor, target), mimeData), taken);
}

// The class is defined in this source file and not in a header, so its moc output has to be
// included after it.
MENUMAKER_QTEST_MAIN(EditorFolderTest)
#include "editor_folder_test.moc"
