/*
 * Holds the running party rooms and the map from each user to their room, and turns player
 * requests into calls on the right room. The join and create methods share one path: advance the
 * rooms, keep or leave the player's old room, refuse during maintenance, then join and record the
 * room in roomOfUser. Rooms are owned by the rooms map and handled elsewhere as plain pointers,
 * which are good only until the room is erased. Advance and AdvanceRoom are the places that erase
 * rooms, so pointers are taken after Advance.
 */
#include "server/party/Parties.h"

#include "server/party/WordSources.h"

#include <QCryptographicHash>
#include <algorithm>

namespace Quibblix::Server {

using Common::Party;
using Common::Responses::ErrorCodes;
using States = Common::Party::States;

namespace {

bool IsLanguage(Common::Languages language) { return static_cast<int>(language) < Common::LANGUAGE_COUNT; }

// A non-zero number that changes with every visible change of the list.
qint32 HashOf(const QList<Common::PartyInfo>& list, bool truncated)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Common::PartyInfo& info : list) {
        // The separators keep neighbouring numbers apart: without them ID 1 with round 23 would
        // read the same as ID 12 with round 3.
        const QString line = QStringLiteral("%1|%2|%3|%4|%5\n")
                                 .arg(info.ID)
                                 .arg(info.RoundIndex)
                                 .arg(static_cast<int>(info.State))
                                 .arg(info.timeWhenRoundEndsUTCsec)
                                 .arg(info.UserListData);
        hash.addData(line.toUtf8());
    }
    // The flag is hashed too, so a list that becomes truncated gets a new hash even when the
    // parties shown stay the same.
    hash.addData(truncated ? "T" : "F");
    const QByteArray digest = hash.result();
    qint32 value = 0;
    // Takes the first four digest bytes, highest first: 01 02 03 04 gives 0x01020304. The shift is
    // done unsigned because the value can already be negative.
    for (int i = 0; i < 4; ++i)
        value = static_cast<qint32>((static_cast<quint32>(value) << 8) | static_cast<quint8>(digest[i]));
    // Zero is kept free, so a client that has no list yet can send 0 and is sure to differ from
    // the current hash.
    return value == 0 ? 1 : value;
}

} // namespace

Parties::Parties(const PartyRules& rules, WordSources& words, PartyEvents& events, quint32 seed)
    : rules(rules), words(words), events(events), rnd(seed)
{
}

// roomOfUser may lag behind the rooms: Advance erases a room without touching the entries of its
// users. An entry whose room is gone, or no longer has the user as a member, is dropped here at
// lookup and the answer is null.
PartyRoom* Parties::RoomOf(UserId id)
{
    const auto entry = roomOfUser.find(id);
    if (entry == roomOfUser.end())
        return nullptr;
    const auto room = rooms.find(entry->second);
    if (room == rooms.end() || !room->second->HasMember(id)) {
        roomOfUser.erase(entry);
        return nullptr;
    }
    return room->second.get();
}

// Makes the same test as RoomOf, but being const it leaves a stale entry in place.
bool Parties::InParty(UserId id) const
{
    const auto entry = roomOfUser.find(id);
    if (entry == roomOfUser.end())
        return false;
    const auto room = rooms.find(entry->second);
    return room != rooms.end() && room->second->HasMember(id);
}

// Decides what becomes of the player's present room before a new one is sought. A running room is
// kept whatever the player asked for, and a room that can still be joined is kept only when it is
// the one passed as keepIfWarmUp. Otherwise the player leaves, and null tells the caller to go on.
// Callers do this before the maintenance check, so a player can return to a running party during
// maintenance.
PartyRoom* Parties::RejoinOrLeaveOld(const PartyPlayer& player, const QDateTime& nowUtc, PartyRoom* keepIfWarmUp)
{
    PartyRoom* room = RoomOf(player.Id);
    if (!room)
        return nullptr;
    room->Advance(nowUtc);
    if (room->IsRunning() || (room == keepIfWarmUp && room->CanJoin())) {
        room->Touch(player.Id, nowUtc);
        return room;
    }
    // Leaving does not erase the room, even if it is now empty, so room pointers the caller
    // already holds stay good until the next Advance.
    room->Leave(player.Id, nowUtc);
    roomOfUser.erase(player.Id);
    return nullptr;
}

PartyRoom* Parties::NewRoom(Common::Languages language, bool open, int maxRoundIndex, int roundSeconds,
                            const QDateTime& nowUtc)
{
    // Without a dictionary no room is made; the callers answer null with InvalidOperation.
    const Common::AnagramDictionary* dictionary = words.Dictionary(language);
    if (!dictionary)
        return nullptr;
    auto room = std::make_unique<PartyRoom>(language, open, maxRoundIndex, roundSeconds, rules,
                                            words.Provider(language), *dictionary, events, rnd, nowUtc);
    // The pointer is taken before the unique_ptr moves into the map; the room itself does not
    // move, so it stays good.
    PartyRoom* created = room.get();
    rooms.emplace(created->ID(), std::move(room));
    return created;
}

Parties::JoinPartyResponse Parties::Joined(PartyRoom& room, const QDateTime& nowUtc) const
{
    JoinPartyResponse response;
    response.Party = room.Model();
    response.ServerTimeUTC = nowUtc;
    return response;
}

Parties::JoinPartyResponse Parties::Refused(ErrorCodes code, const QDateTime& nowUtc)
{
    JoinPartyResponse response;
    response.ErrorCode = code;
    response.ServerTimeUTC = nowUtc;
    return response;
}

Parties::JoinPartyResponse Parties::JoinPartyAny(const PartyPlayer& player, Common::Languages language,
                                                 const QDateTime& nowUtc)
{
    // Comes before any room pointer is taken, because it may erase rooms.
    Advance(nowUtc);
    if (!IsLanguage(language))
        return Refused(ErrorCodes::InvalidOperation, nowUtc);
    PartyRoom* current = RoomOf(player.Id);
    // A room still waiting for players is kept only if it is public and in the wanted language; a
    // player who asks for another language leaves it.
    const bool currentFits = current && current->OpenForEverybody() && current->Language() == language;
    if (PartyRoom* kept = RejoinOrLeaveOld(player, nowUtc, currentFits ? current : nullptr))
        return Joined(*kept, nowUtc);
    if (maintenance)
        return Refused(ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled, nowUtc);
    std::vector<PartyRoom*> open;
    for (const auto& [id, room] : rooms) {
        if (room->OpenForEverybody() && room->Language() == language && room->CanJoin())
            open.push_back(room.get());
    }
    // The fullest party first, so that players meet rather than wait alone.
    std::stable_sort(open.begin(), open.end(),
                     [](const PartyRoom* a, const PartyRoom* b) { return a->HumanCount() > b->HumanCount(); });
    // Join can still refuse a player, in which case the next fullest room is tried.
    for (PartyRoom* room : open) {
        if (room->Join(player, nowUtc)) {
            roomOfUser[player.Id] = room->ID();
            return Joined(*room, nowUtc);
        }
    }
    // CreateParty takes the language from the player, so a copy carries the requested one instead
    // of the player's own.
    PartyPlayer inLanguage = player;
    inLanguage.Language = language;
    return CreateParty(inLanguage, nowUtc);
}

Parties::JoinPartyResponse Parties::JoinPartyID(const PartyPlayer& player, qint32 partyId, const QDateTime& nowUtc)
{
    Advance(nowUtc);
    const auto target = rooms.find(partyId);
    // An unknown ID gives null, which matches no room in RejoinOrLeaveOld: a running party is
    // still returned, and any other is left.
    PartyRoom* wanted = target == rooms.end() ? nullptr : target->second.get();
    if (PartyRoom* kept = RejoinOrLeaveOld(player, nowUtc, wanted))
        return Joined(*kept, nowUtc);
    if (maintenance)
        return Refused(ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled, nowUtc);
    // A friend party cannot be entered by its ID; it gets the same answer as an ID that does not
    // exist.
    if (!wanted || !wanted->OpenForEverybody() || !wanted->Join(player, nowUtc))
        return Refused(ErrorCodes::CantJoinParty, nowUtc);
    roomOfUser[player.Id] = wanted->ID();
    return Joined(*wanted, nowUtc);
}

Parties::JoinPartyResponse Parties::CreateParty(const PartyPlayer& player, const QDateTime& nowUtc)
{
    Advance(nowUtc);
    // No room is passed to keep, so a player who is still waiting in a party leaves it for the new
    // one.
    if (PartyRoom* kept = RejoinOrLeaveOld(player, nowUtc))
        return Joined(*kept, nowUtc);
    if (maintenance)
        return Refused(ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled, nowUtc);
    if (!IsLanguage(player.Language))
        return Refused(ErrorCodes::InvalidOperation, nowUtc);
    PartyRoom* room = NewRoom(player.Language, true, rules.MaxRoundIndex, rules.RoundTimeSec, nowUtc);
    if (!room || !room->Join(player, nowUtc))
        return Refused(ErrorCodes::InvalidOperation, nowUtc);
    roomOfUser[player.Id] = room->ID();
    return Joined(*room, nowUtc);
}

Parties::JoinPartyResponse Parties::CreatePartyFriend(const PartyPlayer& player, Common::Languages language,
                                                      qint32 rounds, qint32 roundSeconds, const QDateTime& nowUtc)
{
    Advance(nowUtc);
    if (PartyRoom* kept = RejoinOrLeaveOld(player, nowUtc))
        return Joined(*kept, nowUtc);
    if (maintenance)
        return Refused(ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled, nowUtc);
    // Both ends of each range are allowed. The check comes after the old room is settled, so a
    // refused request may already have taken the player out of a waiting room.
    if (!IsLanguage(language) || rounds < rules.FriendRounds.Min || rounds > rules.FriendRounds.Max ||
        roundSeconds < rules.FriendRoundTimeSec.Min || roundSeconds > rules.FriendRoundTimeSec.Max)
        return Refused(ErrorCodes::InvalidOperation, nowUtc);
    PartyRoom* room = NewRoom(language, false, rounds, roundSeconds, nowUtc);
    if (!room || !room->Join(player, nowUtc))
        return Refused(ErrorCodes::InvalidOperation, nowUtc);
    // AskForRematch later accepts requests only from this host, and the player has to be in the
    // room before being named.
    room->MakeHost(player.Id);
    roomOfUser[player.Id] = room->ID();
    return Joined(*room, nowUtc);
}

// Lets the host of a new friend party invite someone from the previous one. The host must already
// sit in the new party while it can still be joined, and the asked player must still be in an
// ended friend party in which the host played. The invitation is left in that ended room.
Common::Responses::BaseServerResponse Parties::AskForRematch(const PartyPlayer& host, UserId askedId,
                                                             const QDateTime& nowUtc)
{
    Advance(nowUtc);
    Common::Responses::BaseServerResponse response;
    PartyRoom* own = RoomOf(host.Id);
    if (!own || own->OpenForEverybody() || !own->IsHost(host.Id) || !own->CanJoin()) {
        response.ErrorCode = ErrorCodes::InvalidOperation;
        return response;
    }
    own->Touch(host.Id, nowUtc);
    PartyRoom* ended = RoomOf(askedId);
    // The host's own room is ruled out first, since the asked player may have joined the new party
    // already.
    if (!ended || ended == own || ended->OpenForEverybody() || ended->Model().State() != States::PartyEnded ||
        !ended->WasPlayer(host.Id)) {
        response.ErrorCode = ErrorCodes::UserNotInParty;
        return response;
    }
    if (!ended->AskForRematch(host.Id, host.UserName, askedId))
        response.ErrorCode = ErrorCodes::InvalidOperation;
    return response;
}

Common::Responses::JoinPartyFriendResponse Parties::JoinPartyFriend(const PartyPlayer& player, UserId friendId,
                                                                    const QDateTime& nowUtc)
{
    Advance(nowUtc);
    Common::Responses::JoinPartyFriendResponse response;
    response.ServerTimeUTC = nowUtc;
    // Unlike JoinPartyID this does not ask whether the room is public, so it is also the way into
    // a friend party.
    PartyRoom* friendRoom = RoomOf(friendId);
    if (PartyRoom* kept = RejoinOrLeaveOld(player, nowUtc, friendRoom)) {
        response.Party = kept->Model();
        return response;
    }
    if (maintenance) {
        response.ErrorCode = ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled;
        return response;
    }
    // Naming oneself is refused here: RejoinOrLeaveOld may just have taken the player out of that
    // very room, and the join below would put them back.
    if (!friendRoom || friendId == player.Id) {
        response.ErrorCode = ErrorCodes::UserNotInParty;
        return response;
    }
    if (!friendRoom->Join(player, nowUtc)) {
        // The friend learns who asked, and can answer with a friend party after this one.
        friendRoom->SetWantsToPlayWithYou(friendId, player.UserName);
        response.ErrorCode = ErrorCodes::CantJoinParty;
        // Tells the refused player roughly how long the friend's party will still take.
        response.ExpectedPartyTimeLeftSec = friendRoom->ExpectedSecondsLeft(nowUtc);
        return response;
    }
    roomOfUser[player.Id] = friendRoom->ID();
    response.Party = friendRoom->Model();
    return response;
}

// Sends the list only when the client's hash is out of date. The hash covers the list as cut to
// the limit, so a change in a party beyond the cut does not cause a new transfer.
Common::Responses::PartyInfoListResponse Parties::GetPartyInfoList(qint32 hash, const QDateTime& nowUtc)
{
    Advance(nowUtc);
    std::vector<const PartyRoom*> open;
    for (const auto& [id, room] : rooms) {
        if (room->OpenForEverybody())
            open.push_back(room.get());
    }
    // Parties that can still be joined first, each group oldest first.
    std::stable_sort(open.begin(), open.end(),
                     [](const PartyRoom* a, const PartyRoom* b) { return a->CanJoin() && !b->CanJoin(); });
    Common::Responses::PartyInfoListResponse response;
    response.PartyInfoListIsTruncated = static_cast<int>(open.size()) > rules.MaxPartyInfoListCount;
    // Cutting after the sort makes parties that can no longer be joined drop out first.
    if (response.PartyInfoListIsTruncated)
        open.resize(static_cast<size_t>(rules.MaxPartyInfoListCount));
    QList<Common::PartyInfo> list;
    for (const PartyRoom* room : open)
        list << room->Info();
    response.Hash = HashOf(list, response.PartyInfoListIsTruncated);
    if (response.Hash != hash)
        response.PartyInfoList = std::move(list);
    return response;
}

Parties::PollPartyResponse Parties::PollParty(UserId id, qint32 changeCounter, const QDateTime& nowUtc)
{
    PollPartyResponse response;
    PartyRoom* room = RoomOf(id);
    if (room) {
        // Touch comes before the advance, so the room already knows of this poll when it moves on.
        room->Touch(id, nowUtc);
        // A poll advances the player's own room only, not all of them. The room may be erased by
        // this, so the pointer is replaced by the result, and null is answered like having no
        // party.
        room = AdvanceRoom(*room, nowUtc);
    }
    if (!room) {
        response.ErrorCode = ErrorCodes::InvalidOperation;
        return response;
    }
    // A client that is up to date gets an answer without the party, which keeps frequent polls
    // small.
    if (room->Model().ChangeCounter() != changeCounter)
        response.Party = room->Model();
    return response;
}

Common::Responses::AddFoundWordResponse Parties::AddFoundWord(UserId id, const QString& decorated,
                                                              const QDateTime& nowUtc)
{
    Common::Responses::AddFoundWordResponse response;
    PartyRoom* room = RoomOf(id);
    if (!room) {
        response.ErrorCode = ErrorCodes::InvalidOperation;
        return response;
    }
    const PartyRoom::WordAnswer answer = room->AddFoundWord(id, decorated, nowUtc);
    // Whatever the verdict, a refused word gets the same error code; the exact reason stays on the
    // server.
    if (answer.Check.Verdict != WordVerdict::Accepted) {
        response.ErrorCode = ErrorCodes::InvalidOperation;
        return response;
    }
    response.flag = answer.InFoundWordGroup ? 1 : 0;
    response.Party = room->Model();
    return response;
}

Common::Responses::AllFoundWordsResponse Parties::GetAllFoundWords(UserId id, const QDateTime& nowUtc)
{
    PartyRoom* room = RoomOf(id);
    if (!room) {
        Common::Responses::AllFoundWordsResponse refused;
        refused.ErrorCode = ErrorCodes::InvalidOperation;
        return refused;
    }
    room->Touch(id, nowUtc);
    // Calls the room's own Advance rather than AdvanceRoom, so the room is not erased before its
    // words are read below.
    room->Advance(nowUtc);
    return Common::Responses::AllFoundWordsResponse(room->Model());
}

Parties::PollPartyResponse Parties::PressedContinue(UserId id, const QDateTime& nowUtc)
{
    PollPartyResponse response;
    PartyRoom* room = RoomOf(id);
    if (!room) {
        response.ErrorCode = ErrorCodes::InvalidOperation;
        return response;
    }
    room->PressedContinue(id, nowUtc);
    // The party is sent without comparing change counters, as the request carries none.
    response.Party = room->Model();
    return response;
}

void Parties::LeaveParty(UserId id, const QDateTime& nowUtc)
{
    if (PartyRoom* room = RoomOf(id)) {
        room->Leave(id, nowUtc);
        // May erase the room at once if this was what it waited for, so room must not be used
        // after this call.
        AdvanceRoom(*room, nowUtc);
    }
    // Runs in either case, and does nothing for a user without an entry.
    roomOfUser.erase(id);
}

void Parties::UpdateSymbol(UserId id, const Common::UserSymbolInfo& symbol)
{
    if (PartyRoom* room = RoomOf(id))
        room->SetSymbol(id, symbol);
}

// Moves one room on and erases it when it is finished with. After a null result the reference
// passed in is dangling, so callers have to go on with the returned pointer.
PartyRoom* Parties::AdvanceRoom(PartyRoom& room, const QDateTime& nowUtc)
{
    room.Advance(nowUtc);
    if (!room.CanBeRemoved(nowUtc))
        return &room;
    rooms.erase(room.ID());
    return nullptr;
}

void Parties::Advance(const QDateTime& nowUtc)
{
    for (auto room = rooms.begin(); room != rooms.end();) {
        room->second->Advance(nowUtc);
        // erase returns the following entry, which lets the loop go on after removing the current
        // one. Entries in roomOfUser that point to the erased room are left for RoomOf to drop.
        room = room->second->CanBeRemoved(nowUtc) ? rooms.erase(room) : std::next(room);
    }
}

// Being const, the counts do not advance the rooms first, so they include finished rooms that the
// next Advance will remove.
int Parties::PartyCount(Common::Languages language) const
{
    return static_cast<int>(std::count_if(rooms.begin(), rooms.end(),
                                          [&](const auto& room) { return room.second->Language() == language; }));
}

int Parties::PlayerCount() const
{
    int count = 0;
    for (const auto& [id, room] : rooms)
        count += room->HumanCount();
    return count;
}

int Parties::BotCount() const
{
    int count = 0;
    for (const auto& [id, room] : rooms)
        count += room->BotCount();
    return count;
}

} // namespace Quibblix::Server
