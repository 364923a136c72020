#pragma once

#include "net/wire/Responses.h"
#include "server/party/PartyEvents.h"
#include "server/party/PartyPlayer.h"
#include "server/party/PartyRoom.h"
#include "server/party/PartyRules.h"

#include <QDateTime>
#include <map>
#include <memory>
#include <random>

namespace Quibblix::Server {

class WordSources;

// Every party of the server, in memory, and the lobby's operations on them. A player's request
// brings that player's party up to the time given, a join or the party list every party; Advance
// does it for the server's timer. Used from one thread.
class Parties {
public:
    Parties(const PartyRules& rules, WordSources& words, PartyEvents& events, quint32 seed);

    using JoinPartyResponse = Common::Responses::JoinPartyResponse;
    using PollPartyResponse = Common::Responses::PollPartyResponse;

    // An open warm-up party of that language with a free seat (the fullest one), else a new one.
    JoinPartyResponse JoinPartyAny(const PartyPlayer& player, Common::Languages language, const QDateTime& nowUtc);
    JoinPartyResponse JoinPartyID(const PartyPlayer& player, qint32 partyId, const QDateTime& nowUtc);
    // A new open party in the player's language.
    JoinPartyResponse CreateParty(const PartyPlayer& player, const QDateTime& nowUtc);
    JoinPartyResponse CreatePartyFriend(const PartyPlayer& player, Common::Languages language, qint32 rounds,
                                        qint32 roundSeconds, const QDateTime& nowUtc);
    // The friend is known and online (the caller answers UserNotExists and UserNotOnline).
    Common::Responses::JoinPartyFriendResponse JoinPartyFriend(const PartyPlayer& player, UserId friendId,
                                                               const QDateTime& nowUtc);
    // The host of a friend party still in its warm-up asks a player of a friend party that they
    // both played to its end to join: the player, still at that party's final scoreboard, is told
    // through UserNameWantsToPlayWithYou and answers with JoinPartyFriend. Each player once per
    // asker and ended party, so that nobody but one's own party's players can ask, and they not
    // over and over. The caller answers UserNotExists.
    Common::Responses::BaseServerResponse AskForRematch(const PartyPlayer& host, UserId askedId,
                                                        const QDateTime& nowUtc);
    Common::Responses::PartyInfoListResponse GetPartyInfoList(qint32 hash, const QDateTime& nowUtc);

    PollPartyResponse PollParty(UserId id, qint32 changeCounter, const QDateTime& nowUtc);
    Common::Responses::AddFoundWordResponse AddFoundWord(UserId id, const QString& decorated,
                                                         const QDateTime& nowUtc);
    Common::Responses::AllFoundWordsResponse GetAllFoundWords(UserId id, const QDateTime& nowUtc);
    PollPartyResponse PressedContinue(UserId id, const QDateTime& nowUtc);
    // Always succeeds: leaving when in no party changes nothing.
    void LeaveParty(UserId id, const QDateTime& nowUtc);
    // A symbol changed in the settings shows at once in the player's party.
    void UpdateSymbol(UserId id, const Common::UserSymbolInfo& symbol);

    void Advance(const QDateTime& nowUtc);

    // While set, nobody joins or creates a party; players already in one play on.
    void SetMaintenance(bool scheduled) { maintenance = scheduled; }
    bool InParty(UserId id) const;
    int PartyCount(Common::Languages language) const;
    int PlayerCount() const;
    int BotCount() const;

private:
    PartyRoom* RoomOf(UserId id);
    // The room brought up to the time given; none once it has been removed.
    PartyRoom* AdvanceRoom(PartyRoom& room, const QDateTime& nowUtc);
    // Gives back the player's running party, or takes the player out of the party being left.
    PartyRoom* RejoinOrLeaveOld(const PartyPlayer& player, const QDateTime& nowUtc, PartyRoom* keepIfWarmUp = nullptr);
    PartyRoom* NewRoom(Common::Languages language, bool open, int maxRoundIndex, int roundSeconds,
                       const QDateTime& nowUtc);
    JoinPartyResponse Joined(PartyRoom& room, const QDateTime& nowUtc) const;
    static JoinPartyResponse Refused(Common::Responses::ErrorCodes code, const QDateTime& nowUtc);

    PartyRules rules;
    WordSources& words;
    PartyEvents& events;
    std::mt19937 rnd;
    std::map<int, std::unique_ptr<PartyRoom>> rooms;
    std::map<UserId, int> roomOfUser;
    bool maintenance = false;
};

} // namespace Quibblix::Server
