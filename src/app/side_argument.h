#pragma once

#include "model/side.h"

#include <QString>
#include <optional>

namespace menumaker::app {

// A side as the command line names it: usa, britain or axis, in any letter case.
std::optional<Side> SideFromArgument(const QString &argument);

// What SideFromArgument takes, for messages: "usa, britain or axis".
QString SideArgumentChoices();

} // namespace menumaker::app
