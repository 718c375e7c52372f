#pragma once

// The main function of every Qt Test program: QTEST_MAIN's, except that a run in which a test
// was skipped and none failed ends with kSkippedExitCode, which ctest reports as a skip
// (SKIP_RETURN_CODE) instead of a pass.

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace menumaker::testing {

inline constexpr int kSkippedExitCode = 77;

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
