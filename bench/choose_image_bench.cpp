// Choosing an image: from the selection of a file in the editor's file list to its picture
// in the locator, against decoding the same file with QImageReader alone.

#include "bench_editor.h"
#include "bench_images.h"
#include "ui/locator/rectangle_locator.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>

using namespace menumaker;

namespace {

// An odd count makes the median a round that was really measured, the 21st of 41 in sorted order.
constexpr int kRounds = 41;
constexpr int kPerRound = 10;

// One round: the time of `kPerRound` selections of `item`, each made afresh.
double ChooseInEditor(QListWidget &list, QListWidgetItem &item)
{
    QElapsedTimer clock;
    qint64 total = 0;
    for (int i = 0; i < kPerRound; ++i) {
        // Selecting an item that is already selected changes nothing, so the selection is cleared
        // first, and outside the measured time.
        list.clearSelection();
        clock.start();
        item.setSelected(true);
        // Counts what runs inside setSelected; work left to the event loop falls outside.
        total += clock.nsecsElapsed();
    }
    return double(total) / kPerRound / 1000.0;
}

// Mean microseconds to open and decode the file, or -1 as soon as one read gives no image. If that
// keeps happening the median turns negative, and main stops on it.
double DecodeAlone(const QString &path)
{
    QElapsedTimer clock;
    qint64 total = 0;
    for (int i = 0; i < kPerRound; ++i) {
        clock.start();
        QImageReader reader(path);
        const QImage image = reader.read();
        total += clock.nsecsElapsed();
        if (image.isNull())
            return -1.0;
    }
    return double(total) / kPerRound / 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir directory;
    if (!directory.isValid() || !bench::WriteScreenImages(directory.path())) {
        std::fprintf(stderr, "cannot write the images\n");
        return 1;
    }
    // The images have to be in the folder before the editor opens there. The folder is declared
    // earlier than the editor, so it is also removed later.
    const std::unique_ptr<ui::MenuEditor> editor = bench::OpenEditorIn(directory.path());
    QListWidget *list = editor ? bench::FileList(*editor) : nullptr;
    if (!list)
        return 1;

    for (const char *name : {"screen.bmp", "screen.jpg", "screen.gif"}) {
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        if (found.size() != 1)
            return 1;
        QListWidgetItem &item = *found.first();
        const QString path = QDir(directory.path()).filePath(name);

        std::vector<double> tool;
        std::vector<double> baseline;
        ChooseInEditor(*list, item); // warm-up: creates the locator, fills the file cache
        DecodeAlone(path);
        for (int round = 0; round < kRounds; ++round) {
            tool.push_back(ChooseInEditor(*list, item));
            baseline.push_back(DecodeAlone(path));
        }
        // A selection that showed no picture would look very fast, so nothing is printed unless
        // the locator holds an image of the size WriteScreenImages draws.
        if (!editor->locator() || editor->locator()->image().size() != QSize(640, 480) ||
            bench::Median(baseline) <= 0) {
            std::fprintf(stderr, "%s was not shown\n", name);
            return 1;
        }
        const QByteArray label =
            QByteArray("choose image, ") + QFileInfo(name).suffix().toUpper().toUtf8();
        // The goal of 1.10 lets the editor take at most a tenth longer than the bare decode.
        bench::PrintResult(label.constData(), bench::Median(tool), bench::Median(baseline), "us",
                           1.10);
    }
    return 0;
}
