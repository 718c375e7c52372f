#pragma once

// The main function of every Qt Test program: QTEST_MAIN's, except that a run in which a test
// was skipped and none failed ends with kSkippedExitCode, which ctest reports as a skip
// (SKIP_RETURN_CODE) instead of a pass.

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <string_view>
#include <vector>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace menumaker::testing {

inline constexpr int kSkippedExitCode = 77;

// The arguments without "-platform NAME" when the environment names the platform, so that a
// test's initMain choosing its own screens (QT_QPA_PLATFORM) wins over the plain offscreen
// named on the command line of runs under Wine, which keeps QT_ variables from the program.
inline std::vector<char *> PlatformFromEnvironment(int argc, char *argv[])
{
    std::vector<char *> kept(argv, argv + argc);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return kept;
    const auto option = std::find_if(kept.begin(), kept.end(), [](const char *argument) {
        return std::string_view(argument) == "-platform";
    });
    if (option != kept.end())
        kept.erase(option, std::min(option + 2, kept.end()));
    return kept;
}

inline int RunQtTest(QObject &test, int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A run that chose its own output gets Qt Test's exit code as it is.
    static const QStringList outputOptions{"-o",   "-txt",      "-csv",      "-xml",
                                           "-tap", "-teamcity", "-lightxml", "-junitxml"};
    for (const QString &argument : arguments)
        if (outputOptions.contains(argument))
            return QTest::qExec(&test, arguments);

    // Qt Test counts its skips only in its logs: a second log, in TAP, tells them.
    QTemporaryFile tap;
    if (!tap.open())
        return QTest::qExec(&test, arguments);
    arguments << "-o"
              << "-,txt"
              << "-o" << tap.fileName() + ",tap";
    const int failed = QTest::qExec(&test, arguments);
    if (failed != 0)
        return failed;
    return tap.readAll().contains("# SKIP") ? kSkippedExitCode : 0;
}

} // namespace menumaker::testing

#define MENUMAKER_QTEST_MAIN_WITH(Application, TestObject)                                         \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        std::vector<char *> arguments = menumaker::testing::PlatformFromEnvironment(argc, argv);   \
        argc = static_cast<int>(arguments.size());                                                 \
        arguments.push_back(nullptr);                                                              \
        argv = arguments.data();                                                                   \
        Application app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return menumaker::testing::RunQtTest(test, argc, argv);                                    \
    }

#ifdef QT_WIDGETS_LIB
// For tests of widgets, as QTEST_MAIN.
#define MENUMAKER_QTEST_MAIN(TestObject) MENUMAKER_QTEST_MAIN_WITH(QApplication, TestObject)
#endif
// For tests without windows, as QTEST_GUILESS_MAIN.
#define MENUMAKER_QTEST_GUILESS_MAIN(TestObject)                                                   \
    MENUMAKER_QTEST_MAIN_WITH(QCoreApplication, TestObject)
