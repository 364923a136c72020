/*
 * Stores accounts, per-language statistics, login tokens and client reports in SQLite. Names and
 * addresses are looked up and compared through case-folded key columns written beside the text as
 * typed. Game code changes a record through Modify or ModifyAll, which read it, pass it to a
 * function and write it back in one transaction; name, email, symbol and password go through
 * ChangeAccount or ResetPassword instead. Methods that check before they write do both within one
 * transaction, and leaving early without a commit rolls it back. Helpers named InTransaction, and
 * ClashOf, rely on the caller's transaction.
 */
#include "server/store/SqliteUserStore.h"

#include "server/store/AccountsSchema.h"
#include "server/store/Migrations.h"

namespace Quibblix::Server::Store {

namespace {

using Common::Languages;

// The flag bit a reset sets and a new password lifts (UserProfile::PASSWORD_MUST_CHANGE).
constexpr qint64 PASSWORD_MUST_CHANGE = 1 << 1;
// 86,400,000. The 64-bit type matters once it is multiplied by a number of days: 30 days are
// 2,592,000,000 ms, more than a 32-bit int holds.
constexpr qint64 MS_PER_DAY = 24LL * 60 * 60 * 1000;

// "Anna" and "ANNA" both become "anna". Stored keys and searched text must pass through the same
// folding, so changing it would require rewriting the key columns already stored.
QString KeyOf(const QString& text) { return text.toCaseFolded(); }

// An invalid QDateTime is stored as NULL, and TimeAt turns NULL back into an invalid one, so
// "never happened" survives a round trip and is not confused with 1970.
void BindTime(Statement& statement, int index, const QDateTime& time)
{
    if (time.isValid())
        statement.Bind(index, time.toMSecsSinceEpoch());
    else
        statement.BindNull(index);
}

QDateTime TimeAt(const Statement& statement, int column)
{
    if (statement.IsNull(column))
        return {};
    return QDateTime::fromMSecsSinceEpoch(statement.Int(column), Qt::UTC);
}

// An account without an address gets a NULL key. In SQL NULL equals nothing, so such accounts
// neither clash with each other nor turn up in a search by email.
void BindEmail(Statement& statement, int emailIndex, int keyIndex, const QString& email)
{
    statement.Bind(emailIndex, email);
    if (email.isEmpty())
        statement.BindNull(keyIndex);
    else
        statement.Bind(keyIndex, KeyOf(email));
}

qint32 Int32At(const Statement& statement, int column) { return static_cast<qint32>(statement.Int(column)); }

} // namespace

SqliteUserStore::SqliteUserStore(Database& database) : database(database)
{
    ApplyMigrations(database, "accounts", AccountsSchema());
}

RegisterOutcome SqliteUserStore::Register(const NewUser& user)
{
    // The transaction takes the write lock before the clash check, so no other connection can take
    // the name between the check and the INSERT.
    Transaction transaction(database);
    AccountChange unique;
    unique.UserName = user.UserName;
    if (!user.Email.isEmpty())
        unique.Email = user.Email;
    // Ids are assigned by SQLite starting from 1, so 0 excludes no account from the comparison.
    // Returning here rolls back a transaction that has written nothing.
    if (const Clash taken = ClashOf(0, unique); taken != Clash::None)
        return {std::nullopt, taken};
    auto insert = database.Prepare(
        "INSERT INTO users(name, name_key, email, email_key, password_hash, symbol, language, created_ms) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, user.UserName).Bind(2, KeyOf(user.UserName));
    BindEmail(insert, 3, 4, user.Email);
    insert.Bind(5, user.PasswordHash).Bind(6, user.SymbolData).Bind(7, qint64(user.Language));
    BindTime(insert, 8, user.CreatedUtc);
    insert.Run();
    const UserId id = database.LastInsertId();
    // A stats row for each language is made at once, the other columns taking the table's
    // defaults. Queries that join the stats with an inner join depend on these rows.
    for (int language = 0; language < Common::LANGUAGE_COUNT; ++language)
        database.Prepare("INSERT INTO user_language_stats(user_id, language) VALUES(?1, ?2)")
            .Bind(1, id)
            .Bind(2, qint64{language})
            .Run();
    transaction.Commit();
    return {id, Clash::None};
}

std::optional<UserId> SqliteUserStore::FindByName(const QString& userName)
{
    auto query = database.Prepare("SELECT id FROM users WHERE name_key = ?1");
    query.Bind(1, KeyOf(userName));
    if (!query.Step())
        return std::nullopt;
    return query.Int(0);
}

// An empty address is answered before the query, since accounts without one have no key to be
// found by.
std::optional<UserId> SqliteUserStore::FindByEmail(const QString& email)
{
    if (email.isEmpty())
        return std::nullopt;
    auto query = database.Prepare("SELECT id FROM users WHERE email_key = ?1");
    query.Bind(1, KeyOf(email));
    if (!query.Step())
        return std::nullopt;
    return query.Int(0);
}

std::optional<UserRecord> SqliteUserStore::Read(UserId user)
{
    // Account and statistics come from two queries; the transaction makes them belong to the same
    // moment.
    Transaction transaction(database);
    auto record = ReadInTransaction(user);
    transaction.Commit();
    return record;
}

// Needs a transaction held by the caller. The password hash is not part of the record and is read
// through PasswordHashOf.
std::optional<UserRecord> SqliteUserStore::ReadInTransaction(UserId user)
{
    auto query = database.Prepare(
        "SELECT name, email, symbol, language, country_code, flags, lucky_wheel_ms, extra_letter, hint_count, "
        "watched_words, rate_app_count, share_app_count, created_ms, last_login_ms FROM users WHERE id = ?1");
    query.Bind(1, user);
    if (!query.Step())
        return std::nullopt;
    UserRecord record;
    record.Id = user;
    record.UserName = query.Text(0);
    record.Email = query.Text(1);
    record.SymbolData = query.Text(2);
    record.Language = static_cast<Languages>(query.Int(3));
    record.CountryCode = query.Text(4);
    record.Flags = Int32At(query, 5);
    record.LuckyWheelUtc = TimeAt(query, 6);
    record.ExtraLetter = query.Text(7);
    record.HintCount = Int32At(query, 8);
    record.WatchedWords = query.Text(9);
    record.PressedRateAppCount = Int32At(query, 10);
    record.PressedShareAppCount = Int32At(query, 11);
    record.CreatedUtc = TimeAt(query, 12);
    record.LastLoginUtc = TimeAt(query, 13);

    auto stats = database.Prepare(
        "SELECT language, star_count, strength, party_count, party_won_count, round_won_count, found_word_count, "
        "longest_word_length, best_party_score, completed_achievement_count FROM user_language_stats "
        "WHERE user_id = ?1");
    stats.Bind(1, user);
    while (stats.Step()) {
        const qint64 language = stats.Int(0);
        // The language becomes an index into record.Stats, so a row outside 0 to LANGUAGE_COUNT -
        // 1 would reach beyond it. Such a row is skipped here and left alone by
        // WriteInTransaction.
        if (language < 0 || language >= Common::LANGUAGE_COUNT)
            continue;
        LanguageStats& into = record.Stats[static_cast<std::size_t>(language)];
        into.StarCount = Int32At(stats, 1);
        into.Strength = Int32At(stats, 2);
        into.PartyCount = Int32At(stats, 3);
        into.PartyWonCount = Int32At(stats, 4);
        into.RoundWonCount = Int32At(stats, 5);
        into.FoundWordCount = Int32At(stats, 6);
        into.LongestWordLength = Int32At(stats, 7);
        into.BestPartyScore = Int32At(stats, 8);
        into.CompletedAchievementCount = Int32At(stats, 9);
    }
    return record;
}

// Name, email, symbol and creation time are not written, so a change function's edits to them are
// lost. ChangeAccount handles the first three, where the keys and the clash check are kept in
// step.
void SqliteUserStore::WriteInTransaction(const UserRecord& record)
{
    auto update = database.Prepare(
        "UPDATE users SET language = ?2, country_code = ?3, flags = ?4, lucky_wheel_ms = ?5, extra_letter = ?6, "
        "hint_count = ?7, watched_words = ?8, rate_app_count = ?9, share_app_count = ?10, last_login_ms = ?11 "
        "WHERE id = ?1");
    update.Bind(1, record.Id)
        .Bind(2, qint64(record.Language))
        .Bind(3, record.CountryCode)
        .Bind(4, qint64{record.Flags});
    BindTime(update, 5, record.LuckyWheelUtc);
    update.Bind(6, record.ExtraLetter)
        .Bind(7, qint64{record.HintCount})
        .Bind(8, record.WatchedWords)
        .Bind(9, qint64{record.PressedRateAppCount})
        .Bind(10, qint64{record.PressedShareAppCount});
    BindTime(update, 11, record.LastLoginUtc);
    update.Run();
    for (int language = 0; language < Common::LANGUAGE_COUNT; ++language) {
        const LanguageStats& stats = record.Stats[static_cast<std::size_t>(language)];
        // Each language's row is written whether it changed or not. The upsert also creates a row
        // that is missing, for instance when a language was added after the account was
        // registered.
        database
            .Prepare("INSERT INTO user_language_stats(user_id, language, star_count, strength, party_count, "
                     "party_won_count, round_won_count, found_word_count, longest_word_length, best_party_score, "
                     "completed_achievement_count) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
                     "ON CONFLICT(user_id, language) DO UPDATE SET star_count = excluded.star_count, "
                     "strength = excluded.strength, party_count = excluded.party_count, "
                     "party_won_count = excluded.party_won_count, round_won_count = excluded.round_won_count, "
                     "found_word_count = excluded.found_word_count, "
                     "longest_word_length = excluded.longest_word_length, "
                     "best_party_score = excluded.best_party_score, "
                     "completed_achievement_count = excluded.completed_achievement_count")
            .Bind(1, record.Id)
            .Bind(2, qint64{language})
            .Bind(3, qint64{stats.StarCount})
            .Bind(4, qint64{stats.Strength})
            .Bind(5, qint64{stats.PartyCount})
            .Bind(6, qint64{stats.PartyWonCount})
            .Bind(7, qint64{stats.RoundWonCount})
            .Bind(8, qint64{stats.FoundWordCount})
            .Bind(9, qint64{stats.LongestWordLength})
            .Bind(10, qint64{stats.BestPartyScore})
            .Bind(11, qint64{stats.CompletedAchievementCount})
            .Run();
    }
}

std::optional<QString> SqliteUserStore::PasswordHashOf(UserId user)
{
    auto query = database.Prepare("SELECT password_hash FROM users WHERE id = ?1");
    query.Bind(1, user);
    if (!query.Step())
        return std::nullopt;
    return query.Text(0);
}

// Takes for granted that the caller has checked the password. The new token, the trimming of old
// ones and the login time are committed together.
void SqliteUserStore::LogInWithPassword(UserId user, const QByteArray& tokenDigest, Languages language,
                                        const QDateTime& nowUtc)
{
    Transaction transaction(database);
    // The third parameter is used twice, so a new token starts with its last use equal to its
    // creation.
    database
        .Prepare("INSERT INTO login_tokens(digest, user_id, created_ms, last_used_ms) VALUES(?1, ?2, ?3, ?3)")
        .Bind(1, tokenDigest)
        .Bind(2, user)
        .Bind(3, nowUtc.toMSecsSinceEpoch())
        .Run();
    // Keeps the most recently used tokens and deletes the rest. It runs after the INSERT so that
    // the new token counts too: with a limit of 3, tokens last used at 10, 20 and 30 and a login
    // at 40 leave 20, 30 and 40.
    database
        .Prepare("DELETE FROM login_tokens WHERE user_id = ?1 AND digest NOT IN (SELECT digest FROM login_tokens "
                 "WHERE user_id = ?1 ORDER BY last_used_ms DESC, created_ms DESC LIMIT ?2)")
        .Bind(1, user)
        .Bind(2, qint64{MAX_LOGIN_TOKENS})
        .Run();
    // A password login also ends an outstanding offer of a temporary password; a token login
    // leaves the offer in place.
    database.Prepare("UPDATE users SET language = ?2, last_login_ms = ?3, offered_password_hash = NULL, "
                     "offered_password_until_ms = NULL WHERE id = ?1")
        .Bind(1, user)
        .Bind(2, qint64(language))
        .Bind(3, nowUtc.toMSecsSinceEpoch())
        .Run();
    transaction.Commit();
}

bool SqliteUserStore::LogInWithToken(UserId user, const QByteArray& tokenDigest, Languages language,
                                     const QDateTime& nowUtc)
{
    const qint64 now = nowUtc.toMSecsSinceEpoch();
    Transaction transaction(database);
    // The digest must belong to the given user; a token of another account is treated like an
    // unknown one.
    auto query = database.Prepare("SELECT last_used_ms FROM login_tokens WHERE digest = ?1 AND user_id = ?2");
    query.Bind(1, tokenDigest).Bind(2, user);
    if (!query.Step())
        return false;
    // The time runs from the last use, not from creation, so regular logins keep a token alive.
    // Idle for exactly the limit still passes; one millisecond more does not.
    if (now - query.Int(0) > LOGIN_TOKEN_IDLE_DAYS * MS_PER_DAY) {
        database.Prepare("DELETE FROM login_tokens WHERE digest = ?1").Bind(1, tokenDigest).Run();
        // The commit is needed although the login fails: returning without it would roll back the
        // deletion of the expired token.
        transaction.Commit();
        return false;
    }
    database.Prepare("UPDATE login_tokens SET last_used_ms = ?2 WHERE digest = ?1")
        .Bind(1, tokenDigest)
        .Bind(2, now)
        .Run();
    database.Prepare("UPDATE users SET language = ?2, last_login_ms = ?3 WHERE id = ?1")
        .Bind(1, user)
        .Bind(2, qint64(language))
        .Bind(3, now)
        .Run();
    transaction.Commit();
    return true;
}

void SqliteUserStore::ResetPassword(UserId user, const QString& temporaryPasswordHash)
{
    Transaction transaction(database);
    // The bitwise OR sets the must-change bit and keeps the other flags: 5 becomes 7, and 7 stays
    // 7. An outstanding offer is dropped along with the old password.
    database.Prepare("UPDATE users SET password_hash = ?2, flags = flags | ?3, offered_password_hash = NULL, "
                     "offered_password_until_ms = NULL WHERE id = ?1")
        .Bind(1, user)
        .Bind(2, temporaryPasswordHash)
        .Bind(3, PASSWORD_MUST_CHANGE)
        .Run();
    // Logins made under the old password end here, so each device has to log in again with the
    // temporary one.
    database.Prepare("DELETE FROM login_tokens WHERE user_id = ?1").Bind(1, user).Run();
    transaction.Commit();
}

// The current password and the login tokens stay valid, unlike in ResetPassword. There is one
// offer per account, so a new one replaces the hash and the deadline of the last.
void SqliteUserStore::OfferTemporaryPassword(UserId user, const QString& temporaryPasswordHash, const QDateTime& untilUtc)
{
    Transaction transaction(database);
    database.Prepare("UPDATE users SET offered_password_hash = ?2, offered_password_until_ms = ?3 WHERE id = ?1")
        .Bind(1, user)
        .Bind(2, temporaryPasswordHash)
        .Bind(3, untilUtc.toMSecsSinceEpoch())
        .Run();
    transaction.Commit();
}

std::optional<QString> SqliteUserStore::OfferedPasswordHashOf(UserId user, const QDateTime& nowUtc)
{
    // The deadline itself is already too late, as the comparison is strict. An expired offer may
    // remain in the row, but it is not returned.
    auto query = database.Prepare("SELECT offered_password_hash FROM users WHERE id = ?1 AND "
                                  "offered_password_hash IS NOT NULL AND offered_password_until_ms > ?2");
    query.Bind(1, user).Bind(2, nowUtc.toMSecsSinceEpoch());
    if (!query.Step())
        return std::nullopt;
    return query.Text(0);
}

// Call it inside the transaction that then writes, or the answer may be outdated by the time of
// the write. When both name and email are taken, the name is reported.
Clash SqliteUserStore::ClashOf(UserId user, const AccountChange& change)
{
    if (change.UserName) {
        // Leaving out the user's own row lets a player change only the case of their name, as from
        // "anna" to "Anna", which has the same key.
        auto query = database.Prepare("SELECT 1 FROM users WHERE name_key = ?1 AND id <> ?2");
        query.Bind(1, KeyOf(*change.UserName)).Bind(2, user);
        if (query.Step())
            return Clash::UserName;
    }
    if (change.Email && !change.Email->isEmpty()) {
        auto query = database.Prepare("SELECT 1 FROM users WHERE email_key = ?1 AND id <> ?2");
        query.Bind(1, KeyOf(*change.Email)).Bind(2, user);
        if (query.Step())
            return Clash::Email;
    }
    return Clash::None;
}

// Only the fields that are set get written. A clash returns before the first UPDATE, so a taken
// email also prevents the name change sent with it.
Clash SqliteUserStore::ChangeAccount(UserId user, const AccountChange& change)
{
    Transaction transaction(database);
    if (const Clash taken = ClashOf(user, change); taken != Clash::None)
        return taken;
    if (change.UserName)
        database.Prepare("UPDATE users SET name = ?2, name_key = ?3 WHERE id = ?1")
            .Bind(1, user)
            .Bind(2, *change.UserName)
            .Bind(3, KeyOf(*change.UserName))
            .Run();
    // A set but empty email removes the address: the text becomes empty and the key NULL. An unset
    // one leaves both as they are.
    if (change.Email) {
        auto update = database.Prepare("UPDATE users SET email = ?2, email_key = ?3 WHERE id = ?1");
        update.Bind(1, user);
        BindEmail(update, 2, 3, *change.Email);
        update.Run();
    }
    if (change.SymbolData)
        database.Prepare("UPDATE users SET symbol = ?2 WHERE id = ?1").Bind(1, user).Bind(2, *change.SymbolData).Run();
    if (change.PasswordHash) {
        // Clears only the must-change bit, whose value is 2: flags 7 become 5, and 5 stays 5.
        database.Prepare("UPDATE users SET password_hash = ?2, flags = flags & ~?3 WHERE id = ?1")
            .Bind(1, user)
            .Bind(2, *change.PasswordHash)
            .Bind(3, PASSWORD_MUST_CHANGE)
            .Run();
        // Tokens issued before the change stop working, including the one of the device that asked
        // for it.
        database.Prepare("DELETE FROM login_tokens WHERE user_id = ?1").Bind(1, user).Run();
    }
    transaction.Commit();
    return Clash::None;
}

bool SqliteUserStore::Modify(UserId user, const std::function<bool(UserRecord&)>& change)
{
    return ModifyAll(std::span<const UserId>(&user, 1), change);
}

// The users are handled in the order given. The first one missing or refused ends the loop, and
// the rollback undoes the writes already made for those before it. An id listed twice is changed
// twice, the second time starting from the first result; an empty list returns true.
bool SqliteUserStore::ModifyAll(std::span<const UserId> users, const std::function<bool(UserRecord&)>& change)
{
    Transaction transaction(database);
    for (const UserId user : users) {
        auto record = ReadInTransaction(user);
        if (!record || !change(*record))
            return false;
        // The function may have altered the id in its record; setting it again makes the write go
        // to the user that was read.
        record->Id = user;
        WriteInTransaction(*record);
    }
    transaction.Commit();
    return true;
}

void SqliteUserStore::SetLanguage(UserId user, Languages language)
{
    // A single statement outside a transaction commits by itself. For an unknown id it matches no
    // row and changes nothing.
    database.Prepare("UPDATE users SET language = ?2 WHERE id = ?1").Bind(1, user).Bind(2, qint64(language)).Run();
}

void SqliteUserStore::SaveClientStat(UserId user, const ClientStatRecord& stat)
{
    // One row per user holds the latest report. The unqualified report_count on the right is the
    // stored value, so the first report inserts 1 and the third makes it 3.
    auto upsert = database.Prepare(
        "INSERT INTO client_stats(user_id, received_ms, avg_call_round_trip_ms, background_picture_name, "
        "report_count) VALUES(?1, ?2, ?3, ?4, 1) ON CONFLICT(user_id) DO UPDATE SET "
        "received_ms = excluded.received_ms, avg_call_round_trip_ms = excluded.avg_call_round_trip_ms, "
        "background_picture_name = excluded.background_picture_name, report_count = report_count + 1");
    upsert.Bind(1, user)
        .Bind(2, stat.ReceivedUtc.toMSecsSinceEpoch())
        .Bind(3, qint64{stat.AvgCallRoundTripTimeMilisec})
        .Bind(4, stat.BackgroundPictureName)
        .Run();
}

qint32 SqliteUserStore::RegisteredCount(Languages language)
{
    // This counts accounts by their current language, which logins and SetLanguage overwrite, so
    // an account moves from one count to another.
    auto query = database.Prepare("SELECT COUNT(*) FROM users WHERE language = ?1");
    query.Bind(1, qint64(language));
    // COUNT(*) yields a row even when nothing matches, so the result of the step needs no check.
    query.Step();
    return Int32At(query, 0);
}

std::optional<qint32> SqliteUserStore::RankOf(UserId user, Languages language)
{
    // The player's own figures and the count of those ahead must come from the same state, or a
    // party saved in between could give a rank that never existed.
    Transaction transaction(database);
    auto mine = database.Prepare(
        "SELECT s.completed_achievement_count, s.star_count, s.party_count, u.name_key FROM user_language_stats s "
        "JOIN users u ON u.id = s.user_id WHERE s.user_id = ?1 AND s.language = ?2");
    mine.Bind(1, user).Bind(2, qint64(language));
    // A player without a party in the language has no rank, and the count below leaves such
    // players out as well.
    if (!mine.Step() || mine.Int(2) == 0)
        return std::nullopt;
    const qint64 achievements = mine.Int(0);
    const qint64 stars = mine.Int(1);
    const QString nameKey = mine.Text(3);
    // Orders by completed achievements, then stars, then name key, each deciding only when those
    // before it are equal. For a player with 5 achievements and 40 stars, others with 6 and 0, 5
    // and 41, and 5 and 40 with an earlier name are all ahead, which makes the rank 4.
    auto ahead = database.Prepare(
        "SELECT COUNT(*) FROM user_language_stats s JOIN users u ON u.id = s.user_id "
        "WHERE s.language = ?1 AND s.party_count > 0 AND (s.completed_achievement_count > ?2 "
        "OR (s.completed_achievement_count = ?2 AND (s.star_count > ?3 "
        "OR (s.star_count = ?3 AND u.name_key < ?4))))");
    ahead.Bind(1, qint64(language)).Bind(2, achievements).Bind(3, stars).Bind(4, nameKey);
    ahead.Step();
    const auto rank = static_cast<qint32>(ahead.Int(0) + 1);
    transaction.Commit();
    return rank;
}

} // namespace Quibblix::Server::Store
