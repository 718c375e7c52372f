#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts `program` in `process` and waits until it runs. Wine, busy with many programs at once,
// now and then fails to create a process ("Internal error"): a program that never ran is
// started again, twice at most. False when it did not start.
inline bool StartProcess(QProcess &process, const QString &program, const QStringList &arguments)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        process.start(program, arguments);
        if (process.waitForStarted(60000))
            return true;
        if (process.error() != QProcess::FailedToStart)
            return false;
    }
    return false;
}
