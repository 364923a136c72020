#pragma once

#include "server/ops/CommandLine.h"

#include <vector>

namespace Quibblix::Server {

// Every admin subcommand of quibblix-server; each service adds its own here, one line each.
std::vector<AdminCommand> AdminCommands();

} // namespace Quibblix::Server
