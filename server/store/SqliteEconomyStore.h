#pragma once

#include "server/store/Database.h"
#include "server/store/EconomyStore.h"
#include "server/store/SqliteUserStore.h"

namespace Quibblix::Server::Store {

// The economy on SQLite, in the same database as the accounts, whose transactions it joins. Its
// constructor brings the "economy" schema up to date.
class SqliteEconomyStore final : public EconomyStore {
public:
    SqliteEconomyStore(Database& database, SqliteUserStore& users);

    bool Modify(UserId user, const std::function<bool(UserRecord&, EconomyRecord&)>& change) override;
    bool ModifyAll(std::span<const UserId> users,
                   const std::function<bool(UserRecord&, EconomyRecord&)>& change) override;
    std::optional<EconomyRecord> Read(UserId user) override;
    void AddUnknownWords(UserId user, Common::Languages language, const QList<UnknownWord>& words,
                         const QDateTime& nowUtc) override;
    QList<UnknownWordForReview> UnknownWordsOf(Common::Languages language) override;
    qint64 PostNews(const NewsItem& item) override;
    QList<NewsItem> NewsAfter(qint64 id, const QDateTime& postedSinceUtc, qsizetype limit) override;
    QList<LeaderboardRow> ActivePlayers(Common::Languages language, qint64 sinceDay) override;
    std::optional<LeaderboardRow> PlayerRow(UserId user, Common::Languages language) override;

private:
    EconomyRecord ReadInTransaction(UserId user);
    // Writes only what differs from the record as it was read.
    void WriteInTransaction(UserId user, const EconomyRecord& before, const EconomyRecord& after);

    Database& database;
    SqliteUserStore& users;
};

} // namespace Quibblix::Server::Store
