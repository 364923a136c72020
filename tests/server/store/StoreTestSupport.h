/*
 * Supplies the setup that store tests share: SetUp opens a database in the temporary folder and
 * builds a store on it, and Reopen replaces both objects while the file stays. Registered goes
 * through NewUser, whose fixed values tests can compare against later.
 */
#pragma once

#include "server/store/Database.h"
#include "server/store/SqliteUserStore.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Quibblix::Server::Test {

// A real database file in a fresh temporary folder, reopened at will as after a restart.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Reopen();
    }

    void Reopen()
    {
        // The store was built on the database object, so it is dropped first and made last.
        store.reset();
        database.reset();
        database = Store::Database::Open(Store::Database::FilePathIn(folder.path()));
        store = std::make_unique<Store::SqliteUserStore>(*database);
    }

    static QDateTime At(const char* isoUtc)
    {
        return QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate).toUTC();
    }

    Store::NewUser NewUser(const QString& name, const QString& email = {})
    {
        return Store::NewUser{name, email, QStringLiteral("hash-of-") + name, QStringLiteral("\u00C0ii_"),
                              Common::Languages::English, At("2026-12-01T10:00:00Z")};
    }

    UserId Registered(const QString& name, const QString& email = {})
    {
        const auto outcome = store->Register(NewUser(name, email));
        // EXPECT, because a function that returns a value cannot use ASSERT; a failed registration
        // is reported and yields id 0.
        EXPECT_TRUE(outcome.Id.has_value());
        return outcome.Id.value_or(0);
    }

    QTemporaryDir folder;
    std::unique_ptr<Store::Database> database;
    std::unique_ptr<Store::SqliteUserStore> store;
};

} // namespace Quibblix::Server::Test
