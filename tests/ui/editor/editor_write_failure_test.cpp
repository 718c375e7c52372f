/*
 * Asks the editor to make its two files where the disk refuses one of them, then checks the
 * message, the table and what is left in the folder. The table-driven test puts a folder or a
 * read-only file under one of the two names and ordinary earlier bytes under the other. The second
 * test takes the write permission from the folder itself. In both, the obstacle has to stand
 * before the button is clicked.
 */
#include "editor_test_support.h"
#include "qt_test_main.h"
#include "unprivileged_rerun.h"

#include <QFileInfo>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

// "Make  .mnu file" where a file cannot be written: a message names it and the reason, and
// no earlier file loses a byte.
class EditorWriteFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsAndKeepsEarlierFiles_data();
    void reportsAndKeepsEarlierFiles();
    void readOnlyWorkingDirectory();
};

namespace {

enum class Obstacle
{
    Folder,
    ReadOnlyFile
};

const QByteArray kEarlierMenu("earlier menu bytes");
const QByteArray kEarlierSettings("earlier\r\nsettings\r\n");

} // namespace

void EditorWriteFailureTest::reportsAndKeepsEarlierFiles_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("reason");
    // False in all four rows: a blocked settings file holds back the menu file too, though that
    // name is free to write.
    QTest::addColumn<bool>("menuWritten");

    QTest::newRow("folder named like the menu file")
        << "hangarg.mnu" << int(Obstacle::Folder) << "a folder of that name is in the way" << false;
    QTest::newRow("read-only menu file")
        << "hangarg.mnu" << int(Obstacle::ReadOnlyFile) << "the file is read-only" << false;
    QTest::newRow("folder named like the settings file")
        << "hangarg.txt" << int(Obstacle::Folder) << "a folder of that name is in the way" << false;
    QTest::newRow("read-only settings file")
        << "hangarg.txt" << int(Obstacle::ReadOnlyFile) << "the file is read-only" << false;
}

void EditorWriteFailureTest::reportsAndKeepsEarlierFiles()
{
    QFETCH(QString, blocked);
    QFETCH(int, obstacle);
    QFETCH(QString, reason);
    QFETCH(bool, menuWritten);

    WorkingDirectory directory;
    for (const auto &[name, bytes] : {std::pair{QStringLiteral("hangarg.mnu"), kEarlierMenu},
                                      std::pair{QStringLiteral("hangarg.txt"), kEarlierSettings}}) {
        if (name == blocked && obstacle == int(Obstacle::Folder)) {
            QVERIFY(QDir(directory.path({})).mkdir(name));
            continue;
        }
        QVERIFY(WriteBytes(directory.path(name), bytes));
        // The permission goes last, since the bytes could not be written into a file that is
        // already read-only.
        if (name == blocked)
            QVERIFY(QFile::setPermissions(directory.path(name), QFile::ReadOwner));
    }
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    TypeInto(Field(*editor, 0, RowField::Left), " 12");

    ClickButton(*editor, "Command1");

    const QString message = TakeMessage(*editor);
    QVERIFY2(message.contains(directory.path(blocked)) && message.contains(reason),
             qPrintable(message));
    // A failed write leaves the typed value in the table, so the user can try again.
    QCOMPARE(Field(*editor, 0, RowField::Left)->text(), QStringLiteral(" 12"));
    if (blocked == QLatin1String("hangarg.mnu")) {
        // A folder under that name has no bytes to compare, so only the read-only file is read
        // back.
        if (obstacle == int(Obstacle::ReadOnlyFile))
            QCOMPARE(ReadBytes(directory.path("hangarg.mnu")), kEarlierMenu);
        QCOMPARE(ReadBytes(directory.path("hangarg.txt")), kEarlierSettings);
    } else {
        if (obstacle == int(Obstacle::ReadOnlyFile))
            QCOMPARE(ReadBytes(directory.path("hangarg.txt")), kEarlierSettings);
        // The earlier menu has 18 bytes and a made one over 300, so the length tells which of them
        // is there.
        QCOMPARE(ReadBytes(directory.path("hangarg.mnu")).size() > kEarlierMenu.size(),
                 menuWritten);
    }
    // Both names were taken before the click, a folder counting as one entry; a third entry would
    // be a leftover of the failed write.
    QCOMPARE(QDir(directory.path({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

void EditorWriteFailureTest::readOnlyWorkingDirectory()
{
    // Permission bits do not hold root back, so under root the write below would succeed.
    MENUMAKER_RUN_UNPRIVILEGED_AS_ROOT();
    WorkingDirectory directory;
    QVERIFY(WriteBytes(directory.path("hangarg.mnu"), kEarlierMenu));
    // The folder can still be listed and entered, but no entry can be created, renamed or removed
    // in it.
    QVERIFY(QFile::setPermissions(directory.path({}), QFile::ReadOwner | QFile::ExeOwner));
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    ClickButton(*editor, "Command1");
    const QString message = TakeMessage(*editor);
    // Given back before the checks, because a failing check returns at once and would leave the
    // folder locked against deleting its contents.
    QFile::setPermissions(directory.path({}),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(message.contains("hangarg.mnu") && message.contains("Permission denied"),
             qPrintable(message));
    QCOMPARE(ReadBytes(directory.path("hangarg.mnu")), kEarlierMenu);
}

MENUMAKER_QTEST_MAIN(EditorWriteFailureTest)
#include "editor_write_failure_test.moc"
