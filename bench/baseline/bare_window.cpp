// The baseline of the start-up and memory benchmarks: a bare Qt Widgets program with one
// window. Built as text_window it also shows one line of text, so that it pays for the
// font system as any window with text does. With --report-memory it prints its memory once
// the window is up and quits.

#include "bench_support.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
#ifdef MENUMAKER_BENCH_WITH_TEXT
    auto *label = new QLabel(QStringLiteral("Menu Maker"), &window);
    label->move(10, 10);
#endif
    window.show();
    if (argc > 1 && std::strcmp(argv[1], "--report-memory") == 0) {
        if (!menumaker::bench::WaitUntilShown({&window}))
            return 1;
        menumaker::bench::PrintMemory();
        return 0;
    }
    return application.exec();
}
