/*
 * Puts the account operations of UserStore on a SQLite database, so callers can hold the interface
 * without knowing which storage is behind it. Calls about an existing account take its UserId,
 * which Register, FindByName or FindByEmail hands out. The private helpers carry whole records in
 * and out and look for clashes on behalf of the public operations. The object declares no account
 * data of its own, just a reference to its Database, which must outlive it.
 */
#pragma once

#include "server/store/Database.h"
#include "server/store/UserStore.h"

namespace Quibblix::Server::Store {

// The accounts on SQLite. Its constructor brings the "accounts" schema up to date.
class SqliteUserStore final : public UserStore {
public:
    // Login tokens kept per user (one per device that saved its password) and how long an unused
    // one lives.
    static constexpr int MAX_LOGIN_TOKENS = 10;
    // This is idle time and not age: a token in regular use may grow older than 180 days.
    static constexpr qint64 LOGIN_TOKEN_IDLE_DAYS = 180;

    explicit SqliteUserStore(Database& database);

    RegisterOutcome Register(const NewUser& user) override;
    std::optional<UserId> FindByName(const QString& userName) override;
    std::optional<UserId> FindByEmail(const QString& email) override;
    std::optional<UserRecord> Read(UserId user) override;
    std::optional<QString> PasswordHashOf(UserId user) override;
    void LogInWithPassword(UserId user, const QByteArray& tokenDigest, Common::Languages language,
                           const QDateTime& nowUtc) override;
    bool LogInWithToken(UserId user, const QByteArray& tokenDigest, Common::Languages language,
                        const QDateTime& nowUtc) override;
    void ResetPassword(UserId user, const QString& temporaryPasswordHash) override;
    void OfferTemporaryPassword(UserId user, const QString& temporaryPasswordHash, const QDateTime& untilUtc) override;
    std::optional<QString> OfferedPasswordHashOf(UserId user, const QDateTime& nowUtc) override;
    Clash ChangeAccount(UserId user, const AccountChange& change) override;
    bool Modify(UserId user, const std::function<bool(UserRecord&)>& change) override;
    bool ModifyAll(std::span<const UserId> users, const std::function<bool(UserRecord&)>& change) override;
    void SetLanguage(UserId user, Common::Languages language) override;
    void SaveClientStat(UserId user, const ClientStatRecord& stat) override;
    qint32 RegisteredCount(Common::Languages language) override;
    std::optional<qint32> RankOf(UserId user, Common::Languages language) override;

private:
    std::optional<UserRecord> ReadInTransaction(UserId user);
    void WriteInTransaction(const UserRecord& record);
    // Takes the user as well as the change, because a clash means that another account holds the
    // value; a user's own present name must not count against them.
    Clash ClashOf(UserId user, const AccountChange& change);

    Database& database;
};

} // namespace Quibblix::Server::Store
