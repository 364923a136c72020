#pragma once

#include "common/IntRange.h"

namespace Quibblix::Server {

// How bots fill and play open parties.
struct BotRules {
    // Seconds an open warm-up party waits for people before bots fill it.
    int JoinAfterSec = 5;
    // Bots that fill one party (never beyond its seats).
    int Count = 2;
    // 500..3000: how many words they find and how long they are.
    int Strength = 1200;
    bool InFriendParties = false;
};

// The server's rules of parties; the defaults suit a party of friends on one server.
struct PartyRules {
    // Open parties.
    int RoundTimeSec = 90;
    int MaxRoundIndex = 4;
    int MaxUserLimit = 6;
    // The warm-up round of a new party is this much shorter than a real round.
    float Round0ShorterBySec = 30.0f;
    int RoundEndedTimeSec = 20;
    // Each Continue press takes this off the pause; the server info hands it to the clients.
    float ContinueDecreaseSec = 2.0f;
    // The pause never ends this soon after the round unless every living player pressed Continue.
    int MinPauseSec = 3;
    // A player not heard from for this long is no longer alive (clients poll at most every 5 s).
    int AliveTimeoutSec = 20;
    // A word sent just before the round's end may arrive this late.
    int WordGraceMs = 1000;
    // Friend parties: bounds of the rounds and round seconds a player may choose.
    Common::IntRange FriendRounds{1, 10};
    Common::IntRange FriendRoundTimeSec{30, 300};
    // The party list shows at most this many parties.
    int MaxPartyInfoListCount = 50;
    // The round letters: a word of this many letters with at least this many sub-words.
    int WordMinLength = 7;
    int WordMaxLength = 11;
    int WordMinSubWordCount = 30;
    BotRules Bots;
};

} // namespace Quibblix::Server
