// The menu bar above the client area: its entries and shortcuts run the commands of the
// buttons, and Help shows the keys and what the program is.

#include "editor_test_support.h"
#include "menu_support.h"
#include "qt_test_main.h"
#include "ui/editor/application_icon.h"
#include "ui/locator/locator_keys.h"

#include <QApplication>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

enum class Command
{
    Make,
    Load
};

// Each row is five CRLF lines, the caption and then four numbers, which makes 55 lines for 11
// rows. Only the first caption is the caller's, which lets a test recognise the loaded file.
QByteArray AxisSettings(const QString &firstCaption)
{
    QByteArray text;
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        text += QString("%1\r\n 10\r\n 20\r\n 30\r\n 40\r\n")
                    .arg(row == 0 ? firstCaption : QString("Row %1").arg(row))
                    .toLatin1();
    return text;
}

// Runs the entry `name` of `menu` by its shortcut, or by a click when there is none given.
bool Run(MenuEditor &editor, const QString &menu, const char *name, const QKeySequence &key)
{
    if (key.isEmpty())
        return ClickMenuEntry(editor, menu, ActionNamed(editor, name));
    // The keys go to a caption field, so the shortcut has to work from within a text field. The
    // true returned here says only that they were sent; the caller has to check the effect.
    QTest::keySequence(Field(editor, 2, RowField::Caption), key);
    return true;
}

// The box the editor shows; null when there is none.
QMessageBox *ShownBox(const MenuEditor &editor)
{
    for (QMessageBox *box : editor.findChildren<QMessageBox *>())
        if (box->isVisible())
            return box;
    return nullptr;
}

// The help text is searched for keys as the platform writes them, so the expected names are made
// the same way.
QString NativeName(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

// The keys each line of a help text names before its colon, with what follows it.
QList<std::pair<QStringList, QString>> KeyLines(const QString &help)
{
    // A line "A, B: text" gives the keys A and B with "text". Lines without ": " are left out, and
    // only the first one splits, so a later colon stays in the text.
    QList<std::pair<QStringList, QString>> lines;
    for (const QString &line : help.split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (colon > 0)
            lines.push_back({line.left(colon).split(", "), line.mid(colon + 2)});
    }
    return lines;
}

} // namespace

class EditorMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void frameAroundTheClientArea();
    void fileCommands_data();
    void fileCommands();
    void help_data();
    void help();
    void keysNameEveryShortcutOfBothWindows();
    void aboutShowsTheProgramsIcon();
    void messagesAreTitledWithTheProgramsName();
};

void EditorMenuTest::frameAroundTheClientArea()
{
    WorkingDirectory directory;
    auto editor = OpenEditor();
    QVERIFY(editor);
    const auto *bar = editor->findChild<QMenuBar *>();
    const QWidget *client = Control<QWidget>(*editor, "ClientArea");
    const QWidget *folder = Control<QWidget>(*editor, "WorkingFolder");
    QVERIFY(bar && client && folder);
    // QRect::bottom() is the last pixel row inside, top + height - 1, hence the + 1 wherever one
    // part must begin right after another. Together the checks leave no gap or overlap from the
    // bar to the window's lower edge.
    QCOMPARE(bar->geometry().top(), 0);
    QCOMPARE(client->geometry().top(), bar->geometry().bottom() + 1);
    QCOMPARE(folder->geometry().top(), client->geometry().bottom() + 1);
    QCOMPARE(folder->geometry().bottom() + 1, editor->height());
    QCOMPARE(client->width(), editor->width());
    QCOMPARE(folder->width(), editor->width());
    QStringList menus;
    for (const QAction *action : bar->actions())
        menus << action->text().remove('&');
    QCOMPARE(menus, (QStringList{"File", "Edit", "Help"}));
}

void EditorMenuTest::fileCommands_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QKeySequence>("key"); // empty: clicked in the File menu
    QTest::addColumn<bool>("sideChosen");

    QTest::newRow("Ctrl+S makes the files") << Command::Make << QKeySequence("Ctrl+S") << true;
    QTest::newRow("File > Make Menu File") << Command::Make << QKeySequence() << true;
    QTest::newRow("Ctrl+L loads the settings") << Command::Load << QKeySequence("Ctrl+L") << true;
    QTest::newRow("File > Load Settings") << Command::Load << QKeySequence() << true;
    // As the buttons, the commands need a side.
    QTest::newRow("Ctrl+S without a side") << Command::Make << QKeySequence("Ctrl+S") << false;
    QTest::newRow("Ctrl+L without a side") << Command::Load << QKeySequence("Ctrl+L") << false;
}

void EditorMenuTest::fileCommands()
{
    QFETCH(Command, command);
    QFETCH(QKeySequence, key);
    QFETCH(bool, sideChosen);

    WorkingDirectory directory;
    // The settings file is there in every case: Load reads it, and Make must replace it.
    QVERIFY(WriteBytes(directory.path("hangarg.txt"), AxisSettings("Loaded")));
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    if (sideChosen)
        ClickSide(*editor, kAxis);
    const char *name = command == Command::Make ? "MakeAction" : "LoadAction";
    QCOMPARE(ActionNamed(*editor, name)->isEnabled(), sideChosen);

    if (!sideChosen) {
        // A disabled action ignores its shortcut: no menu file appears and the caption stays
        // empty, though a settings file is there to load.
        QTest::keySequence(editor.get(), key);
        QVERIFY(!QFile::exists(directory.path("hangarg.mnu")));
        QCOMPARE(Field(*editor, 0, RowField::Caption)->text(), QString());
        return;
    }
    // A caption unlike the file's tells the outcomes apart: Make leaves "Typed" in the settings
    // file, Load puts "Loaded" in the field.
    TypeInto(Field(*editor, 0, RowField::Caption), "Typed");
    QVERIFY(Run(*editor, "File", name, key));
    QCOMPARE(TakeMessage(*editor), QString());
    if (command == Command::Make) {
        QVERIFY(QFile::exists(directory.path("hangarg.mnu")));
        QVERIFY(ReadBytes(directory.path("hangarg.txt")).startsWith("Typed\r\n"));
    } else {
        QCOMPARE(Field(*editor, 0, RowField::Caption)->text(), QString("Loaded"));
        // The last number of the last row shows that the file was read to its end.
        QCOMPARE(Field(*editor, 10, RowField::Height)->text(), QString(" 40"));
    }
    // Either way the table is what the files hold.
    QVERIFY(!editor->history().hasUnsavedChanges());
}

void EditorMenuTest::help_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("Keys") << "KeysAction" << QKeySequence()
                          << QStringList{NativeName(Qt::Key_PageDown), "Shift", "Right click"};
    QTest::newRow("Keys by F1") << "KeysAction" << QKeySequence(Qt::Key_F1)
                                << QStringList{NativeName(Qt::Key_PageDown), "Shift",
                                               "Right click"};
    QTest::newRow("About") << "AboutAction" << QKeySequence() << QStringList{"Menu Maker 9.8.7"};
}

void EditorMenuTest::help()
{
    QFETCH(QString, entry);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, shown);

    // Set before the About box is asked for, whose text must carry this version. It holds for the
    // whole process, so tests run later see it too.
    QApplication::setApplicationVersion("9.8.7");
    WorkingDirectory directory;
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    // The temporary from toLatin1() lives until Run returns, so the pointer stays valid for the
    // call.
    QVERIFY(Run(*editor, "Help", entry.toLatin1().constData(), key));
    const QString text = TakeMessage(*editor);
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY(editor->isVisible());
}

// Compares the help text with the shortcuts really set, so a shortcut added or changed without its
// help line fails here.
void EditorMenuTest::keysNameEveryShortcutOfBothWindows()
{
    WorkingDirectory directory;
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    QVERIFY(Run(*editor, "Help", "KeysAction", QKeySequence()));
    const QList<std::pair<QStringList, QString>> lines = KeyLines(TakeMessage(*editor));

    int shortcuts = 0;
    for (const QAction *action : editor->findChildren<QAction *>()) {
        if (action->shortcuts().isEmpty())
            continue;
        ++shortcuts;
        // Menu texts lose the ampersand and the ellipsis (U+2026) first, as the help line must
        // equal the bare name: "&Open…" would be looked up as "Open".
        const QString name = action->text().remove('&').remove(QChar(0x2026));
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&name](const auto &line) { return line.second == name; });
        QVERIFY2(line != lines.end(), qPrintable(name));
        for (const QKeySequence &key : action->shortcuts())
            QVERIFY2(line->first.contains(NativeName(key)),
                     qPrintable(name + ": " + NativeName(key)));
    }
    // The count keeps the loop from passing with no shortcuts found; it has to follow when an
    // action with a shortcut is added or removed.
    QCOMPARE(shortcuts, 9);

    for (const LocatorKey &entry : LocatorKeys())
        for (const LocatorKeyStroke &stroke : entry.strokes) {
            const QString key = NativeName(stroke.combination);
            const bool listed = std::any_of(lines.begin(), lines.end(), [&key](const auto &line) {
                return line.first.contains(key);
            });
            // Holds when `listed` equals `named`: a stroke marked as named must be in the help,
            // and one not so marked must be absent.
            QVERIFY2(listed != !stroke.named, qPrintable(key));
        }
}

void EditorMenuTest::aboutShowsTheProgramsIcon()
{
    WorkingDirectory directory;
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    QVERIFY(Run(*editor, "Help", "AboutAction", QKeySequence()));
    QMessageBox *box = ShownBox(*editor);
    QVERIFY(box);
    const QImage shown = box->iconPixmap().toImage();
    // Checked first, because two null images would compare as equal.
    QVERIFY(!shown.isNull());
    // The icon is rendered at the size the box shows, so the images can match pixel by pixel.
    QCOMPARE(shown, ApplicationIcon().pixmap(shown.size()).toImage());
}

void EditorMenuTest::messagesAreTitledWithTheProgramsName()
{
    WorkingDirectory directory;
    auto editor = OpenActiveEditor();
    QVERIFY(editor);
    // Opening a folder that does not exist fails with a message, which gives the test a box to
    // look at.
    QVERIFY(!editor->openFolder(directory.path("no such folder")));
    QMessageBox *box = ShownBox(*editor);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Menu Maker"));
}

MENUMAKER_QTEST_MAIN(EditorMenuTest)
#include "editor_menu_test.moc"
