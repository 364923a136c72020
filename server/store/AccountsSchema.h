#pragma once

#include "server/store/Migrations.h"

#include <span>

namespace Quibblix::Server::Store {

// The steps of the "accounts" module's schema, oldest first.
std::span<const Migration> AccountsSchema();

} // namespace Quibblix::Server::Store
