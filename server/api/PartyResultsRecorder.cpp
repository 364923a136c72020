#include "server/api/PartyResultsRecorder.h"

#include "common/PartyUser.h"
#include "server/economy/EconomyService.h"
#include "server/store/UserStore.h"

#include <algorithm>

namespace Quibblix::Server::Api {

PartyResultsRecorder::PartyResultsRecorder(Store::UserStore& users, Economy::EconomyService& economy)
    : users(users), economy(economy)
{
}

bool PartyResultsRecorder::WordAccepted(UserId player, Common::Languages language, const QString& bareWord,
                                        const QDateTime&)
{
    return economy.WordAccepted(player, language, bareWord);
}

void PartyResultsRecorder::PlayerLeftEarly(Common::Languages language, bool friendParty, const PlayerOutcome& player,
                                           const QDateTime& nowUtc)
{
    WriteStats(language, {player});
    economy.PlayerLeftEarly(language, friendParty, player, nowUtc);
}

void PartyResultsRecorder::PartyEnded(const PartyOutcome& outcome, const QDateTime& nowUtc)
{
    WriteStats(outcome.Language, outcome.Players);
    economy.PartyEnded(outcome, nowUtc);
}

void PartyResultsRecorder::WriteStats(Common::Languages language, const std::vector<PlayerOutcome>& players)
{
    std::vector<UserId> ids;
    for (const PlayerOutcome& player : players)
        ids.push_back(player.Id);
    users.ModifyAll(ids, [&](Store::UserRecord& user) {
        const auto outcome = std::find_if(players.begin(), players.end(),
                                          [&](const PlayerOutcome& p) { return p.Id == user.Id; });
        if (outcome == players.end())
            return false;
        Store::LanguageStats& stats = user.StatsOf(language);
        stats.StarCount = std::max(0, stats.StarCount + outcome->DeltaStars);
        stats.Strength = std::clamp(stats.Strength + outcome->DeltaStrength, Common::Party::User::MIN_USER_STRENGTH,
                                    Common::Party::User::MAX_USER_STRENGTH);
        // A party left early was not played to its end.
        if (!outcome->LeftPartyEarly)
            ++stats.PartyCount;
        stats.PartyWonCount += outcome->PartyWon ? 1 : 0;
        stats.RoundWonCount += outcome->RoundsWon;
        stats.BestPartyScore = std::max(stats.BestPartyScore, outcome->PartyScore);
        for (const QStringList& round : outcome->WordsPerRound) {
            stats.FoundWordCount += static_cast<qint32>(round.size());
            for (const QString& word : round)
                stats.LongestWordLength = std::max(stats.LongestWordLength, static_cast<qint32>(word.size()));
        }
        if (outcome->ExtraItemUsedUp)
            user.ExtraLetter.clear();
        return true;
    });
}

} // namespace Quibblix::Server::Api
