#include "server/app/AdminCommands.h"

namespace Quibblix::Server {

std::vector<AdminCommand> AdminCommands()
{
    return {};
}

} // namespace Quibblix::Server
