#pragma once

#include <QStringList>

// What differs between systems in how the program is started.
namespace menumaker::app::platform {

// The arguments as the system gave them to the program, before any application object
// exists: on Windows the wide command line, as the narrow one cannot hold every name.
QStringList ProgramArguments(int argc, char *argv[]);

// Standard output and error as the command line's modes print to them: on Windows, where the
// program has no console of its own, the console it was started from, if any; bytes go out
// unchanged, without line ends turned into CR LF.
void ConnectStandardStreams();

} // namespace menumaker::app::platform
