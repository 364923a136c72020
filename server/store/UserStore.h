#pragma once

#include "server/store/UserRecord.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <span>

namespace Quibblix::Server::Store {

// What a new account starts with; the password arrives already hashed.
struct NewUser {
    QString UserName;
    QString Email;
    QString PasswordHash;
    QString SymbolData;
    Common::Languages Language = Common::Languages::English;
    QDateTime CreatedUtc;
};

// Which unique value another account already holds.
enum class Clash { None, UserName, Email };

struct RegisterOutcome {
    std::optional<UserId> Id;
    Clash Taken = Clash::None;
};

// The parts of an account that UpdateUser changes; an absent part stays as it is.
struct AccountChange {
    std::optional<QString> UserName;
    // "" clears the address.
    std::optional<QString> Email;
    std::optional<QString> SymbolData;
    // A new password hash also revokes every login token and lifts PasswordMustChange.
    std::optional<QString> PasswordHash;
};

struct ClientStatRecord {
    qint32 AvgCallRoundTripTimeMilisec = 0;
    QString BackgroundPictureName;
    QDateTime ReceivedUtc;
};

// The accounts' storage. Every operation is one whole transaction: it happens entirely or not at
// all, so another database can stand behind the same interface. User names and e-mail addresses
// are unique without regard to letter case.
class UserStore {
public:
    virtual ~UserStore() = default;

    virtual RegisterOutcome Register(const NewUser& user) = 0;

    virtual std::optional<UserId> FindByName(const QString& userName) = 0;
    virtual std::optional<UserId> FindByEmail(const QString& email) = 0;
    virtual std::optional<UserRecord> Read(UserId user) = 0;
    virtual std::optional<QString> PasswordHashOf(UserId user) = 0;

    // A login with a password: keeps the digest of the new login token (forgetting the oldest ones
    // beyond a few devices' worth) and records language and time.
    virtual void LogInWithPassword(UserId user, const QByteArray& tokenDigest, Common::Languages language,
                                   const QDateTime& nowUtc) = 0;
    // A login with a login token: false, and nothing changed, when the token is unknown, revoked
    // or unused for too long.
    virtual bool LogInWithToken(UserId user, const QByteArray& tokenDigest, Common::Languages language,
                                const QDateTime& nowUtc) = 0;

    // A reset: the temporary password's hash, PasswordMustChange set, every login token revoked,
    // any offered password withdrawn.
    virtual void ResetPassword(UserId user, const QString& temporaryPasswordHash) = 0;
    // A temporary password offered beside the account's own until the given time (a reset asked by
    // mail); a new offer replaces the one before. A login with the account's own password
    // withdraws it.
    virtual void OfferTemporaryPassword(UserId user, const QString& temporaryPasswordHash, const QDateTime& untilUtc) = 0;
    // The hash of the password offered and not lapsed; none otherwise.
    virtual std::optional<QString> OfferedPasswordHashOf(UserId user, const QDateTime& nowUtc) = 0;

    // Names the clash and changes nothing when a new name or address is taken.
    virtual Clash ChangeAccount(UserId user, const AccountChange& change) = 0;

    // Read-modify-write of a user's profile fields and statistics in one transaction: the change
    // is written when the function returns true, and nothing is when it returns false or throws.
    // False when the user does not exist or the function declined.
    virtual bool Modify(UserId user, const std::function<bool(UserRecord&)>& change) = 0;
    // The same over several users at once, as a party's results are: all or none are written.
    virtual bool ModifyAll(std::span<const UserId> users, const std::function<bool(UserRecord&)>& change) = 0;

    virtual void SetLanguage(UserId user, Common::Languages language) = 0;
    virtual void SaveClientStat(UserId user, const ClientStatRecord& stat) = 0;

    // Accounts whose language is the given one.
    virtual qint32 RegisteredCount(Common::Languages language) = 0;
    // 1 for the first of the users who played in the language, ordered by completed achievements,
    // then stars, then name; none for a user who has not played in it.
    virtual std::optional<qint32> RankOf(UserId user, Common::Languages language) = 0;
};

} // namespace Quibblix::Server::Store
