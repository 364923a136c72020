/*
 * Keeps play days, wheel, achievements, reviewed words and news in SQLite, and builds leaderboard
 * rows from the account tables. Changes to a player run inside the user store's transaction: the
 * economy record is read there, handed to the caller's function along with the account, then
 * compared with its earlier copy to decide which rows to write. Words and news open transactions
 * of their own, and the list queries run as single statements without one. A player without
 * economy rows reads as a record of defaults, so nothing has to be created at registration.
 */
#include "server/store/SqliteEconomyStore.h"

#include "server/store/EconomySchema.h"
#include "server/store/Migrations.h"

namespace Quibblix::Server::Store {

namespace {

using Common::AchievementTransKeys;
using Common::Languages;

// RowAt reads these columns by position, so the order here and there must change together. The
// inner join leaves out a player without a stats row, and a caller has to add its own condition on
// s.language to get one row per player.
constexpr const char* ROW_COLUMNS =
    "SELECT u.id, u.name, u.symbol, u.country_code, s.star_count, s.strength, s.party_count, s.party_won_count, "
    "s.completed_achievement_count FROM users u JOIN user_language_stats s ON s.user_id = u.id ";

// Expects the query to stand on a row with the nine columns in ROW_COLUMNS order; PlayerRow has a
// SELECT of its own that keeps to the same order.
LeaderboardRow RowAt(const Statement& query)
{
    LeaderboardRow row;
    row.Id = query.Int(0);
    row.UserName = query.Text(1);
    row.SymbolData = query.Text(2);
    row.CountryCode = query.Text(3);
    row.Stats.StarCount = qint32(query.Int(4));
    row.Stats.Strength = qint32(query.Int(5));
    row.Stats.PartyCount = qint32(query.Int(6));
    row.Stats.PartyWonCount = qint32(query.Int(7));
    row.Stats.CompletedAchievementCount = qint32(query.Int(8));
    return row;
}

} // namespace

// The economy tables refer to users(id), and the user store's constructor applies the accounts
// schema. Both stores must therefore be given the same database, the user store being built first.
SqliteEconomyStore::SqliteEconomyStore(Database& database, SqliteUserStore& users) : database(database), users(users)
{
    ApplyMigrations(database, "economy", EconomySchema());
}

bool SqliteEconomyStore::Modify(UserId user, const std::function<bool(UserRecord&, EconomyRecord&)>& change)
{
    return ModifyAll(std::span<const UserId>(&user, 1), change);
}

// The change function runs while a transaction is open, so it must not call a method of either
// store that begins another: SQLite refuses a BEGIN inside a transaction.
bool SqliteEconomyStore::ModifyAll(std::span<const UserId> ids,
                                   const std::function<bool(UserRecord&, EconomyRecord&)>& change)
{
    // The accounts' transaction holds both: the economy's rows are written inside it, so a refusal
    // or a failure of either side rolls back both.
    return users.ModifyAll(ids, [&](UserRecord& account) {
        // The copy as read is kept beside the one the function changes, because WriteInTransaction
        // finds the rows to write by comparing the two.
        const EconomyRecord before = ReadInTransaction(account.Id);
        EconomyRecord after = before;
        if (!change(account, after))
            return false;
        // The economy rows go first; the user store writes the account's fields once this function
        // has returned true.
        WriteInTransaction(account.Id, before, after);
        return true;
    });
}

std::optional<EconomyRecord> SqliteEconomyStore::Read(UserId user)
{
    // The record is put together from two tables, and the transaction keeps a write from landing
    // between the queries.
    Transaction transaction(database);
    // ReadInTransaction gives the same defaults for an unknown user as for a player without
    // economy rows, so existence has to be asked for separately.
    auto exists = database.Prepare("SELECT 1 FROM users WHERE id = ?1");
    if (!exists.Bind(1, user).Step())
        return std::nullopt;
    EconomyRecord record = ReadInTransaction(user);
    transaction.Commit();
    return record;
}

// Opens no transaction, so the caller must hold one for both queries to see the same state.
// Without an economy_users row the fields keep their defaults, such as -1 for the last party day.
EconomyRecord SqliteEconomyStore::ReadInTransaction(UserId user)
{
    EconomyRecord record;
    auto query = database.Prepare(
        "SELECT last_party_day, streak, last_normal_party_day, normal_parties_that_day, wheel_items, wheel_spun, "
        "news_delivered_id, news_read_id FROM economy_users WHERE user_id = ?1");
    if (query.Bind(1, user).Step()) {
        record.Days = {query.Int(0), qint32(query.Int(1)), query.Int(2), qint32(query.Int(3))};
        record.WheelItems = query.Text(4);
        record.WheelSpun = query.Int(5) != 0;
        record.NewsDeliveredId = query.Int(6);
        record.NewsReadId = query.Int(7);
    }
    auto values = database.Prepare(
        "SELECT achievement, language, value, announced_level FROM achievement_values WHERE user_id = ?1");
    values.Bind(1, user);
    while (values.Step())
        record.Of(AchievementTransKeys(values.Int(0)), int(values.Int(1))) = {values.Int(2), qint32(values.Int(3))};
    return record;
}

// Fields of economy_users are compared one by one, so a new field of EconomyRecord must be added
// to this condition as well as to the SQL, or a change to it alone would not be saved.
void SqliteEconomyStore::WriteInTransaction(UserId user, const EconomyRecord& before, const EconomyRecord& after)
{
    if (after.Days != before.Days || after.WheelItems != before.WheelItems || after.WheelSpun != before.WheelSpun
        || after.NewsDeliveredId != before.NewsDeliveredId || after.NewsReadId != before.NewsReadId) {
        // The first change inserts the player's row and later ones update it; the numbered
        // parameters let the update reuse the values bound for the insert.
        database
            .Prepare("INSERT INTO economy_users(user_id, last_party_day, streak, last_normal_party_day, "
                     "normal_parties_that_day, wheel_items, wheel_spun, news_delivered_id, news_read_id) "
                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT(user_id) DO UPDATE SET "
                     "last_party_day = ?2, streak = ?3, last_normal_party_day = ?4, normal_parties_that_day = ?5, "
                     "wheel_items = ?6, wheel_spun = ?7, news_delivered_id = ?8, news_read_id = ?9")
            .Bind(1, user)
            .Bind(2, after.Days.LastPartyDay)
            .Bind(3, after.Days.Streak)
            .Bind(4, after.Days.LastNormalPartyDay)
            .Bind(5, after.Days.NormalPartiesThatDay)
            .Bind(6, after.WheelItems)
            .Bind(7, after.WheelSpun ? 1 : 0)
            .Bind(8, after.NewsDeliveredId)
            .Bind(9, after.NewsReadId)
            .Run();
    }
    // The loop walks the entries of the new record only, so an entry taken out of the map leaves
    // its stored row as it was.
    for (auto it = after.Achievements.cbegin(); it != after.Achievements.cend(); ++it) {
        // A key missing from the earlier record compares as all zero. An entry that Of() created
        // but nobody raised is therefore skipped, while one going from 0 to 1 is inserted.
        if (before.Achievements.value(it.key()) == it.value())
            continue;
        database
            .Prepare("INSERT INTO achievement_values(user_id, achievement, language, value, announced_level) "
                     "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(user_id, achievement, language) DO UPDATE SET "
                     "value = ?4, announced_level = ?5")
            .Bind(1, user)
            .Bind(2, qint64(it.key().first))
            .Bind(3, it.key().second)
            .Bind(4, it.value().Value)
            .Bind(5, it.value().AnnouncedLevel)
            .Run();
    }
}

void SqliteEconomyStore::AddUnknownWords(UserId user, Languages language, const QList<UnknownWord>& words,
                                         const QDateTime& nowUtc)
{
    Transaction transaction(database);
    for (const UnknownWord& word : words) {
        // The table's UNIQUE key covers player, language, word and is_report. A repeat keeps the
        // row and time of the first sending, but a proposal and a report of the same word are two
        // rows.
        database
            .Prepare("INSERT INTO unknown_words(user_id, language, word, is_report, received_ms) "
                     "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT DO NOTHING")
            .Bind(1, user)
            .Bind(2, qint64(language))
            .Bind(3, word.Word)
            .Bind(4, word.IsReport ? 1 : 0)
            .Bind(5, nowUtc.toMSecsSinceEpoch())
            .Run();
    }
    transaction.Commit();
}

QList<UnknownWordForReview> SqliteEconomyStore::UnknownWordsOf(Languages language)
{
    // A player has at most one row per word and kind, so counting rows counts players. If three
    // players propose a word and one reports it, the result has two entries, with counts 3 and 1.
    auto query = database.Prepare("SELECT word, is_report, COUNT(*) AS players FROM unknown_words WHERE language = ?1 "
                                  "GROUP BY word, is_report ORDER BY players DESC, word, is_report");
    query.Bind(1, qint64(language));
    QList<UnknownWordForReview> words;
    while (query.Step())
        words.append({{query.Text(0), query.Int(1) != 0}, qint32(query.Int(2))});
    return words;
}

qint64 SqliteEconomyStore::PostNews(const NewsItem& item)
{
    Transaction transaction(database);
    database.Prepare("INSERT INTO news(posted_ms, sprite_name, text) VALUES(?1, ?2, ?3)")
        .Bind(1, item.PostedUtc.toMSecsSinceEpoch())
        .Bind(2, item.SpriteName)
        .Bind(3, item.Text)
        .Run();
    // Read right after the INSERT, before another one on this connection could replace the value.
    const qint64 id = database.LastInsertId();
    transaction.Commit();
    return id;
}

QList<NewsItem> SqliteEconomyStore::NewsAfter(qint64 id, const QDateTime& postedSinceUtc, qsizetype limit)
{
    // The id bound is exclusive and the time bound inclusive. Ordering by id before the limit lets
    // a caller go on from the last id it got: after id 4 with limit 2, items 5, 6 and 7 give 5 and
    // 6, and asking after 6 gives 7.
    auto query = database.Prepare("SELECT id, posted_ms, sprite_name, text FROM news WHERE id > ?1 AND "
                                  "posted_ms >= ?2 ORDER BY id LIMIT ?3");
    query.Bind(1, id).Bind(2, postedSinceUtc.toMSecsSinceEpoch()).Bind(3, qint64(limit));
    QList<NewsItem> items;
    while (query.Step())
        items.append({query.Int(0), QDateTime::fromMSecsSinceEpoch(query.Int(1), Qt::UTC), query.Text(2),
                      query.Text(3)});
    return items;
}

QList<LeaderboardRow> SqliteEconomyStore::ActivePlayers(Languages language, qint64 sinceDay)
{
    // The party count is the language's own, but last_party_day is kept once per player, so a
    // recent party in another language also counts as activity. The rows come in no set order; a
    // caller that ranks them must sort.
    auto query = database.Prepare(std::string(ROW_COLUMNS) +
                                  "JOIN economy_users e ON e.user_id = u.id "
                                  "WHERE s.language = ?1 AND s.party_count > 0 AND e.last_party_day >= ?2");
    query.Bind(1, qint64(language)).Bind(2, sinceDay);
    QList<LeaderboardRow> rows;
    while (query.Step())
        rows.append(RowAt(query));
    return rows;
}

std::optional<LeaderboardRow> SqliteEconomyStore::PlayerRow(UserId user, Languages language)
{
    // The language condition belongs to the join, not to WHERE: there it would drop a player
    // without a stats row for the language. Such a player gets a row with strength 1200 and zeros,
    // and only an unknown user id yields none.
    auto query = database.Prepare(
        "SELECT u.id, u.name, u.symbol, u.country_code, COALESCE(s.star_count, 0), COALESCE(s.strength, 1200), "
        "COALESCE(s.party_count, 0), COALESCE(s.party_won_count, 0), COALESCE(s.completed_achievement_count, 0) "
        "FROM users u LEFT JOIN user_language_stats s ON s.user_id = u.id AND s.language = ?2 WHERE u.id = ?1");
    if (!query.Bind(1, user).Bind(2, qint64(language)).Step())
        return std::nullopt;
    return RowAt(query);
}

} // namespace Quibblix::Server::Store
