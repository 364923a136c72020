#pragma once

#include "common/Languages.h"
#include "server/common/Ids.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace Quibblix::Server {

// One human player's result of a party, delivered once: when the player leaves a running party
// early, or when the party ends.
struct PlayerOutcome {
    UserId Id = 0;
    QString UserName;
    int DeltaStars = 0;
    int DeltaStrength = 0;
    int RoundsWon = 0;
    bool PartyWon = false;
    bool LeftPartyEarly = false;
    int PartyScore = 0;
    // The player's bare words, one list per round played, round 1 first (the warm-up is not kept).
    std::vector<QStringList> WordsPerRound;
    // The extra letter or multiplier brought into the party is spent once round 1 has begun.
    bool ExtraItemUsedUp = false;
    // The player found the longest word of at least one round.
    int LongestWordRoundCount = 0;
};

struct PartyOutcome {
    int PartyID = 0;
    Common::Languages Language = Common::Languages::English;
    bool FriendParty = false;
    int RoundCount = 0;
    std::vector<PlayerOutcome> Players;
};

// How the party engine tells the rest of the server what happened. Bots never appear here.
class PartyEvents {
public:
    virtual ~PartyEvents() = default;

    // A human player's word was accepted; true when it counts for one of the player's found-word-group
    // achievements.
    virtual bool WordAccepted(UserId player, Common::Languages language, const QString& bareWord,
                              const QDateTime& nowUtc) = 0;

    // A player left a running party (round 1 or later) before its end: the outcome holds the star lost
    // and LeftPartyEarly. The party's later end does not name this player again.
    virtual void PlayerLeftEarly(Common::Languages language, bool friendParty, const PlayerOutcome& player,
                                 const QDateTime& nowUtc) = 0;

    // The party ended; every human player still in it has an outcome. Called exactly once per party.
    virtual void PartyEnded(const PartyOutcome& outcome, const QDateTime& nowUtc) = 0;
};

} // namespace Quibblix::Server
