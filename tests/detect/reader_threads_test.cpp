// The finder reads with several Tesseract engines side by side, so each engine reads on its
// own thread alone, unless the user set OMP_THREAD_LIMIT: then the user's limit holds. A
// process of its own finds the example screen's captions, with the environment each case
// gives it, and says how many threads the reading added.

#include "started_process.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

struct ThreadsCase
{
    const char *name;
    std::optional<const char *> usersLimit; // none: the variable is not set
    bool engineMayAddThreads;
};

void PrintTo(const ThreadsCase &c, std::ostream *os)
{
    *os << c.name;
}

// The probe's answer: the threads the reading added, or nothing where it cannot tell.
std::optional<int> ThreadsAddedByReading(const std::optional<const char *> &usersLimit)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("OMP_THREAD_LIMIT"));
    if (usersLimit)
        environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QString::fromLatin1(*usersLimit));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    StartProcess(probe, QStringLiteral(MENUMAKER_READER_THREADS_PROBE), {});
    const bool ended = probe.waitForFinished(120000);
    EXPECT_TRUE(ended && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        << probe.readAllStandardError().toStdString();
    const QString answer = QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
    bool number = false;
    const int added = answer.mid(QStringLiteral("threads ").size()).toInt(&number);
    EXPECT_TRUE(answer.startsWith(QStringLiteral("threads "))) << answer.toStdString();
    return number ? std::optional(added) : std::nullopt;
}

class ReaderThreads : public testing::TestWithParam<ThreadsCase>
{};

TEST_P(ReaderThreads, EachEngineReadsOnItsOwnThreadUnlessTheUserSetsALimit)
{
    const std::optional<int> added = ThreadsAddedByReading(GetParam().usersLimit);
    if (!added)
        GTEST_SKIP() << "Tesseract here runs on no OpenMP runtime, or the system does not say "
                        "how many threads a process has";
    if (GetParam().engineMayAddThreads)
        EXPECT_GT(*added, 0);
    else
        EXPECT_EQ(*added, 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, ReaderThreads,
                         testing::Values(ThreadsCase{"NotSet", std::nullopt, false},
                                         ThreadsCase{"UsersOwnOfThree", "3", true}),
                         [](const testing::TestParamInfo<ThreadsCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
