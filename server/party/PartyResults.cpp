/*
 * Turns the final standing of a party into one player's result. The strength change compares the
 * user with each other entry in the user list, bots and early leavers included, and OutcomeOf
 * bundles it with stars, wins, score and words. Neither function changes the party, so flags such
 * as LeftPartyEarly must be set before they are called.
 */
#include "server/party/PartyResults.h"

#include <algorithm>
#include <cmath>

namespace Quibblix::Server {

namespace {

// The most strength one party can move, against a single equal opponent.
constexpr double STRENGTH_K = 32.0;

} // namespace

int StrengthDeltaFor(const Common::Party& party, const Common::Party::User& user)
{
    double sum = 0.0;
    int opponents = 0;
    for (const auto& other : party.UserList) {
        if (other.get() == &user)
            continue;
        // Expected share of a win from the strength gap: against an opponent 400 stronger it is 1
        // / 11, about 0.09, so a win adds about 0.91 and a loss takes away only 0.09.
        const double expected = 1.0 / (1.0 + std::pow(10.0, (other->Strength - user.Strength) / 400.0));
        const int order = Common::Party::CompareForPartyWinner(user, *other);
        const double actual = order < 0 ? 1.0 : (order == 0 ? 0.5 : 0.0);
        sum += actual - expected;
        ++opponents;
    }
    // Alone in the list there is nobody to compare with, and the average below would divide by
    // zero.
    if (opponents == 0)
        return 0;
    double delta = STRENGTH_K * sum / opponents;
    const auto& factor = delta > 0 ? Common::Party::User::PositiveDeltaStrengthFactorFunction
                                   : Common::Party::User::NegativeDeltaStrengthFactorFunction;
    delta *= factor.Get(static_cast<float>(user.Strength));
    return static_cast<int>(std::lround(delta));
}

PlayerOutcome OutcomeOf(const Common::Party& party, const Common::Party::User& user, UserId id,
                        std::vector<QStringList> wordsPerRound, int longestWordRoundCount)
{
    PlayerOutcome outcome;
    outcome.Id = id;
    outcome.UserName = user.UserName;
    outcome.DeltaStars = party.CalculateDeltaStarCountFor(user.UserName);
    outcome.DeltaStrength = StrengthDeltaFor(party, user);
    outcome.RoundsWon = user.RoundsWon();
    const std::vector<Common::Party::User*> winners = party.GetPartyWinners();
    // Winners are matched by address, so user must be the object in the party's own list, not a
    // copy.
    outcome.PartyWon = !user.LeftPartyEarly() && std::find(winners.begin(), winners.end(), &user) != winners.end();
    outcome.LeftPartyEarly = user.LeftPartyEarly();
    outcome.PartyScore = user.PartyScore();
    outcome.WordsPerRound = std::move(wordsPerRound);
    outcome.ExtraItemUsedUp = party.RoundIndex() >= 1;
    outcome.LongestWordRoundCount = longestWordRoundCount;
    return outcome;
}

} // namespace Quibblix::Server
