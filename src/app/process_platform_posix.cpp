#include "app/process_platform.h"

namespace menumaker::app::platform {

QStringList ProgramArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void ConnectStandardStreams() {}

} // namespace menumaker::app::platform
