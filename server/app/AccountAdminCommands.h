#pragma once

#include "server/ops/CommandLine.h"

#include <vector>

namespace Quibblix::Server {

// add-user --name NAME [--email ADDRESS] (the password on the standard input) and
// reset-password --name NAME.
std::vector<AdminCommand> AccountAdminCommands();

} // namespace Quibblix::Server
