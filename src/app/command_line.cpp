/*
 * Turns the program's arguments into the one mode they name, or into the folder the windows work
 * in. The constructor registers the options, and addMode pairs a mode's option with the function
 * that carries it out, so that asksForMode and runMode need only walk that list. A caller puts the
 * arguments to asksForMode first, then to runMode when a mode is named and to prepareWindows when
 * none is. All three parse into the one shared parser, from which the mode functions then read
 * their values. A refusal is written by Refuse, and its status is handed back as the exit status.
 */
#include "app/command_line.h"

#include "app/dump_command.h"
#include "app/exit_status.h"
#include "app/find_captions_command.h"
#include "app/make_command.h"
#include "app/process_platform.h"
#include "app/side_argument.h"
#include "app/working_directory.h"
#include "ui/native_path/native_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <system_error>

namespace menumaker::app {

namespace {

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// --side says whose captions --find-captions looks for, and nothing to any other mode.
bool SideWithout(const QCommandLineParser &parser, const QString &mode)
{
    // The empty mode that prepareWindows passes differs from find-captions as well, so a --side
    // given for the windows is refused too.
    return parser.isSet(QStringLiteral("side")) && mode != QLatin1String("find-captions");
}

constexpr char kStraySide[] = "--side goes with --find-captions only.";

std::filesystem::path PathOf(const QString &argument)
{
    return ui::ToNativePath(argument);
}

} // namespace

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Menu Maker"));
    // The build has to define PROJECT_VERSION as a string literal, as QStringLiteral takes nothing
    // else.
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

QStringList ArgumentsOf(int argc, char *argv[])
{
    return platform::ProgramArguments(argc, argv);
}

CommandLine::CommandLine()
{
    // Qt's own options for the windows are words after one dash (-platform, -reverse), which
    // must not read as -p -l -a ... before QApplication has taken them out.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(
        QStringLiteral("Builds the menu file of an aircraft selection screen. Without an "
                       "option it opens its windows."));
    // This only describes DIR in the help. The parser collects positional arguments whether
    // declared or not, so runMode and prepareWindows check their number themselves.
    parser_.addPositionalArgument(
        QStringLiteral("DIR"),
        QStringLiteral("The folder to work in: where the windows list images and write the "
                       "menu and settings files (default: the current folder)."),
        QStringLiteral("[DIR]"));

    // The function holds this, which stays valid because the QCommandLineParser member keeps a
    // CommandLine from being copied or moved.
    addMode(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Shows this help.")),
            [this](const QCommandLineParser &, std::ostream &out, std::ostream &) {
                return help(out);
            });
    addMode(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version.")),
            [](const QCommandLineParser &, std::ostream &out, std::ostream &) {
                // Both are read when the mode runs, so SetApplicationIdentity must have been
                // called by then.
                out << Utf8(QCoreApplication::applicationName()) << ' '
                    << Utf8(QCoreApplication::applicationVersion()) << '\n';
                return kExitSuccess;
            });

    const QCommandLineOption dump(
        QStringLiteral("dump"),
        QStringLiteral("Prints the menu file FILE: its picture name, then a line for each "
                       "entry with the row number, the caption and L, T, W and H, separated "
                       "by tabs. A backslash, line feed, carriage return or tab in a text is "
                       "written \\\\, \\n, \\r or \\t."),
        QStringLiteral("FILE"));
    // The function keeps its own copy of the option, since the local one is gone once the
    // constructor returns. The same holds for the modes below.
    addMode(dump, [dump](const QCommandLineParser &parser, std::ostream &out, std::ostream &err) {
        return DumpMenuFile(PathOf(parser.value(dump)), out, err);
    });

    const QCommandLineOption make(
        QStringLiteral("make"),
        QStringLiteral("Writes the menu file of SIDE (%1) from its settings file, both in "
                       "the current folder.")
            .arg(SideArgumentChoices()),
        QStringLiteral("SIDE"));
    addMode(make, [make](const QCommandLineParser &parser, std::ostream &, std::ostream &err) {
        const std::optional<Side> side = SideFromArgument(parser.value(make));
        if (!side)
            return Refuse(err, "--make takes the side " + Utf8(SideArgumentChoices()) + ", not \"" +
                                   Utf8(parser.value(make)) + "\".");
        std::error_code error;
        // With an error_code the call reports a current folder that has been deleted, say, instead
        // of throwing.
        const std::filesystem::path here = std::filesystem::current_path(error);
        if (error)
            return Refuse(err, "The current folder cannot be found: " + error.message() + ".");
        return MakeMenuFileOfSide(*side, here, err);
    });

    const QCommandLineOption side(
        QStringLiteral("side"),
        QStringLiteral("The side (%1) whose captions --find-captions looks for.")
            .arg(SideArgumentChoices()),
        QStringLiteral("SIDE"));
    // Added to the parser alone, not through addMode, so --side never counts as a mode: given by
    // itself it leads to prepareWindows, which refuses it.
    parser_.addOption(side);
    const QCommandLineOption findCaptions(
        QStringLiteral("find-captions"),
        QStringLiteral("Looks for the default captions of --side SIDE on the picture IMAGE "
                       "and prints a line for each row with the row number, the caption and "
                       "L, T, W and H, separated by tabs; a caption not found has empty "
                       "numbers, and a line on standard error says why (\"row 3 (FW 190A): "
                       "no region reads like it\"), as another says when only the top-left "
                       "640 x 480 of a larger picture was looked at. Exit status 0 when all "
                       "were found, 1 when some were not."),
        QStringLiteral("IMAGE"));
    addMode(findCaptions, [findCaptions, side](const QCommandLineParser &parser, std::ostream &out,
                                               std::ostream &err) {
        // Asked before the value is read, because the value of an option not given is an empty
        // string and would be reported as a wrong side.
        if (!parser.isSet(side))
            return Refuse(err, "--find-captions needs --side " + Utf8(SideArgumentChoices()) + ".");
        const std::optional<Side> chosen = SideFromArgument(parser.value(side));
        if (!chosen)
            return Refuse(err, "--side takes " + Utf8(SideArgumentChoices()) + ", not \"" +
                                   Utf8(parser.value(side)) + "\".");
        return FindCaptionsOnPicture(parser.value(findCaptions), *chosen, out, err);
    });
}

void CommandLine::addMode(QCommandLineOption option, Run run)
{
    parser_.addOption(option);
    modes_.push_back({option, std::move(run)});
}

int CommandLine::help(std::ostream &out) const
{
    out << Utf8(parser_.helpText());
    return kExitSuccess;
}

bool CommandLine::asksForMode(const QStringList &arguments)
{
    // The result is ignored on purpose: parse notes the options it knows even when it fails on
    // others. So --dump without its FILE still counts as a mode here, and runMode then refuses it
    // with the parser's message.
    parser_.parse(arguments);
    return std::any_of(modes_.begin(), modes_.end(),
                       [this](const Mode &mode) { return parser_.isSet(mode.option); });
}

std::optional<int> CommandLine::parse(const QStringList &arguments, std::ostream &err)
{
    if (!parser_.parse(arguments)) {
        // The full stop is taken off so that the sentence can go on: "Unknown option 'x'." becomes
        // "Unknown option 'x'; menumaker --help lists the options."
        QString error = parser_.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return Refuse(err, Utf8(error) + "; menumaker --help lists the options.");
    }
    return std::nullopt;
}

int CommandLine::runMode(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    // Parse errors come before any mode, so even --help is refused beside an unknown option.
    if (const std::optional<int> refused = parse(arguments, err))
        return *refused;
    std::vector<const Mode *> asked;
    // The modes are gathered in the order they were added, not the order typed: --make SIDE --help
    // is refused with "Give only one of --help, --make."
    for (const Mode &mode : modes_)
        if (parser_.isSet(mode.option))
            asked.push_back(&mode);
    if (asked.size() != 1) {
        QStringList names;
        // An option with a short and a long name lists the long one last, so this gives help
        // rather than h.
        for (const Mode *mode : asked)
            names << QStringLiteral("--") + mode->option.names().constLast();
        return Refuse(err, "Give only one of " + Utf8(names.join(QStringLiteral(", "))) + ".");
    }
    if (SideWithout(parser_, asked.front()->option.names().constLast()))
        return Refuse(err, kStraySide);
    // An option's value is not among the positional arguments: in --dump a b the parser gives a to
    // --dump, and b is left over.
    if (!parser_.positionalArguments().isEmpty())
        return Refuse(err, "--" + Utf8(asked.front()->option.names().constLast()) +
                               " takes no folder argument; \"" +
                               Utf8(parser_.positionalArguments().constFirst()) +
                               "\" is one too many.");
    return asked.front()->run(parser_, out, err);
}

std::optional<int> CommandLine::prepareWindows(const QStringList &arguments, std::ostream &err)
{
    if (const std::optional<int> refused = parse(arguments, err))
        return refused;
    if (SideWithout(parser_, {}))
        return Refuse(err, kStraySide);
    const QStringList folders = parser_.positionalArguments();
    if (folders.size() > 1)
        return Refuse(err, "One folder at most: \"" + Utf8(folders.at(1)) + "\" is one too many.");
    if (folders.isEmpty())
        return std::nullopt;
    // The folder is entered last, so arguments refused by the checks above leave the current
    // folder as it was.
    if (const Status entered = EnterWorkingDirectory(folders.constFirst()); !entered.ok())
        return Refuse(err, entered.message());
    return std::nullopt;
}

} // namespace menumaker::app
