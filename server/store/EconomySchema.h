#pragma once

#include "server/store/Migrations.h"

#include <span>

namespace Quibblix::Server::Store {

// The steps of the "economy" module's schema, oldest first.
std::span<const Migration> EconomySchema();

} // namespace Quibblix::Server::Store
