// The file list: a click on a file-type option over a folder of 10,000 files, against
// listing the same folder with QDir::entryList and the same filter.

#include "bench_editor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

using namespace menumaker;

namespace {

constexpr int kFileCount = 10000;
// The rounds that count; the loop in main runs one more as a warm-up.
constexpr int kRounds = 21;

bool WriteFiles(const QString &directory)
{
    // Screenshots and the tool's own files, in the letter cases a Windows folder has.
    const char *suffixes[] = {".bmp", ".BMP", ".jpg", ".JPG", ".gif", ".txt", ".mnu", ".pic"};
    const QDir dir(directory);
    for (int i = 0; i < kFileCount; ++i) {
        // The suffixes take turns, so each gets 10000 / 8 = 1250 files: number 9 becomes
        // screen00009.BMP. Name filters of QDir ignore case by default, so "*.BMP" matches .bmp
        // and .BMP, 2500 files. The files stay empty, as only their names matter.
        QFile file(dir.filePath(
            QStringLiteral("screen%1%2").arg(i, 5, 10, QChar('0')).arg(suffixes[i % 8])));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// Milliseconds spent inside click(), which runs the directly connected handlers before it returns.
double Click(QRadioButton &option)
{
    QElapsedTimer clock;
    clock.start();
    option.click();
    return clock.nsecsElapsed() / 1e6;
}

// Milliseconds for the plain listing. `count` receives the number of names, for the comparison
// with the editor's list.
double EntryList(const QString &directory, const QString &pattern, qsizetype &count)
{
    QElapsedTimer clock;
    clock.start();
    const QStringList names =
        QDir(directory).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    count = names.size();
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir directory;
    if (!directory.isValid() || !WriteFiles(directory.path())) {
        std::fprintf(stderr, "cannot write the folder\n");
        return 1;
    }
    const std::unique_ptr<ui::MenuEditor> editor = bench::OpenEditorIn(directory.path());
    if (!editor)
        return 1;
    QListWidget *list = bench::FileList(*editor);
    // The options are found by object name; a renamed one comes back null and ends the program
    // below.
    auto *bmp = editor->findChild<QRadioButton *>(QStringLiteral("Option2_0"));
    auto *all = editor->findChild<QRadioButton *>(QStringLiteral("Option2_3"));
    if (!list || !bmp || !all)
        return 1;

    // `other` is the option clicked before each measurement, so that `option` is not the checked
    // one when its turn comes.
    struct Case
    {
        const char *name;
        QRadioButton *option;
        QString pattern;
        QRadioButton *other;
    };
    for (const Case &c : {Case{"file list, .BMP of 10000", bmp, "*.BMP", all},
                          Case{"file list, All of 10000", all, "*", bmp}}) {
        std::vector<double> tool;
        std::vector<double> baseline;
        qsizetype listed = 0;
        // Round 0 is dropped, so 22 rounds leave 21 figures.
        for (int round = 0; round <= kRounds; ++round) {
            c.other->click(); // a click on the checked option also sets the pattern
            // Clears what the click on the other option left in the event queue, so that it is not
            // charged to the measured click.
            QCoreApplication::processEvents();
            const double t = Click(*c.option);
            // Taken before the event loop runs again, so the comparison below also proves that the
            // list was filled within the measured time.
            const int shown = list->count();
            QCoreApplication::processEvents(); // the list lays itself out
            const double b = EntryList(directory.path(), c.pattern, listed);
            // With different numbers of names the two times would not be for the same work.
            if (shown != listed) {
                std::fprintf(stderr, "%s: the list shows %d names, the folder has %lld\n", c.name,
                             shown, static_cast<long long>(listed));
                return 1;
            }
            if (round == 0)
                continue; // warm-up
            tool.push_back(t);
            baseline.push_back(b);
        }
        // The click may take at most a quarter longer than the bare listing.
        bench::PrintResult(c.name, bench::Median(tool), bench::Median(baseline), "ms", 1.25);
    }
    return 0;
}
