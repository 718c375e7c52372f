/*
 * Checks the command line mostly by running the built program in a temporary folder and comparing
 * its exit code, its two output streams and the files it leaves. The menu and settings files it
 * works on are built from an EditorModel by the helpers at the top, so a test describes a table
 * and not raw bytes. Exit code 0 stands for success, 1 for captions that were not all found and 2
 * for a refusal. Two tests call prepareWindows inside this process instead, because they look at
 * the working folder it leaves behind; they put the old folder back before comparing.
 */
#include "app/command_line.h"
#include "example_screen_boxes.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "started_process.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

using namespace menumaker;

namespace {

// What one run of the program left behind. The exit code starts at -1, which no test here expects,
// so a run that crashed or timed out cannot pass for a normal end.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The built program run in `directory` with no window system to reach, unless `platform`
// names one.
Run RunProgram(const QString &directory, const QStringList &arguments, const QString &platform = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is inherited; these three would make the outcome depend on the
    // session the tests are started from.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // Qt can warn on standard error when this variable is not set, and the tests compare that
    // stream byte for byte.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    StartProcess(process, QStringLiteral(MENUMAKER_PROGRAM), arguments);
    Run run;
    // This also covers a program that never started or is still running after a minute. The Run
    // returned then has its default exit code and empty output, and the warning gives the reason.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("the program did not end normally: %s (exit code %d)",
                 qPrintable(process.errorString()), process.exitCode());
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Gives an empty array when the example cannot be opened. The two rows that use it expect a
// message about --side, not about the picture.
QByteArray ExampleScreen()
{
    QFile file(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed build gives its message in place of the file's bytes, so the reason can be read in the
// comparison that uses it.
QByteArray Bytes(const Result<std::string> &built)
{
    return QByteArray::fromStdString(built.ok() ? built.value() : built.message());
}

// A failing check leaves only this function: the test is marked as failed, but its caller runs on.
// The check macros return without a value, so the function has to be void.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as "(missing)", which keeps a file that was not written apart
// from one written empty.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The worked example: Axis, every row at L 10, T 300, W 65, H 20.
EditorModel AxisMeasured()
{
    EditorModel model;
    model.SelectSide(Side::Axis);
    // Sets all the rows of the table, where the two models below set only those that SideRows
    // lists for their side.
    for (int row = 0; row < MenuTable::kRowCount; ++row)
        model.setRowRect(row, {10, 300, 65, 20});
    return model;
}

// A USA table with awkward contents: letters and quotes beyond ASCII, an empty caption, and widths
// and heights at the two ends of what a menu file holds. Row 8, for example, gets left 8, top 471,
// width 65535 and height 0, which the dump prints under number 9.
EditorModel UsaEdited()
{
    EditorModel model;
    model.SelectSide(Side::Usa);
    model.setPictureName("hangar Ä.pic");
    model.setRowText(0, RowField::Caption, "Mustang “Café”");
    model.setRowText(1, RowField::Caption, "");
    for (const int row : SideRows(model.table()))
        model.setRowRect(row, {row, 479 - row, 65535, 0});
    return model;
}

// The table of a side with every field of its rows filled, as "Load settings" gives it.
EditorModel Filled(Side side)
{
    EditorModel model;
    model.SelectSide(side);
    // The position differs from row to row, so mixed-up rows would show: row 2 is at 80, 60 and
    // row 10 at 400, 300.
    for (const int row : SideRows(model.table()))
        model.setRowRect(row, {row * 40, row * 30, 90, 25});
    return model;
}

QByteArray MenuOf(const EditorModel &model)
{
    return Bytes(BuildMenuFile(model.table()));
}

// split takes the line feeds away and join puts them back between the lines, so the last one is
// added by hand. A carriage return stays with its line: two lines of "a\r\nb\r\nc" are
// "a\r\nb\r\n".
QByteArray FirstLines(const QByteArray &text, int count)
{
    return text.split('\n').mid(0, count).join('\n') + '\n';
}

QByteArray SettingsOf(const EditorModel &model)
{
    return Bytes(BuildSettingsFile(model.table()));
}

// What --dump prints of AxisMeasured's menu file.
QByteArray AxisMeasuredDump()
{
    // AxisMeasured sets no picture name, so this is the one the model has once the Axis side is
    // selected.
    QByteArray rows = "hangarg.pic\n";
    const char *captions[] = {"Bf 109K", "Bf 109G", "FW 190A", "FW 190D", "Bf 109E", "Me 262A",
                              "Bf 110G", "Bf 110C", "Britain", "USA",     "EXIT"};
    // Rows count from 0 in the model and from 1 in the dump: row 0 becomes 1, Bf 109K, 10, 300,
    // 65, 20 with tabs between.
    for (int row = 0; row < 11; ++row)
        rows += QByteArray::number(row + 1) + '\t' + captions[row] + "\t10\t300\t65\t20\n";
    return rows;
}

} // namespace

// Qt Test calls the private slots itself and fills a test's rows from the slot with the same name
// plus _data, so the two must be renamed together.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void refusesWhatIsNoFileAtOnce_data();
    void refusesWhatIsNoFileAtOnce();
    void dumpKeepsEachEntryOnOneLine_data();
    void dumpKeepsEachEntryOnOneLine();
    void helpListsTheOptionsAndTheFolder();
    void make_data();
    void make();
    void findCaptions_data();
    void findCaptions();
    void refusesAFolderToWorkIn_data();
    void refusesAFolderToWorkIn();
    void entersTheFolderToWorkIn();
    void namesThatAreNoUtf8_data();
    void namesThatAreNoUtf8();
    void entersAFolderWhoseNameIsNoUtf8();
    void namesOutsideTheCodePage_data();
    void namesOutsideTheCodePage();
};

// Each row gives one file to write, or none when the name is empty, then the arguments and the
// exact outcome. The rows that expect exit code 2 also expect nothing on standard output. Messages
// are compared whole, so a change of wording in the program has to be repeated here.
void CommandLineTest::modes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QByteArray axis = MenuOf(AxisMeasured());
    const QByteArray axisRows = AxisMeasuredDump();

    QTest::newRow("version") << QString() << QByteArray() << QStringList{"--version"} << 0
                             << QByteArray("Menu Maker " MENUMAKER_VERSION "\n") << QByteArray();
    QTest::newRow("dump Axis") << "hangarg.mnu" << axis << QStringList{"--dump", "hangarg.mnu"} << 0
                               << axisRows << QByteArray();
    // The name copy.bin points to no side, yet the dump must be the same as under the usual name.
    // The row also covers the form with an equals sign.
    QTest::newRow("dump Axis of another name")
        << "copy.bin" << axis << QStringList{"--dump=copy.bin"} << 0 << axisRows << QByteArray();
    // The numbers jump from 6 to 9 because rows 6 and 7 are not among the rows of the USA side.
    // The literal is split after \x9C since the letters of "Caf" are hexadecimal digits too and
    // would be read as part of the escape.
    QTest::newRow("dump USA in UTF-8")
        << "hangara.mnu" << MenuOf(UsaEdited()) << QStringList{"--dump", "hangara.mnu"} << 0
        << QByteArray("hangar \xC3\x84.pic\n"
                      "1\tMustang \xE2\x80\x9C"
                      "Caf\xC3\xA9\xE2\x80\x9D\t0\t479\t65535\t0\n"
                      "2\t\t1\t478\t65535\t0\n"
                      "3\tP51 B\t2\t477\t65535\t0\n"
                      "4\tP47 C\t3\t476\t65535\t0\n"
                      "5\tP38 H\t4\t475\t65535\t0\n"
                      "6\tP38 J\t5\t474\t65535\t0\n"
                      "9\tGermany\t8\t471\t65535\t0\n"
                      "10\tBritain\t9\t470\t65535\t0\n"
                      "11\tEXIT\t10\t469\t65535\t0\n")
        << QByteArray();

    // A Britain table whose second other-side caption no longer reads "USA", saved under a name
    // that belongs to no side. Neither the entries nor the name can settle the side then, and the
    // message has to list all it went by.
    EditorModel undecided = Filled(Side::Britain);
    undecided.setRowText(MenuTable::kSecondOtherSideRow, RowField::Caption, "Allies");
    QTest::newRow("dump of undecided side")
        << "menu.mnu" << MenuOf(undecided) << QStringList{"--dump", "menu.mnu"} << 2 << QByteArray()
        << QByteArray("menumaker: Cannot tell the side of \"menu.mnu\": 9 entries fit USA and "
                      "Britain alike, its other-side entries read \"Germany\" and \"Allies\" "
                      "(USA has \"Germany\" and \"Britain\", Britain has \"Germany\" and "
                      "\"USA\"), and its name is none of hangara.mnu, hangarb.mnu.\n");
    // One changed byte in an otherwise good file: offset 32 holds the kind of entry 1, and the
    // message must give the offset, the value expected and the value found.
    QByteArray wrongKind = axis;
    wrongKind[32] = 0x07;
    QTest::newRow("dump of a broken file")
        << "hangarg.mnu" << wrongKind << QStringList{"--dump", "hangarg.mnu"} << 2 << QByteArray()
        << QByteArray("menumaker: Cannot read \"hangarg.mnu\": it is not a menu file: at offset "
                      "32, expected 0x06, the kind of entry 1 of 11, but found 0x07.\n");
    QTest::newRow("dump of a missing file")
        << QString() << QByteArray() << QStringList{"--dump", "hangarg.mnu"} << 2 << QByteArray()
        << QByteArray("menumaker: Cannot read \"hangarg.mnu\": there is no such file.\n");
    QTest::newRow("dump without a file")
        << QString() << QByteArray() << QStringList{"--dump"} << 2 << QByteArray()
        << QByteArray("menumaker: Missing value after '--dump'; menumaker --help lists the "
                      "options.\n");
    // No hangarg.mnu is written for this row, yet the message expected is about the option: a
    // wrong option is to be reported ahead of a missing file.
    QTest::newRow("unknown option")
        << QString() << QByteArray() << QStringList{"--dump", "hangarg.mnu", "--undo"} << 2
        << QByteArray()
        << QByteArray("menumaker: Unknown option 'undo'; menumaker --help lists the options.\n");
    // The menu file exists and both modes are complete in themselves, so the clash between them is
    // all there is to refuse.
    QTest::newRow("two modes") << "hangarg.mnu" << axis
                               << QStringList{"--dump", "hangarg.mnu", "--make", "axis"} << 2
                               << QByteArray()
                               << QByteArray("menumaker: Give only one of --dump, --make.\n");
    QTest::newRow("a folder beside a mode")
        << "hangarg.mnu" << axis << QStringList{"--dump", "hangarg.mnu", "."} << 2 << QByteArray()
        << QByteArray("menumaker: --dump takes no folder argument; \".\" is one too many.\n");
    QTest::newRow("find captions without a side")
        << "hangarg.bmp" << ExampleScreen() << QStringList{"--find-captions", "hangarg.bmp"} << 2
        << QByteArray()
        << QByteArray("menumaker: --find-captions needs --side usa, britain or axis.\n");
    // The picture is a real one, which leaves the side as the only thing wrong.
    QTest::newRow("find captions of an unknown side")
        << "hangarg.bmp" << ExampleScreen()
        << QStringList{"--find-captions", "hangarg.bmp", "--side", "germany"} << 2 << QByteArray()
        << QByteArray("menumaker: --side takes usa, britain or axis, not \"germany\".\n");
    QTest::newRow("find captions on a missing picture")
        << QString() << QByteArray()
        << QStringList{"--find-captions", "hangarg.bmp", "--side", "axis"} << 2 << QByteArray()
        << QByteArray("menumaker: \"hangarg.bmp\" cannot be read as a picture: The file cannot "
                      "be read: No such file or directory.\n");
    // The file starts with BM, the mark of a BMP file, so it is to be refused for its length and
    // not as an unknown format.
    QTest::newRow("find captions on a file that is no picture")
        << "hangarg.bmp" << QByteArray("BM, but no more")
        << QStringList{"--find-captions", "hangarg.bmp", "--side", "axis"} << 2 << QByteArray()
        << QByteArray("menumaker: \"hangarg.bmp\" cannot be read as a picture: The BMP file is "
                      "cut short: it ends inside its header.\n");
    QTest::newRow("a side beside another mode")
        << "hangarg.mnu" << axis << QStringList{"--dump", "hangarg.mnu", "--side", "axis"} << 2
        << QByteArray() << QByteArray("menumaker: --side goes with --find-captions only.\n");
    // The option stands last so that nothing follows it that could be taken for its value.
    QTest::newRow("find captions without a picture")
        << QString() << QByteArray() << QStringList{"--side", "axis", "--find-captions"} << 2
        << QByteArray()
        << QByteArray("menumaker: Missing value after '--find-captions'; menumaker --help "
                      "lists the options.\n");
    QTest::newRow("make an unknown side")
        << QString() << QByteArray() << QStringList{"--make", "germany"} << 2 << QByteArray()
        << QByteArray("menumaker: --make takes the side usa, britain or axis, not "
                      "\"germany\".\n");
}

void CommandLineTest::modes()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, fileBytes);
    QFETCH(QStringList, arguments);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Without a name the folder stays empty, which is what the rows about missing files rely on.
    if (!fileName.isEmpty())
        WriteFile(directory.filePath(fileName), fileBytes);

    const Run run = RunProgram(directory.path(), arguments);
    // QTEST compares with the column of that name in the current row. The exit code comes first,
    // so when it differs the output is not compared.
    QTEST(run.exitCode, "exitCode");
    QTEST(run.out, "out");
    QTEST(run.err, "err");
}

// Pairs a caption with the form the dump must give it. Line feed, carriage return, tab and
// backslash become two characters each, since the first three would break the lines and fields;
// other control characters pass unchanged.
void CommandLineTest::dumpKeepsEachEntryOnOneLine_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("plain") << QByteArray("Bf 109K") << QByteArray("Bf 109K");
    QTest::newRow("line feed") << QByteArray("Bf\n109K") << QByteArray("Bf\\n109K");
    QTest::newRow("carriage return") << QByteArray("Bf\r") << QByteArray("Bf\\r");
    QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray("\\r\\n");
    QTest::newRow("tab") << QByteArray("Bf\t109\t") << QByteArray("Bf\\t109\\t");
    QTest::newRow("backslash") << QByteArray("C:\\x") << QByteArray("C:\\\\x");
    // Doubling the backslash keeps two captions apart: a backslash followed by the letter n is
    // dumped as three characters, a real line feed as two.
    QTest::newRow("backslash before n") << QByteArray("\\n") << QByteArray("\\\\n");
    QTest::newRow("only a tab") << QByteArray("\t") << QByteArray("\\t");
    QTest::newRow("other control characters")
        << QByteArray("\x01\x1b\x7f") << QByteArray("\x01\x1b\x7f");
}

// Every entry of an accepted file is one line of six fields, whatever its caption holds, and
// the picture name one line of its own.
void CommandLineTest::dumpKeepsEachEntryOnOneLine()
{
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, shown);
    EditorModel model = AxisMeasured();
    model.setPictureName(caption.toStdString() + ".pic");
    // The first, a middle and the last row get the caption, so damage to the lines before or after
    // it would show.
    for (const int row : {0, 5, 10})
        model.setRowText(row, RowField::Caption, caption.toStdString());
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    WriteFile(directory.filePath("hangarg.mnu"), MenuOf(model));

    const Run run = RunProgram(directory.path(), {"--dump", "hangarg.mnu"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.endsWith('\n'));
    // The last line feed is cut off first, or split would add an empty item at the end. The 12
    // lines are the picture name and 11 rows.
    const QList<QByteArray> lines = run.out.chopped(1).split('\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], shown + ".pic");
    for (int row = 0; row < 11; ++row) {
        const QList<QByteArray> fields = lines[row + 1].split('\t');
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[0], QByteArray::number(row + 1));
        if (row == 0 || row == 5 || row == 10)
            QCOMPARE(fields[1], shown);
        // The rectangle is the same in all rows, so a caption that spilled into the next field
        // would be noticed here at the latest.
        QCOMPARE(fields.mid(2).join(' '), QByteArray("10 300 65 20"));
    }
}

// The column `said` is a piece of the message to look for, not the whole message as in modes_data.
void CommandLineTest::refusesWhatIsNoFileAtOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
#ifdef Q_OS_UNIX
    const QString pipe = QStringLiteral("pipe");
    QTest::newRow("a pipe to dump") << QStringList{"--dump", pipe} << "pipe";
    QTest::newRow("a pipe to find captions on")
        << QStringList{"--find-captions", pipe, "--side", "usa"} << "not an ordinary file";
    QTest::newRow("a device to dump") << QStringList{"--dump", "/dev/zero"} << "device";
    QTest::newRow("a device to find captions on")
        << QStringList{"--find-captions", "/dev/zero", "--side", "usa"} << "not an ordinary file";
#else
    // NUL is the device name Windows offers in any folder, used here in place of /dev/zero.
    QTest::newRow("a device to dump") << QStringList{"--dump", "NUL"} << "device";
    QTest::newRow("a device to find captions on")
        << QStringList{"--find-captions", "NUL", "--side", "usa"} << "cannot be read";
#endif
}

// A pipe nobody writes to, or a device that never ends, would hold the program for ever.
void CommandLineTest::refusesWhatIsNoFileAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
#ifdef Q_OS_UNIX
    // Opening such a pipe to read blocks until somebody opens it to write. A program that opened
    // it before looking at what it is would hang until RunProgram gives up after its minute, and
    // the exit code would stay -1.
    QVERIFY(::mkfifo(QFile::encodeName(directory.filePath("pipe")).constData(), 0600) == 0);
#endif

    const Run run = RunProgram(directory.path(), arguments);
    // The exit code is checked ahead of the text, so a run that hung is told apart from one that
    // refused with other words.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
}

void CommandLineTest::helpListsTheOptionsAndTheFolder()
{
    QTemporaryDir directory;
    const Run run = RunProgram(directory.path(), {QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    // Only these pieces are looked for, so the layout of the help and the rest of its wording may
    // change freely.
    for (const char *shown :
         {"-h, --help", "-v, --version", "--dump <FILE>", "--make <SIDE>",
          "--find-captions <IMAGE>", "--side <SIDE>", "usa, britain or axis", "[options] [DIR]"})
        QVERIFY2(run.out.contains(shown), shown);
}

namespace {

// One line of --find-captions: the row number, the caption, and L, T, W and H or nothing.
struct FoundLine
{
    // Counts from 0, while the printed line counts from 1; Says adds the one.
    int row;
    QByteArray caption;
    // A default QRect stands for a row that was not found, whose four number fields must be empty.
    QRect rect;
};
using FoundLines = QList<FoundLine>;

// The boxes of the example screen, rows 0 to 10.
QRect ExampleBox(int row)
{
    const ExampleScreenBox &box = kExampleScreenBoxes[row];
    return QRect(box.left, box.top, box.width, box.height);
}

// Whether `line` says `expected`, each number within two units.
bool Says(const QByteArray &line, const FoundLine &expected)
{
    const QList<QByteArray> fields = line.split('\t');
    // A line keeps its six fields even when nothing was found, as the tabs are still printed. The
    // row number and the caption must match exactly; only the measures have leeway.
    if (fields.size() != 6 || fields[0].toInt() != expected.row + 1 ||
        fields[1] != expected.caption)
        return false;
    if (expected.rect.isNull())
        return fields[2].isEmpty() && fields[3].isEmpty() && fields[4].isEmpty() &&
               fields[5].isEmpty();
    const int values[] = {expected.rect.left(), expected.rect.top(), expected.rect.width(),
                          expected.rect.height()};
    // Empty fields are asked about separately because toInt turns them into 0, which would pass
    // for an expected value of 0, 1 or 2. An expected 100 accepts 98 to 102.
    for (int i = 0; i < 4; ++i)
        if (fields[2 + i].isEmpty() || std::abs(fields[2 + i].toInt() - values[i]) > 2)
            return false;
    return true;
}

} // namespace

// Lets a test column hold a list of FoundLine. It has to stand outside any namespace and ahead of
// the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(FoundLines)

void CommandLineTest::findCaptions_data()
{
    QTest::addColumn<QString>("side");
    // An invalid size, which a default QSize is, means the example screen as it stands; any other
    // size asks for a larger picture around it.
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<FoundLines>("lines");
    QTest::addColumn<QByteArray>("err");

    FoundLines axis;
    const char *axisCaptions[] = {"Bf 109K", "Bf 109G", "FW 190A", "FW 190D", "Bf 109E", "Me 262A",
                                  "Bf 110G", "Bf 110C", "Britain", "USA",     "EXIT"};
    for (int row = 0; row < 11; ++row)
        axis.append({row, axisCaptions[row], ExampleBox(row)});
    // The side is given in capitals here and in small letters in the other rows, so both spellings
    // are covered.
    QTest::newRow("every row found") << "AXIS" << QSize() << 0 << axis << QByteArray();
    // The larger picture must give the same eleven lines and exit code 0; the remark about its
    // size belongs on standard error, away from the lines.
    QTest::newRow("a picture larger than the screen")
        << "axis" << QSize(800, 600) << 0 << axis
        << QByteArray("The picture is larger than the screen: only its top-left 640 x 480, the "
                      "screen's area, was looked at.\n");

    // The Britain captions are looked for on the Axis screen. Only "USA" and "EXIT" stand in the
    // same rows on both, so rows 9 and 10 have boxes, the other seven are reported as not found,
    // and the exit code is 1.
    FoundLines britain;
    const char *britainCaptions[] = {"Typhoon",   "Spitfire IX", "Spitfire 1A",
                                     "Hurricane", "Tempest",     "Spitfire XIV"};
    for (int row = 0; row < 6; ++row)
        britain.append({row, britainCaptions[row], QRect()});
    britain.append({8, "Germany", QRect()});
    britain.append({9, "USA", ExampleBox(9)});
    britain.append({10, "EXIT", ExampleBox(10)});
    QTest::newRow("some rows not found")
        << "britain" << QSize() << 1 << britain
        << QByteArray("row 1 (Typhoon): no region reads like it\n"
                      "row 2 (Spitfire IX): no region reads like it\n"
                      "row 3 (Spitfire 1A): no region reads like it\n"
                      "row 4 (Hurricane): no region reads like it\n"
                      "row 5 (Tempest): no region reads like it\n"
                      "row 6 (Spitfire XIV): no region reads like it\n"
                      "row 9 (Germany): no region reads like it\n");
}

void CommandLineTest::findCaptions()
{
    QFETCH(QString, side);
    QFETCH(QSize, pictureSize);
    QFETCH(FoundLines, lines);
    QTemporaryDir directory;
    const QString example = QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp");
    QVERIFY(QFile::copy(example, directory.filePath("screen.bmp")));
    if (pictureSize.isValid()) {
        // The screen in the top-left corner of a larger picture, black beyond it.
        const QImage larger = QImage(example).copy(QRect(QPoint(0, 0), pictureSize));
        QVERIFY(larger.save(directory.filePath("larger.bmp")));
    }
    const QString picture = pictureSize.isValid() ? "larger.bmp" : "screen.bmp";

    const Run run = RunProgram(directory.path(), {"--find-captions", picture, "--side", side});
    QTEST(run.exitCode, "exitCode");
    QTEST(run.err, "err");
    QVERIFY(run.out.endsWith('\n'));
    const QList<QByteArray> printed = run.out.chopped(1).split('\n');
    // The counts must agree before the loop, which takes its index into both lists from the
    // expected one.
    QCOMPARE(printed.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(Says(printed[i], lines[i]), printed[i].constData());
    if (pictureSize.isValid()) {
        // What scripts read is the same as for the screen alone, byte for byte.
        const Run alone =
            RunProgram(directory.path(), {"--find-captions", "screen.bmp", "--side", side});
        // An exact comparison, where Says would let the numbers differ by two units.
        QCOMPARE(run.out, alone.out);
    }
}

// Each row sets up a folder with a settings file, an earlier menu file, both or neither, and says
// what the menu file must hold afterwards. Rows that are refused expect the earlier file back
// unchanged.
void CommandLineTest::make_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("settingsName");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("earlierMenu");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err"); // FOLDER stands for the working folder
    QTest::addColumn<QByteArray>("menuAfter");

    // These bytes are no menu file, so it is plain whether the run replaced them, as it must on
    // success, or left them alone, as it must on a refusal.
    const QByteArray earlier = "an earlier menu file";
    for (const Side side : {Side::Usa, Side::Britain, Side::Axis}) {
        const EditorModel filled = Filled(side);
        QTest::newRow(SideCaption(side).data())
            << QString::fromUtf8(SideCaption(side).data())
            << QString::fromStdString(SettingsFileName(side).string()) << SettingsOf(filled)
            << earlier << QString::fromStdString(MenuFileName(side).string()) << 0 << QString()
            << MenuOf(filled);
    }
    const EditorModel usa = Filled(Side::Usa);
    // The only row with no earlier menu file, and so the only one in which the run adds a file to
    // the folder.
    QTest::newRow("side in capitals") << "USA"
                                      << "hangara.txt" << SettingsOf(usa) << QByteArray()
                                      << "hangara.mnu" << 0 << QString() << MenuOf(usa);
    // An empty settings name means none is written. The message carries the full path, with FOLDER
    // put in place of a temporary name that changes from run to run.
    QTest::newRow("no settings file")
        << "axis" << QString() << QByteArray() << earlier << "hangarg.mnu" << 2
        << "menumaker: Cannot read \"FOLDER/hangarg.txt\": there is no such file; \"Make  .mnu "
           "file\" writes it.\n"
        << earlier;
    // Five lines are enough for one row only, while the nine rows of the side need 9 times 5, or
    // 45.
    QTest::newRow("short settings file")
        << "usa"
        << "hangara.txt" << FirstLines(SettingsOf(usa), 5) << earlier << "hangara.mnu" << 2
        << "menumaker: Cannot read \"FOLDER/hangara.txt\": it has 5 lines, and a settings file of "
           "the USA side needs 45 (five for each of its 9 rows); the table was left as it was.\n"
        << earlier;
    // W of the first row, which the menu file cannot hold.
    const std::pair<const char *, const char *> refusedWidths[]{
        {"70000", "is 70000, more than 65535"}, {"15o", "has \"o\" after its number"}};
    // One width is a number too large for the file, the other ends in the letter o instead of a
    // zero. They must be refused for different reasons, with the text quoted as it was typed.
    for (const auto &[width, why] : refusedWidths) {
        QByteArray settings = SettingsOf(usa);
        // This changes each line that ends in a space and 90, not just the one of the first row.
        // The message expected names Row 1 and its W, the first of them.
        settings.replace(" 90\r\n", QByteArray(width) + "\r\n");
        QTest::addRow("width %s", width)
            << "usa"
            << "hangara.txt" << settings << earlier << "hangara.mnu" << 2
            << QString("menumaker: Row 1 (\"P51 D\"), W: \"%1\" %2; the menu file holds whole "
                       "numbers from 0 to 65535.\n")
                   .arg(width, why)
            << earlier;
    }
}

void CommandLineTest::make()
{
    QFETCH(QString, side);
    QFETCH(QString, settingsName);
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, earlierMenu);
    QFETCH(QString, menuName);
    QFETCH(QString, err);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    if (!settingsName.isEmpty())
        WriteFile(directory.filePath(settingsName), settings);
    if (!earlierMenu.isEmpty())
        WriteFile(directory.filePath(menuName), earlierMenu);
    // Taken once the input files are in place, so that the last comparison shows whatever the run
    // itself added or removed.
    const QStringList before = QDir(directory.path()).entryList(QDir::Files);

    const Run run = RunProgram(directory.path(), {QStringLiteral("--make"), side});
    QTEST(run.exitCode, "exitCode");
    QCOMPARE(run.out, QByteArray());
    // The file as the system names it.
    QCOMPARE(QString::fromUtf8(run.err),
             QDir::toNativeSeparators(
                 err.replace(QStringLiteral("FOLDER"), QDir(directory.path()).absolutePath())));
    // On a refusal this shows that the earlier menu file was neither emptied nor partly
    // overwritten.
    QTEST(ReadFile(directory.filePath(menuName)), "menuAfter");
    // Making the menu file only reads the settings, so they must come out byte for byte as they
    // went in.
    if (!settingsName.isEmpty())
        QCOMPARE(ReadFile(directory.filePath(settingsName)), settings);
    // The menu file is the only one that may be new, and only after a success. A temporary file
    // left behind would make the lists differ.
    QStringList after = before;
    if (!after.contains(menuName) && run.exitCode == 0)
        after << menuName;
    // entryList sorts by name, and the name added above stands at the end: hangara.mnu has to move
    // ahead of hangara.txt.
    after.sort();
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), after);
}

// These arguments name no mode, which is the way that leads to the windows. Two of the rows repeat
// option errors that modes_data checks beside a mode.
void CommandLineTest::refusesAFolderToWorkIn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("missing") << QStringList{"nowhere"}
                             << QByteArray("menumaker: Cannot work in \"nowhere\": there is no "
                                           "such folder.\n");
    QTest::newRow("a file") << QStringList{"picture.bmp"}
                            << QByteArray("menumaker: Cannot work in \"picture.bmp\": it is not "
                                          "a folder.\n");
    // The folder exists and is given twice, so the number of folders is all that can be refused.
    QTest::newRow("two folders") << QStringList{".", "."}
                                 << QByteArray("menumaker: One folder at most: \".\" is one too "
                                               "many.\n");
    QTest::newRow("a side without --find-captions")
        << QStringList{"--side", "usa"}
        << QByteArray("menumaker: --side goes with --find-captions only.\n");
    QTest::newRow("unknown option")
        << QStringList{"--undo"}
        << QByteArray("menumaker: Unknown option 'undo'; menumaker --help lists the options.\n");
}

void CommandLineTest::refusesAFolderToWorkIn()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir directory;
    // Written for each row, though only the one called "a file" names it.
    WriteFile(directory.filePath(QStringLiteral("picture.bmp")), "not a picture");
    // The folder is checked once the windows' application exists, so this needs a platform.
    const Run run = RunProgram(directory.path(), arguments, QStringLiteral("offscreen"));
    QCOMPARE(run.exitCode, 2);
    QTEST(run.err, "err");
}

void CommandLineTest::entersTheFolderToWorkIn()
{
    QTemporaryDir directory;
    QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("screens")));
    // The working folder belongs to the whole process, so the old one is kept to be put back for
    // the tests that follow.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());

    app::CommandLine commandLine;
    std::ostringstream err;
    // The list starts with the program's name, as the arguments of main do; the folder comes
    // second.
    const std::optional<int> refused =
        commandLine.prepareWindows({QStringLiteral("menumaker"), QStringLiteral("screens")}, err);
    const QString entered = QDir::currentPath();
    // This comes before the comparisons because a failing one returns at once, and the process
    // would be left in a folder that is about to be deleted.
    QDir::setCurrent(previous);

    QCOMPARE(refused, std::nullopt);
    QCOMPARE(err.str(), std::string());
    // The system reports the working folder with symbolic links resolved, and the temporary folder
    // may be reached through one, so the expected path is resolved too.
    QCOMPARE(entered, QDir(directory.filePath(QStringLiteral("screens"))).canonicalPath());
}

// Bytes that are no UTF-8, as a folder's name.
const std::string kNoUtf8 = "\xFF\xFE";

// The commands are run by sh, where printf turns the octal \377\376 into the bytes 0xFF and 0xFE
// of kNoUtf8. The odd name thus never has to pass through a QString on its way to the program.
// With exec the program takes the place of the shell, and its exit code is the one the test sees.
void CommandLineTest::namesThatAreNoUtf8_data()
{
    QTest::addColumn<QString>("command"); // run by sh in the folder the test made
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QString>("written"); // left empty when nothing is to be written

    const QByteArray axisRows = AxisMeasuredDump();

    QTest::newRow("--make in the folder")
        << R"sh(cd "$(printf '\377\376')" && exec "$0" --make axis)sh" << QByteArray()
        << "hangarg.mnu";
    QTest::newRow("--make AXIS in the folder")
        << R"sh(cd "$(printf '\377\376')" && exec "$0" --make AXIS)sh" << QByteArray()
        << "hangarg.mnu";
    QTest::newRow("--dump of a file there")
        << R"sh(exec "$0" --dump "$(printf '\377\376')/hangarg.txt.mnu")sh" << axisRows
        << QString();
    QTest::newRow("--dump=FILE") << R"sh(exec "$0" --dump="$(printf '\377\376')/hangarg.txt.mnu")sh"
                                 << axisRows << QString();
}

// A folder whose name is no valid UTF-8 reaches the system byte for byte.
void CommandLineTest::namesThatAreNoUtf8()
{
#ifdef Q_OS_WIN
    QSKIP("Windows: names are UTF-16 there, no name holds bytes that are no UTF-8");
#endif
    QFETCH(QString, command);
    QFETCH(QString, written);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Joined as a std::filesystem path, which keeps the bytes on these systems as they are; a
    // QString could not be relied on to carry them.
    const std::filesystem::path folder =
        std::filesystem::path(directory.path().toStdString()) / kNoUtf8;
    QVERIFY(std::filesystem::create_directory(folder));
    const EditorModel model = AxisMeasured();
    const QByteArray settings = SettingsOf(model);
    const QByteArray menu = MenuOf(model);
    // The settings serve --make and the menu file serves --dump. The latter is called
    // hangarg.txt.mnu so that it cannot be mistaken for hangarg.mnu, the file --make has to write.
    for (const auto &[name, bytes] :
         {std::pair{"hangarg.txt", &settings}, std::pair{"hangarg.txt.mnu", &menu}}) {
        std::ofstream file(folder / name, std::ios::binary);
        file.write(bytes->constData(), bytes->size());
        QVERIFY(file.good());
    }

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory.path());
    // What follows the command after -c becomes $0 in the shell, which is how the commands find
    // the program without its path being quoted into them.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), command, QStringLiteral(MENUMAKER_PROGRAM)});
    QVERIFY(process.waitForFinished(60000));
    // The error text is compared ahead of the exit code, so a failure shows what the program or
    // the shell complained about.
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QTEST(process.readAllStandardOutput(), "out");
    // Only the --make rows name a file. If it is missing, the stream yields no bytes and the
    // comparison fails.
    if (!written.isEmpty()) {
        std::ifstream file(folder / written.toStdString(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        QCOMPARE(QByteArray::fromStdString(bytes), menu);
    }
}

void CommandLineTest::entersAFolderWhoseNameIsNoUtf8()
{
#ifdef Q_OS_WIN
    QSKIP("Windows: names are UTF-16 there, no name holds bytes that are no UTF-8");
#endif
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::filesystem::path folder =
        std::filesystem::path(directory.path().toStdString()) / kNoUtf8;
    QVERIFY(std::filesystem::create_directory(folder));
    // Kept and restored through std::filesystem and not through QDir, so that no conversion of
    // names by Qt has a part in the result.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(directory.path().toStdString()));

    std::string program = "menumaker", name = kNoUtf8;
    // Built as main would receive it, with the name in raw bytes. The elements must be writable,
    // hence data() on strings that live until the end of the test.
    char *argv[] = {program.data(), name.data()};
    app::CommandLine commandLine;
    std::ostringstream err;
    const std::optional<int> refused = commandLine.prepareWindows(app::ArgumentsOf(2, argv), err);
    const std::filesystem::path entered = std::filesystem::current_path();
    // Put back ahead of the comparisons, since a failing one would leave the function here and
    // strand the tests that follow.
    std::filesystem::current_path(previous);

    QCOMPARE(err.str(), std::string());
    QCOMPARE(refused, std::nullopt);
    // The native strings are compared, so the name must match byte for byte; canonical resolves
    // links, as the system does for the working folder.
    QCOMPARE(entered.native(), std::filesystem::canonical(folder).native());
}

// Greek and Chinese together fit no narrow code page.
const QString kOutsideCodePage = QStringLiteral("\u03A9\u03BC\u03AD\u03B3\u03B1-\u6F22\u5B57");

// --make works in the folder it is started in, so its row runs inside the folder with the odd
// name. The --dump rows start one level up and carry that name in their argument, once as a
// separate word and once after the equals sign.
void CommandLineTest::namesOutsideTheCodePage_data()
{
    QTest::addColumn<bool>("inTheFolder"); // run in the folder, else in the one above it
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written"); // left empty when nothing is to be written
    QTest::newRow("--make in the folder") << true << QStringList{"--make", "axis"} << "hangarg.mnu";
    QTest::newRow("--dump of a file there")
        << false << QStringList{"--dump", kOutsideCodePage + "/hangarg.txt.mnu"} << QString();
    QTest::newRow("--dump=FILE") << false
                                 << QStringList{"--dump=" + kOutsideCodePage + "/hangarg.txt.mnu"}
                                 << QString();
}

// A folder whose name no narrow code page holds reaches the system in full.
void CommandLineTest::namesOutsideTheCodePage()
{
    QFETCH(bool, inTheFolder);
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString folder = directory.filePath(kOutsideCodePage);
    QVERIFY(QDir().mkdir(folder));
    const EditorModel model = AxisMeasured();
    const QByteArray menu = MenuOf(model);
    // The same pair of files as in namesThatAreNoUtf8: one for --make to read, one for --dump,
    // neither of them named hangarg.mnu.
    WriteFile(folder + "/hangarg.txt", SettingsOf(model));
    WriteFile(folder + "/hangarg.txt.mnu", menu);

    const Run run = RunProgram(inTheFolder ? folder : directory.path(), arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // An empty `written` marks the --dump rows, which are judged by what they print; the --make
    // row is judged by the file it leaves.
    if (written.isEmpty())
        QCOMPARE(run.out, AxisMeasuredDump());
    else
        QCOMPARE(ReadFile(folder + "/" + written), menu);
}

// The test class is declared in a source file and not in a header, so the code moc generates for
// it has to be included below, after the class.
MENUMAKER_QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
