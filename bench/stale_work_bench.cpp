// Work no longer wanted: the locator's memory once it has settled after 30 large pictures
// chosen one after another, and after eight searches each overtaken by another picture,
// against its memory with the first picture looked at, in the same process.

#include "bench_support.h"
#include "model/edit_history.h"
#include "model/editor_model.h"
#include "ui/locator/rectangle_locator.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

using namespace menumaker;

namespace {

// Until nothing of the finder runs any more.
bool Settle(const ui::RectangleLocator &locator)
{
    QElapsedTimer clock;
    clock.start();
    while (locator.isLookingAtPicture() || locator.isFindingCaptions()) {
        if (clock.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir directory;
    QStringList pictures;
    // Pictures of 4096 x 4096 pixels, the largest the locator takes, with the example screen
    // in their corner: small files, 64 MB each once decoded.
    for (const char *name : {"a.png", "b.png"}) {
        QImage image(4096, 4096, QImage::Format_RGB32);
        image.fill(pictures.isEmpty() ? Qt::black : Qt::darkBlue);
        QPainter(&image).drawImage(0, 0,
                                   QImage(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp")));
        pictures << directory.filePath(QString::fromLatin1(name));
        if (!image.save(pictures.back()))
            return 1;
    }
    EditorModel model;
    model.SelectSide(Side::Axis);
    // As after choosing the screenshot in the editor: the locator searches only then.
    model.setPictureChosen(true);
    EditHistory history(model);
    ui::RectangleLocator locator(model, history);
    locator.show();
    if (!bench::WaitUntilShown({&locator}))
        return 1;

    // One whole search first: Tesseract is loaded then, once for the program.
    if (!locator.showImageFile(pictures[0]).ok() || !Settle(locator) || !locator.findCaptions() ||
        !Settle(locator))
        return 1;
    const double first = double(bench::StatusKiB("VmRSS"));

    for (int i = 1; i <= 30; ++i) {
        if (!locator.showImageFile(pictures[i % 2]).ok())
            return 1;
        QCoreApplication::processEvents();
    }
    if (!Settle(locator))
        return 1;
    bench::PrintResult("memory after 30 large pictures in a row", double(bench::StatusKiB("VmRSS")),
                       first, "KiB", 1.10);

    for (int round = 0; round < 8; ++round) {
        if (!locator.findCaptions())
            return 1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!locator.showImageFile(pictures[round % 2]).ok())
            return 1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!Settle(locator))
        return 1;
    bench::PrintResult("memory after 8 searches overtaken", double(bench::StatusKiB("VmRSS")),
                       first, "KiB", 1.10);
    return 0;
}
