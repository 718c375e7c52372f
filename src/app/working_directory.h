#pragma once

#include "base/result.h"

#include <QString>

namespace menumaker::app {

// Makes `directory` the process's working directory, where the windows list images and write
// their files; or says why it cannot be.
Status EnterWorkingDirectory(const QString &directory);

} // namespace menumaker::app
