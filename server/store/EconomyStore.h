#pragma once

#include "server/store/EconomyRecord.h"
#include "server/store/UserRecord.h"

#include <QList>
#include <functional>
#include <optional>
#include <span>

namespace Quibblix::Server::Store {

// One player of a language as the leaderboard lists them.
struct LeaderboardRow {
    UserId Id = 0;
    QString UserName;
    QString SymbolData;
    QString CountryCode;
    LanguageStats Stats;
};

// The economy's storage. Every operation is one whole transaction, together with the account
// fields it changes, so that a spin, a purchase or a party's results happen entirely or not at all.
class EconomyStore {
public:
    virtual ~EconomyStore() = default;

    // Read-modify-write of a player's account and economy record: written when the function
    // returns true; nothing is when it returns false or throws, or when the user does not exist.
    virtual bool Modify(UserId user, const std::function<bool(UserRecord&, EconomyRecord&)>& change) = 0;
    // The same over several players at once, as a party's results are: all or none are written.
    virtual bool ModifyAll(std::span<const UserId> users,
                           const std::function<bool(UserRecord&, EconomyRecord&)>& change) = 0;
    // None for a user that does not exist.
    virtual std::optional<EconomyRecord> Read(UserId user) = 0;

    // Keeps the words for review; a word the player has already sent in the language is kept once.
    virtual void AddUnknownWords(UserId user, Common::Languages language, const QList<UnknownWord>& words,
                                 const QDateTime& nowUtc) = 0;
    // The words of a language under review, those most players sent first, then by word.
    virtual QList<UnknownWordForReview> UnknownWordsOf(Common::Languages language) = 0;

    // The new item's id; ids rise with every item.
    virtual qint64 PostNews(const NewsItem& item) = 0;
    // Items newer than the given id and posted at or after the given time, oldest first.
    virtual QList<NewsItem> NewsAfter(qint64 id, const QDateTime& postedSinceUtc, qsizetype limit) = 0;

    // Players who have played in the language and whose last party was on or after the given day.
    virtual QList<LeaderboardRow> ActivePlayers(Common::Languages language, qint64 sinceDay) = 0;
    // The same row of one player, whether active or not; none for a user that does not exist.
    virtual std::optional<LeaderboardRow> PlayerRow(UserId user, Common::Languages language) = 0;
};

} // namespace Quibblix::Server::Store
