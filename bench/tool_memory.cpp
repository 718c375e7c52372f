// The tool's side of the memory benchmark: the editor and the locator open, with a
// 640 x 480 BMP chosen in the file list; prints its memory and quits.

#include "bench_editor.h"
#include "bench_images.h"
#include "ui/locator/rectangle_locator.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>

using namespace menumaker;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir directory;
    if (!directory.isValid() || !bench::WriteScreenImages(directory.path()))
        return 1;
    const std::unique_ptr<ui::MenuEditor> editor = bench::OpenEditorIn(directory.path());
    if (!editor)
        return 1;
    QListWidget *list = bench::FileList(*editor);
    auto *label = editor->findChild<QLabel *>(QStringLiteral("Label2_0"));
    if (!list || !label)
        return 1;
    const QList<QListWidgetItem *> found = list->findItems("screen.bmp", Qt::MatchExactly);
    if (found.size() != 1)
        return 1;
    found.first()->setSelected(true);

    // A click on the first row label opens the locator over the chosen picture.
    const QPointF centre = QRectF(label->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &release);

    ui::RectangleLocator *locator = editor->locator();
    if (!locator || !locator->isVisible() || locator->image().isNull())
        return 1;
    if (!bench::WaitUntilShown({editor.get(), locator}))
        return 1;
    bench::PrintMemory();
    return 0;
}
