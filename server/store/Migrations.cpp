/*
 * Brings one module's tables from the version stored in schema_versions up to the last step it is
 * given. The stored number serves as an index into the steps, so a database already up to date
 * runs none of them.
 */
#include "server/store/Migrations.h"

#include <QString>

namespace Quibblix::Server::Store {

namespace {

void EnsureVersionTable(Database& database)
{
    database.RunScript("CREATE TABLE IF NOT EXISTS schema_versions("
                       "module TEXT PRIMARY KEY, version INTEGER NOT NULL) STRICT;");
}

} // namespace

int SchemaVersion(Database& database, std::string_view module)
{
    EnsureVersionTable(database);
    auto query = database.Prepare("SELECT version FROM schema_versions WHERE module = ?1");
    query.Bind(1, QString::fromUtf8(module.data(), static_cast<qsizetype>(module.size())));
    // A module with no row yet counts as version 0, which makes its first step the next one to
    // run.
    return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

void ApplyMigrations(Database& database, std::string_view module, std::span<const Migration> steps)
{
    const QString name = QString::fromUtf8(module.data(), static_cast<qsizetype>(module.size()));
    const int current = SchemaVersion(database, module);
    if (current > static_cast<int>(steps.size()))
        throw StoreError("the database's " + std::string(module) + " schema is newer than this server", 0);
    for (int index = current; index < static_cast<int>(steps.size()); ++index) {
        const Migration& step = steps[static_cast<std::size_t>(index)];
        // With version 1 stored and three steps, index 1 must hold Version 2 and index 2 Version
        // 3; a gap or a swap stops here before its SQL runs.
        if (step.Version != index + 1)
            throw StoreError(std::string(module) + " migrations are not numbered 1, 2, 3...", 0);
        // If a step throws, its tables and its mark roll back together, while the steps before it
        // stay committed and the next start resumes at the failed one.
        Transaction transaction(database);
        database.RunScript(step.Sql);
        database
            .Prepare("INSERT INTO schema_versions(module, version) VALUES(?1, ?2) "
                     "ON CONFLICT(module) DO UPDATE SET version = excluded.version")
            .Bind(1, name)
            .Bind(2, qint64{step.Version})
            .Run();
        transaction.Commit();
    }
}

} // namespace Quibblix::Server::Store
