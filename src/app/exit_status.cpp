/*
 * Writes a refusal and returns its status, for callers to pass on.
 */
#include "app/exit_status.h"

namespace menumaker::app {

int Refuse(std::ostream &err, std::string_view message)
{
    err << "menumaker: " << message << '\n';
    err.flush();
    return kExitRefused;
}

} // namespace menumaker::app
