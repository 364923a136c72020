/*
 * Passes party events to EconomyService and supplies the step that updates a player's language
 * statistics. For an early leave and for a party's end it hands over a callback, so ApplyStats
 * runs on the record the service provides and needs no store access of its own.
 */
#include "server/api/PartyResultsRecorder.h"

#include "common/PartyUser.h"
#include "server/economy/EconomyService.h"
#include "server/store/UserRecord.h"

#include <algorithm>

namespace Quibblix::Server::Api {

PartyResultsRecorder::PartyResultsRecorder(Economy::EconomyService& economy) : economy(economy) {}

bool PartyResultsRecorder::WordAccepted(UserId player, Common::Languages language, const QString& bareWord,
                                        const QDateTime&)
{
    return economy.WordAccepted(player, language, bareWord);
}

void PartyResultsRecorder::PlayerLeftEarly(Common::Languages language, bool friendParty, const PlayerOutcome& player,
                                           const QDateTime& nowUtc)
{
    economy.PlayerLeftEarly(language, friendParty, player, nowUtc,
                            [language](Store::UserRecord& user, const PlayerOutcome& outcome) { ApplyStats(language, user, outcome); });
}

void PartyResultsRecorder::PartyEnded(const PartyOutcome& outcome, const QDateTime& nowUtc)
{
    // The lambda keeps a copy of the language, because the callback receives a player's outcome
    // but not the party's.
    economy.PartyEnded(outcome, nowUtc, [language = outcome.Language](Store::UserRecord& user, const PlayerOutcome& player) {
        ApplyStats(language, user, player);
    });
}

void PartyResultsRecorder::ApplyStats(Common::Languages language, Store::UserRecord& user, const PlayerOutcome& outcome)
{
    Store::LanguageStats& stats = user.StatsOf(language);
    // Stars stop at zero: with 3 stars and a change of -5 the count becomes 0, not -2.
    stats.StarCount = std::max(0, stats.StarCount + outcome.DeltaStars);
    stats.Strength = std::clamp(stats.Strength + outcome.DeltaStrength, Common::Party::User::MIN_USER_STRENGTH,
                                Common::Party::User::MAX_USER_STRENGTH);
    // A party left early counts as played and lost, so that leaving never saves a player's record.
    ++stats.PartyCount;
    stats.PartyWonCount += outcome.PartyWon ? 1 : 0;
    stats.RoundWonCount += outcome.RoundsWon;
    stats.BestPartyScore = std::max(stats.BestPartyScore, outcome.PartyScore);
    for (const QStringList& round : outcome.WordsPerRound) {
        // Words are counted per round, so the same word listed in two rounds counts twice.
        stats.FoundWordCount += static_cast<qint32>(round.size());
        for (const QString& word : round)
            stats.LongestWordLength = std::max(stats.LongestWordLength, static_cast<qint32>(word.size()));
    }
    // The item is kept on the user, not in one language's statistics, so using it up removes it
    // for all languages.
    if (outcome.ExtraItemUsedUp)
        user.ExtraLetter.clear();
}

} // namespace Quibblix::Server::Api
