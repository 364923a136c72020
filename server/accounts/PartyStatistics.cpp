/*
 * Adds a party's results to the players' stored statistics for the language it was played in.
 * PartyEnded takes all listed players at once and PlayerLeftEarly a single one; both go through
 * Apply, which counts a party each time, so a player reported through both is counted twice.
 */
#include "server/accounts/PartyStatistics.h"

#include "common/PartyUser.h"

#include <algorithm>
#include <unordered_map>

namespace Quibblix::Server::Accounts {

namespace {

void Apply(const PlayerOutcome& player, Common::Languages language, Store::UserRecord& record)
{
    Store::LanguageStats& stats = record.StatsOf(language);
    // Stars stop at zero: 3 stars and a loss of 5 leave 0, not -2.
    stats.StarCount = std::max(0, stats.StarCount + player.DeltaStars);
    stats.Strength = std::clamp(stats.Strength + player.DeltaStrength, int(Common::Party::User::MIN_USER_STRENGTH),
                                int(Common::Party::User::MAX_USER_STRENGTH));
    ++stats.PartyCount;
    if (player.PartyWon)
        ++stats.PartyWonCount;
    stats.RoundWonCount += player.RoundsWon;
    for (const QStringList& words : player.WordsPerRound) {
        stats.FoundWordCount += static_cast<qint32>(words.size());
        for (const QString& word : words)
            stats.LongestWordLength = std::max(stats.LongestWordLength, static_cast<qint32>(word.size()));
    }
    stats.BestPartyScore = std::max(stats.BestPartyScore, player.PartyScore);
    if (player.ExtraItemUsedUp)
        record.ExtraLetter.clear();
}

} // namespace

PartyStatistics::PartyStatistics(Store::UserStore& store) : store(store) {}

void PartyStatistics::PartyEnded(const PartyOutcome& party)
{
    std::unordered_map<UserId, const PlayerOutcome*> outcomes;
    std::vector<UserId> players;
    // Ids without a stored password hash are left out, and emplace refuses a repeated id, so a
    // player listed twice gets only the first outcome.
    for (const PlayerOutcome& player : party.Players)
        if (store.PasswordHashOf(player.Id) && outcomes.emplace(player.Id, &player).second)
            players.push_back(player.Id);
    store.ModifyAll(players, [&](Store::UserRecord& record) {
        // Looked up by record id, so the result does not hang on the order in which the store
        // passes the records.
        Apply(*outcomes.at(record.Id), party.Language, record);
        return true;
    });
}

void PartyStatistics::PlayerLeftEarly(Common::Languages language, const PlayerOutcome& player)
{
    store.Modify(player.Id, [&](Store::UserRecord& record) {
        Apply(player, language, record);
        return true;
    });
}

} // namespace Quibblix::Server::Accounts
