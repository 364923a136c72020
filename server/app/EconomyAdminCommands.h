#pragma once

#include "server/ops/CommandLine.h"

#include <vector>

namespace Quibblix::Server {

// post-news.
std::vector<AdminCommand> EconomyAdminCommands();

} // namespace Quibblix::Server
