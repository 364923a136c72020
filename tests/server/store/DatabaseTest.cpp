/*
 * Checks the database wrapper and its migrations against real SQLite files in a temporary folder
 * that lives for one test. Each test opens the file through the fixture, so a second open within a
 * test finds what the first connection stored. The migration tests apply step lists under a module
 * name, then compare the recorded version with the tables and rows present. The others read back
 * connection settings, roll back a transaction and run one query text through two live statements.
 */
#include "server/store/Database.h"
#include "server/store/Migrations.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace Quibblix::Server::Store {
namespace {

// Step 2 adds a NOT NULL column, which SQLite accepts on an existing table only with a non-null
// default; a row stored under step 1 then reads weight 0.
constexpr std::array GAME_STEPS{
    Migration{1, "CREATE TABLE game_items(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"},
    Migration{2, "ALTER TABLE game_items ADD COLUMN weight INTEGER NOT NULL DEFAULT 0;"},
};
constexpr std::array OTHER_STEPS{Migration{1, "CREATE TABLE other_things(id INTEGER PRIMARY KEY);"}};

class DatabaseTest : public ::testing::Test {
protected:
    std::unique_ptr<Database> Open() { return Database::Open(Database::FilePathIn(folder.path())); }
    QTemporaryDir folder;
};

TEST_F(DatabaseTest, EachModuleKeepsItsOwnVersionAndStepsRunOnce)
{
    {
        auto database = Open();
        // Only step 1 is applied here, which leaves the file at version 1 with one row that has no
        // weight yet. The end of the scope closes it before the next open.
        ApplyMigrations(*database, "game", std::span(GAME_STEPS).first(1));
        ApplyMigrations(*database, "other", OTHER_STEPS);
        EXPECT_EQ(SchemaVersion(*database, "game"), 1);
        EXPECT_EQ(SchemaVersion(*database, "other"), 1);
        database->Prepare("INSERT INTO game_items(name) VALUES('kept')").Run();
    }
    auto database = Open();
    // Running the whole list again only adds the new step; a rerun of step 1 would fail on the table.
    ApplyMigrations(*database, "game", GAME_STEPS);
    ApplyMigrations(*database, "game", GAME_STEPS);
    EXPECT_EQ(SchemaVersion(*database, "game"), 2);
    auto query = database->Prepare("SELECT name, weight FROM game_items");
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.Text(0), QStringLiteral("kept"));
    EXPECT_EQ(query.Int(1), 0);
}

TEST_F(DatabaseTest, AFailingStepLeavesNeitherItsTablesNorItsVersion)
{
    // The second CREATE fails on the duplicate name after the first has succeeded, so the step
    // breaks halfway.
    constexpr std::array broken{
        Migration{1, "CREATE TABLE half_done(id INTEGER PRIMARY KEY); CREATE TABLE half_done(id INTEGER);"}};
    auto database = Open();
    EXPECT_THROW(ApplyMigrations(*database, "broken", broken), StoreError);
    EXPECT_EQ(SchemaVersion(*database, "broken"), 0);
    auto query = database->Prepare("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'half_done'");
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.Int(0), 0);
}

TEST_F(DatabaseTest, ADatabaseNewerThanTheServerIsRefused)
{
    auto database = Open();
    ApplyMigrations(*database, "game", GAME_STEPS);
    // The file records version 2 for this module, while the list passed now ends at 1.
    EXPECT_THROW(ApplyMigrations(*database, "game", std::span(GAME_STEPS).first(1)), StoreError);
}

TEST_F(DatabaseTest, TheFileIsInWriteAheadModeWithFullSyncAndForeignKeys)
{
    auto database = Open();
    auto mode = database->Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.Step());
    EXPECT_EQ(mode.Text(0), QStringLiteral("wal"));
    auto sync = database->Prepare("PRAGMA synchronous");
    ASSERT_TRUE(sync.Step());
    EXPECT_EQ(sync.Int(0), 2);
    auto keys = database->Prepare("PRAGMA foreign_keys");
    ASSERT_TRUE(keys.Step());
    EXPECT_EQ(keys.Int(0), 1);
    // An exact comparison, so any group or other permission bit fails it too.
    EXPECT_EQ(QFile::permissions(Database::FilePathIn(folder.path())),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(DatabaseTest, AnUncommittedTransactionRollsBackAndTransactionsDoNotNest)
{
    auto database = Open();
    database->RunScript("CREATE TABLE t(x INTEGER);");
    {
        Transaction transaction(*database);
        database->Prepare("INSERT INTO t VALUES(1)").Run();
        // The refused inner transaction leaves the outer one open; its scope then ends without a
        // commit, so the count below is 0.
        EXPECT_THROW(Transaction inner(*database), StoreError);
    }
    auto query = database->Prepare("SELECT COUNT(*) FROM t");
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.Int(0), 0);
}

TEST_F(DatabaseTest, TheSameQueryCanRunTwiceAtOnce)
{
    auto database = Open();
    database->RunScript("CREATE TABLE t(x INTEGER); INSERT INTO t VALUES(1); INSERT INTO t VALUES(2);");
    const std::string sql = "SELECT x FROM t ORDER BY x";
    auto outer = database->Prepare(sql);
    ASSERT_TRUE(outer.Step());
    {
        // At this point outer stands on row 1. If both shared one underlying statement, stepping
        // inner would move outer as well.
        auto inner = database->Prepare(sql);
        ASSERT_TRUE(inner.Step());
        EXPECT_EQ(inner.Int(0), 1);
    }
    ASSERT_TRUE(outer.Step()) << "the inner use left the outer one where it was";
    EXPECT_EQ(outer.Int(0), 2);
}

} // namespace
} // namespace Quibblix::Server::Store
