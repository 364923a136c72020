#pragma once

#include "common/Party.h"
#include "common/PartyInfo.h"
#include "server/party/FoundWordCheck.h"
#include "server/party/PartyEvents.h"
#include "server/party/PartyPlayer.h"
#include "server/party/PartyRules.h"
#include "server/party/bots/BotPlayer.h"

#include <QDateTime>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <random>
#include <vector>

namespace Quibblix::Common {
class AnagramDictionary;
class RandomWordProvider;
} // namespace Quibblix::Common

namespace Quibblix::Server {

// One party on the server: the shared party model plus what only the server knows (who the human
// players are, their items, their words of every round, the bots' plans). Time only moves through
// the times given; Advance brings the party up to a moment, and every request advances it first.
class PartyRoom {
public:
    struct WordAnswer {
        WordCheck Check;
        // The word counts for one of the player's found-word-group achievements.
        bool InFoundWordGroup = false;
    };

    PartyRoom(Common::Languages language, bool openForEverybody, int maxRoundIndex, int roundTimeSec,
              const PartyRules& rules, Common::RandomWordProvider* provider,
              const Common::AnagramDictionary& dictionary, PartyEvents& events, std::mt19937& rnd,
              const QDateTime& nowUtc);
    PartyRoom(const PartyRoom&) = delete;
    PartyRoom& operator=(const PartyRoom&) = delete;

    int ID() const { return party.ID; }
    const Common::Party& Model() const { return party; }
    bool OpenForEverybody() const { return party.OpenForEverybody; }
    Common::Languages Language() const { return party.Language(); }

    // In the warm-up, not ended, with a free seat.
    bool CanJoin() const;
    bool HasMember(UserId id) const { return members.contains(id); }
    bool IsRunning() const;
    int HumanCount() const { return static_cast<int>(members.size()); }
    int BotCount() const { return static_cast<int>(bots.size()); }

    // False when the party cannot take the player (closed, full, or the name is taken in it).
    bool Join(const PartyPlayer& player, const QDateTime& nowUtc);
    // Any request of a member proves it is alive.
    void Touch(UserId id, const QDateTime& nowUtc);
    WordAnswer AddFoundWord(UserId id, const QString& decorated, const QDateTime& nowUtc);
    void PressedContinue(UserId id, const QDateTime& nowUtc);
    // Leaving the warm-up or an ended party is free; leaving a running party costs a star.
    void Leave(UserId id, const QDateTime& nowUtc);
    void SetWantsToPlayWithYou(UserId id, const QString& userName);
    // The creator of a friend party, who may ask the players of an ended party to a rematch in it.
    void MakeHost(UserId id) { host = id; }
    bool IsHost(UserId id) const { return host == id; }
    // Joined and still on the scoreboard: a player freed from the warm-up is not.
    bool WasPlayer(UserId id) const;
    // A member learns that the asker wants a rematch, once per asker: false when asked before.
    bool AskForRematch(UserId asker, const QString& askerName, UserId asked);
    void SetSymbol(UserId id, const Common::UserSymbolInfo& symbol);

    void Advance(const QDateTime& nowUtc);
    // No person is left in it, or it ended long enough ago.
    bool CanBeRemoved(const QDateTime& nowUtc) const;
    // Seconds until the party will have ended, if nothing hurries it.
    int ExpectedSecondsLeft(const QDateTime& nowUtc) const;
    Common::PartyInfo Info() const;

private:
    struct Member {
        PartyPlayer Player;
        bool MultiplierUsed = false;
        std::vector<QStringList> WordsPerRound;
        int LongestWordRounds = 0;
    };

    bool Step(const QDateTime& nowUtc);
    void ApplyWord(Common::Party::User& user, const QString& decorated, const WordCheck& check);
    void PlayBots(const QDateTime& untilUtc);
    void ExpireSilentPlayers(const QDateTime& untilUtc);
    void FillWithBots(const QDateTime& untilUtc);
    void PressContinue(Common::Party::User& user, const QDateTime& atUtc);
    void EndRound(const QDateTime& atUtc);
    void RecordRoundWords();
    void StartRound(const QDateTime& atUtc);
    void EndParty(const QDateTime& atUtc);
    void PlanBotRound(const QDateTime& startUtc);
    Common::Party::User& UserOf(const Member& member) const;
    PartyOutcome OutcomeHeader() const;

    PartyRules rules;
    const Common::AnagramDictionary& dictionary;
    PartyEvents& events;
    std::mt19937& rnd;
    Common::Party party;
    std::map<UserId, Member> members;
    // Every person who joined, by name, also after leaving.
    std::map<UserId, QString> players;
    std::optional<UserId> host;
    std::set<std::pair<UserId, UserId>> rematchAsks;
    std::vector<std::unique_ptr<Bots::BotPlayer>> bots;
    QDateTime createdUtc;
    QDateTime roundEndedUtc;
    bool botsAdded = false;
    bool roundRecorded = false;
    bool endDelivered = false;
};

} // namespace Quibblix::Server
