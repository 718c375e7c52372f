// The baseline of the start-up and memory benchmarks: a plain Qt Widgets form with the
// editor's controls, its menu bar and the line under the table, each placed by hand at a
// fixed pixel position, with nothing behind them. With --report-memory it also opens a
// second window showing a 640 x 480 BMP, as the tool's locator does, prints its memory once
// both are up and quits.

#include "bench_images.h"
#include "bench_support.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <cstring>

namespace {

constexpr int kMenuBarHeight = 21;

// A control of the window's client area, below the menu bar.
template <typename T> T *Place(T *widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top + kMenuBarHeight, width, height);
    return widget;
}

// A control inside a group box.
template <typename T> T *Put(T *widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

void AddMenus(QWidget &window)
{
    auto *bar = new QMenuBar(&window);
    bar->setGeometry(0, 0, 425, kMenuBarHeight);
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Open &Folder…"))->setShortcut(QKeySequence("Ctrl+Shift+O"));
    file->addAction(QStringLiteral("&Open Menu File…"))->setShortcut(QKeySequence::Open);
    file->addSeparator();
    file->addAction(QStringLiteral("&Make Menu File"))->setShortcut(QKeySequence("Ctrl+S"));
    file->addAction(QStringLiteral("&Load Settings"))->setShortcut(QKeySequence("Ctrl+L"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"))->setShortcut(QKeySequence("Ctrl+Q"));
    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"))->setShortcuts(QKeySequence::Undo);
    edit->addAction(QStringLiteral("&Redo"))->setShortcuts(QKeySequence::Redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Find Captions"))->setShortcut(QKeySequence("Ctrl+F"));
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Keys"))->setShortcut(QKeySequence::HelpContents);
    help->addAction(QStringLiteral("&About Menu Maker"));
}

void AddControls(QWidget &window)
{
    const char *sides[] = {"USA", "Britain", "Axis"};
    for (int i = 0; i < 3; ++i)
        Place(new QRadioButton(QString::fromLatin1(sides[i]), &window), 10, 4 + 26 * i, 62, 21);
    Place(new QLabel(QStringLiteral("Picfile Name"), &window), 92, 2, 121, 18);
    Place(new QLineEdit(&window), 74, 20, 139, 24);
    Place(new QPushButton(QStringLiteral("Load settings"), &window), 72, 50, 141, 25);
    const char *patterns[] = {".BMP", ".JPG", ".GIF", "All"};
    for (int i = 0; i < 4; ++i)
        Place(new QRadioButton(QString::fromLatin1(patterns[i]), &window), 224, 2 + 18 * i, 57, 16);
    Place(new QListWidget(&window), 283, 4, 133, 70);

    auto *captions = Place(
        new QGroupBox(QStringLiteral("Click the aircraft's caption to set its position"), &window),
        0, 84, 275, 349);
    auto *values = Place(new QGroupBox(QStringLiteral("      L        T       W       H"), &window),
                         276, 84, 149, 349);
    for (int row = 0; row < 11; ++row) {
        const bool aircraft = row < 8;
        const int top = aircraft ? 22 + 28 * row : 246 + 33 * (row - 8);
        // Empty, as the tool's row labels are until a side is chosen.
        Put(new QLabel(captions), aircraft ? 12 : 116, top, aircraft ? 93 : 62, 25);
        Put(new QLineEdit(captions), aircraft ? 108 : 178, top, aircraft ? 153 : 83, 24);
        for (int column = 0; column < 4; ++column)
            Put(new QLineEdit(values), 12 + 33 * column, top, 33, 24);
    }
    Put(new QPushButton(QStringLiteral("Make  .mnu file"), captions), 14, 250, 100, 47);
    Put(new QPushButton(QStringLiteral("Exit"), captions), 14, 306, 100, 35);
    Place(new QLabel(QStringLiteral("Folder: /tmp"), &window), 4, 434, 417, 14);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain form"));
    window.setFixedSize(425, 469);
    AddMenus(window);
    AddControls(window);
    window.show();
    if (argc > 1 && std::strcmp(argv[1], "--report-memory") == 0) {
        QTemporaryDir directory;
        if (!directory.isValid() || !menumaker::bench::WriteScreenImages(directory.path()))
            return 1;
        QWidget picture;
        picture.setFixedSize(640, 480 + 40);
        auto *view = new QLabel(&picture);
        view->setGeometry(0, 0, 640, 480);
        view->setPixmap(QPixmap(directory.filePath(QStringLiteral("screen.bmp"))));
        picture.show();
        if (!menumaker::bench::WaitUntilShown({&window, &picture}))
            return 1;
        menumaker::bench::PrintMemory();
        return 0;
    }
    return application.exec();
}
