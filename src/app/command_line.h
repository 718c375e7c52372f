#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace menumaker::app {

// The program's name and version, as --version and the windows show them.
void SetApplicationIdentity();

// The arguments as main receives them (after the application object took out its own), with
// every name in them as the system gave it: Qt's own list of them loses bytes that are no text.
QStringList ArgumentsOf(int argc, char *argv[]);

// The program's options. Each mode (--help, --version, --dump FILE, --make SIDE) prints or
// writes what it is for and ends, without windows; without one, the windows start, in the
// folder DIR when it is given.
class CommandLine
{
public:
    CommandLine();

    // Whether `arguments` name a mode; decided before the application object exists, so
    // options of Qt's own (for the windows) are let through here.
    bool asksForMode(const QStringList &arguments);
    // Runs the mode `arguments` name and gives the exit status.
    int runMode(const QStringList &arguments, std::ostream &out, std::ostream &err);
    // Checks the arguments of the windows (Qt's own options taken out) and enters DIR when
    // given; nothing when the windows may start, else the exit status.
    std::optional<int> prepareWindows(const QStringList &arguments, std::ostream &err);

private:
    using Run =
        std::function<int(const QCommandLineParser &, std::ostream &out, std::ostream &err)>;
    struct Mode
    {
        QCommandLineOption option;
        Run run;
    };

    void addMode(QCommandLineOption option, Run run);
    int help(std::ostream &out) const;
    std::optional<int> parse(const QStringList &arguments, std::ostream &err);

    QCommandLineParser parser_;
    std::vector<Mode> modes_;
};

} // namespace menumaker::app
