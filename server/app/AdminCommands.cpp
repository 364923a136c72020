/*
 * Joins the account and the economy subcommands into one list, account ones first, by moving them
 * out of the temporary vectors.
 */
#include "server/app/AdminCommands.h"

#include "server/app/AccountAdminCommands.h"
#include "server/app/EconomyAdminCommands.h"

#include <algorithm>
#include <iterator>

namespace Quibblix::Server {

std::vector<AdminCommand> AdminCommands()
{
    std::vector<AdminCommand> commands;
    std::ranges::move(AccountAdminCommands(), std::back_inserter(commands));
    std::ranges::move(EconomyAdminCommands(), std::back_inserter(commands));
    return commands;
}

} // namespace Quibblix::Server
