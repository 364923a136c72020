#pragma once

#include "server/store/Database.h"

#include <span>
#include <string_view>

namespace Quibblix::Server::Store {

// One step of a module's schema: step n brings the module from version n - 1 to n.
struct Migration {
    int Version;
    const char* Sql;
};

// Each module (accounts, economy...) keeps its own version in the table schema_versions, so modules
// add their steps without knowing of each other. Each step runs in a transaction of its own
// together with its version mark. A database whose module is newer than its steps raises StoreError.
void ApplyMigrations(Database& database, std::string_view module, std::span<const Migration> steps);

int SchemaVersion(Database& database, std::string_view module);

} // namespace Quibblix::Server::Store
