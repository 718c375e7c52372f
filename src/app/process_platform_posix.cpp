/*
 * Hands over argv converted word by word, program name included, and leaves the standard streams
 * as they are.
 */
#include "app/process_platform.h"
#include "ui/native_path/native_path.h"

namespace menumaker::app::platform {

QStringList ProgramArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << ui::FromNativePath(argv[i]);
    return arguments;
}

void ConnectStandardStreams() {}

} // namespace menumaker::app::platform
