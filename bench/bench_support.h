#pragma once

// What every benchmark shares: medians, the result line bench/run.sh turns into its table,
// the resident set size of this process, and waiting for windows to be on the screen.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace menumaker::bench {

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// One line of the table: the tool's figure and its baseline's, measured in the same run.
// `goal` is the largest acceptable ratio tool / baseline.
inline void PrintResult(const char *name, double tool, double baseline, const char *unit,
                        double goal)
{
    std::printf("RESULT\t%s\t%.3f\t%.3f\t%s\t%.2f\n", name, tool, baseline, unit, goal);
    std::fflush(stdout);
}

// A field of /proc/self/status in KiB, such as "VmRSS" or "VmHWM"; 0 where there is none.
inline long StatusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Runs the event loop until every window is exposed, then a little longer so that what
// the exposure asked for is painted. False when a window never came up.
inline bool WaitUntilShown(std::initializer_list<const QWidget *> windows, int settleMs = 300)
{
    QElapsedTimer clock;
    clock.start();
    const auto allExposed = [&] {
        return std::all_of(windows.begin(), windows.end(), [](const QWidget *window) {
            return window->windowHandle() && window->windowHandle()->isExposed();
        });
    };
    while (!allExposed()) {
        if (clock.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const qint64 exposedAt = clock.elapsed();
    while (clock.elapsed() - exposedAt < settleMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

// Prints the memory figures of a program whose windows are up, for bench/run.sh.
inline void PrintMemory()
{
    std::printf("MEMORY\t%ld\t%ld\n", StatusKiB("VmRSS"), StatusKiB("VmHWM"));
    std::fflush(stdout);
}

} // namespace menumaker::bench
