#pragma once

// Root passes every permission check, so a test of what a user meets at a permission cannot
// run as root. MENUMAKER_RUN_UNPRIVILEGED_AS_ROOT() at the start of such a test does nothing
// for an ordinary user; as root it runs the same test function (and data row) again in a
// fresh run of this program as the user nobody, and the test takes that run's verdict.

#include "qt_test_main.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <unistd.h>
#endif

namespace menumaker::testing {

struct UnprivilegedRun
{
    enum class Verdict
    {
        Passed,
        Failed,
        Skipped
    };
    Verdict verdict;
    QString report; // why it failed or was skipped, with the run's output
};

// Nothing where this process is not root and runs the test itself.
inline std::optional<UnprivilegedRun> RerunUnprivilegedIfRoot()
{
#ifdef Q_OS_UNIX
    if (geteuid() != 0)
        return std::nullopt;
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotDropRoot = 125;
    using Verdict = UnprivilegedRun::Verdict;

    // The run's own home, temporary folder and runtime folder, all nobody's.
    QTemporaryDir home;
    if (!home.isValid() || chown(QFile::encodeName(home.path()).constData(), kNobody, kNobody) != 0)
        return UnprivilegedRun{Verdict::Failed, "cannot make a folder for the user nobody"};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
        environment.insert(name, home.path());

    QString test = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *row = QTest::currentDataTag(); row && *row)
        test += ':' + QString::fromUtf8(row);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(home.path());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setChildProcessModifier([] {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(kCannotDropRoot);
    });
    run.start(QCoreApplication::applicationFilePath(), {test});
    if (!run.waitForStarted())
        return UnprivilegedRun{Verdict::Skipped, "the user nobody cannot run " +
                                                     QCoreApplication::applicationFilePath() +
                                                     ": " + run.errorString()};
    if (!run.waitForFinished(100'000) || run.exitStatus() != QProcess::NormalExit)
        return UnprivilegedRun{Verdict::Failed, "the run as nobody crashed or hung:\n" +
                                                    QString::fromLocal8Bit(run.readAll())};
    const QString output = QString::fromLocal8Bit(run.readAll());
    switch (run.exitCode()) {
    case 0:
        return UnprivilegedRun{Verdict::Passed, {}};
    case kCannotDropRoot:
        return UnprivilegedRun{Verdict::Skipped, "cannot give up root's rights here"};
    case kSkippedExitCode:
        return UnprivilegedRun{Verdict::Skipped, "skipped as nobody:\n" + output};
    default:
        return UnprivilegedRun{Verdict::Failed, "failed as nobody:\n" + output};
    }
#else
    return std::nullopt;
#endif
}

} // namespace menumaker::testing

#define MENUMAKER_RUN_UNPRIVILEGED_AS_ROOT()                                                       \
    do {                                                                                           \
        if (const auto run = menumaker::testing::RerunUnprivilegedIfRoot()) {                      \
            if (run->verdict == menumaker::testing::UnprivilegedRun::Verdict::Skipped)             \
                QSKIP(qPrintable(run->report));                                                    \
            QVERIFY2(run->verdict == menumaker::testing::UnprivilegedRun::Verdict::Passed,         \
                     qPrintable(run->report));                                                     \
            return;                                                                                \
        }                                                                                          \
    } while (false)
