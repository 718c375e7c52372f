// Click to measure: a left click on a caption of the example screen, from the press to the
// row's rectangle in the model, against one QImage::pixel scan of the same picture. The
// click has to stay well under 10 ms; the second line sets it against that goal.

#include "bench_support.h"
#include "model/edit_history.h"
#include "model/editor_model.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>

using namespace menumaker;

namespace {

constexpr int kRounds = 41;
constexpr int kPerRound = 20;
constexpr double kGoalMs = 10.0;

// The centres of the example's first caption boxes.
const QPoint kCaptions[] = {{135, 134}, {135, 184}, {505, 134}, {505, 184}};

void SendClick(QWidget *view, QPoint position)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, position, view->mapToGlobal(position), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
}

// One round: the microseconds of one click on a caption, each on another box.
double ClickOnCaptions(EditorModel &model, QWidget *view)
{
    QElapsedTimer clock;
    qint64 total = 0;
    for (int i = 0; i < kPerRound; ++i) {
        model.setCurrentRow(i % EditorModel::kRowCount);
        const QPoint caption = kCaptions[i % std::size(kCaptions)];
        clock.start();
        SendClick(view, caption);
        total += clock.nsecsElapsed();
    }
    return double(total) / kPerRound / 1000.0;
}

// One round: the microseconds of reading every pixel of `image` once.
double ScanPixels(const QImage &image, unsigned &sum)
{
    QElapsedTimer clock;
    qint64 total = 0;
    for (int i = 0; i < kPerRound; ++i) {
        clock.start();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += image.pixel(x, y);
        total += clock.nsecsElapsed();
    }
    return double(total) / kPerRound / 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    EditorModel model;
    model.SelectSide(Side::Axis);
    EditHistory history(model);
    ui::RectangleLocator locator(model, history);
    if (!locator.showImageFile(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp")).ok()) {
        std::fprintf(stderr, "the example screen cannot be read\n");
        return 1;
    }
    // Clicks measure once the picture counts as chosen and the locator has looked it over.
    model.setPictureChosen(true);
    while (locator.isLookingAtPicture())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QWidget *view = locator.view();

    unsigned sum = 0;
    std::vector<double> tool;
    std::vector<double> baseline;
    ClickOnCaptions(model, view); // warm-up
    ScanPixels(locator.image(), sum);
    for (int round = 0; round < kRounds; ++round) {
        tool.push_back(ClickOnCaptions(model, view));
        baseline.push_back(ScanPixels(locator.image(), sum));
    }
    if (model.rowText(0, RowField::Width).empty()) {
        std::fprintf(stderr, "a click on a caption measured nothing\n");
        return 1;
    }
    const double click = bench::Median(tool);
    bench::PrintResult("click to measure vs one pixel scan", click, bench::Median(baseline), "us",
                       1.0);
    bench::PrintResult("click to measure vs the 10 ms goal", click, kGoalMs * 1000.0, "us", 1.0);
    std::fprintf(stderr, "(checksum %u)\n", sum);
    return 0;
}
