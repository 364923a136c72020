#pragma once

#include "server/ops/CommandLine.h"

#include <vector>

namespace Quibblix::Server {

// post-news and unknown-words.
std::vector<AdminCommand> EconomyAdminCommands();

} // namespace Quibblix::Server
