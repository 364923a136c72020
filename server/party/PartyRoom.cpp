/*
 * Runs one party from warm-up through rounds and pauses to the final scoreboard, driven by the
 * times its callers pass in. Joining, leaving, words and continue presses first call Advance,
 * which repeats Step until nothing more is due, and then act on the state they find. The party's
 * user list holds everybody, looked up by name; members holds the humans still attached and bots
 * the computer players, so these must be kept in step. Results go out through PartyEvents, singly
 * for a player who leaves a running game and together at the end.
 */
#include "server/party/PartyRoom.h"

#include "common/AnagramDictionary.h"
#include "server/party/PartyResults.h"
#include "server/party/bots/BotIdentities.h"

#include <algorithm>
#include <limits>

namespace Quibblix::Server {

using Common::Party;
using States = Common::Party::States;

namespace {

QStringList BareWords(const QStringList& decorated)
{
    QStringList bare;
    for (const QString& word : decorated)
        bare << Party::GetBareWord(word);
    return bare;
}

// A warm-up shorter than half a round would leave friends with short rounds no warm-up at all.
float WarmUpShorterBySec(const PartyRules& rules, int roundTimeSec)
{
    // For a 40-second round the cut is at most 20 seconds, whatever the rules ask for.
    return std::min(rules.Round0ShorterBySec, static_cast<float>(roundTimeSec) / 2.0f);
}

// A step of Advance per transition, so that a long jump in time replays every state on the way.
constexpr int MAX_STEPS_PER_ADVANCE = 10000;

} // namespace

PartyRoom::PartyRoom(Common::Languages language, bool openForEverybody, int maxRoundIndex, int roundTimeSec,
                     const PartyRules& rules, Common::RandomWordProvider* provider,
                     const Common::AnagramDictionary& dictionary, PartyEvents& events, std::mt19937& rnd,
                     const QDateTime& nowUtc)
    : rules(rules), dictionary(dictionary), events(events), rnd(rnd),
      party(language, openForEverybody,
            Common::IntRange(Party::User::MIN_USER_STRENGTH, Party::User::MAX_USER_STRENGTH), maxRoundIndex,
            roundTimeSec, WarmUpShorterBySec(rules, roundTimeSec), rules.MaxUserLimit, rules.RoundEndedTimeSec, false,
            provider, nowUtc, {}),
      createdUtc(nowUtc)
{
}

// Bots sit in the same user list and so take up seats here too.
bool PartyRoom::CanJoin() const
{
    return party.RoundIndex() == 0 && party.State() != States::PartyEnded &&
           static_cast<int>(party.UserList.size()) < party.MaxUserLimit;
}

bool PartyRoom::IsRunning() const { return party.RoundIndex() >= 1 && party.State() != States::PartyEnded; }

// Dereferences the lookup unchecked: every entry in members needs a user of the same name in the
// party. Code that removes the user must erase the member as well.
Party::User& PartyRoom::UserOf(const Member& member) const { return *party.GetUser(member.Player.UserName); }

bool PartyRoom::Join(const PartyPlayer& player, const QDateTime& nowUtc)
{
    // Catching up first closes a warm-up that has already run out and frees the seats of silent
    // players before the seat check.
    Advance(nowUtc);
    // A name already present is refused as well as an id, because users are found by name alone.
    if (!CanJoin() || members.contains(player.Id) || party.GetUser(player.UserName))
        return false;
    party.UserList.push_back(std::make_unique<Party::User>(party, player.UserName, player.SymbolInfo, player.Strength,
                                                           player.RankPosition, false, nowUtc));
    members.emplace(player.Id, Member{player, false, {}, 0});
    // Kept after the member entry is erased, so that WasPlayer can still recognise somebody who
    // has left.
    players[player.Id] = player.UserName;
    return true;
}

// Marks a player as heard from, and revives one whom ExpireSilentPlayers had set to not alive.
// Callers do this before Advance; the other way round, the catch-up could expire the very player
// whose request is being handled.
void PartyRoom::Touch(UserId id, const QDateTime& nowUtc)
{
    const auto member = members.find(id);
    if (member == members.end())
        return;
    Party::User& user = UserOf(member->second);
    user.LastTimeUTCKnownAlive = nowUtc;
    party.LastPollTimeUTC = nowUtc;
    user.SetAlive(true);
}

PartyRoom::WordAnswer PartyRoom::AddFoundWord(UserId id, const QString& decorated, const QDateTime& nowUtc)
{
    Touch(id, nowUtc);
    Advance(nowUtc);
    WordAnswer answer;
    const auto member = members.find(id);
    if (member == members.end()) {
        answer.Check.Verdict = WordVerdict::NotAlive;
        return answer;
    }
    // A word sent just after the deadline can still pass, because Step keeps the round playing
    // until WordGraceMs has gone by. With a grace of 500 ms, a word 400 ms late is still checked,
    // while one 600 ms late finds the round closed.
    if (party.State() != States::RoundPlaying) {
        answer.Check.Verdict = WordVerdict::RoundNotPlaying;
        return answer;
    }
    Party::User& user = UserOf(member->second);
    answer.Check = CheckFoundWord(decorated, party.Letters(), member->second.Player.ExtraItem,
                                  member->second.MultiplierUsed, user.FoundWords, dictionary);
    if (answer.Check.Verdict != WordVerdict::Accepted)
        return answer;
    ApplyWord(user, decorated, answer.Check);
    // Set only once a multiplied word has been accepted, so a rejected one does not spend the
    // multiplier. StartRound clears it for the next round.
    if (answer.Check.Word.Multiplier > 1)
        member->second.MultiplierUsed = true;
    answer.InFoundWordGroup = events.WordAccepted(id, party.Language(), answer.Check.Word.Bare, nowUtc);
    return answer;
}

void PartyRoom::ApplyWord(Party::User& user, const QString& decorated, const WordCheck& check)
{
    user.FoundWords << decorated;
    user.SetRoundScore(user.RoundScore() + check.Score);
    user.SetPartyScore(user.PartyScore() + check.Score);
    if (check.IsLongestWord)
        user.SetFoundLongestWord(true);
}

void PartyRoom::PressedContinue(UserId id, const QDateTime& nowUtc)
{
    Touch(id, nowUtc);
    Advance(nowUtc);
    const auto member = members.find(id);
    // Advance may already have started the next round, in which case a late press must not count
    // towards a later pause.
    if (member != members.end() && party.State() == States::RoundEnded)
        PressContinue(UserOf(member->second), nowUtc);
}

// Brings the next round forward by ContinueDecreaseSec per call, but not below the minimum pause
// or the time of the press, and it does not push the deadline back. Say the round ended at second
// 0 with the next due at 20, a decrease of 5 and a minimum of 8: presses at seconds 2, 3 and 4
// move the start to 15, 10 and then 8.
void PartyRoom::PressContinue(Party::User& user, const QDateTime& atUtc)
{
    user.SetPressedContinue(true);
    const QDateTime current = party.TimeToEnterNextStateUTC();
    const QDateTime earliest = std::max(roundEndedUtc.addSecs(rules.MinPauseSec), atUtc);
    const QDateTime hurried = current.addMSecs(-qRound64(rules.ContinueDecreaseSec * 1000.0));
    party.SetTimeToEnterNextStateUTC(std::min(current, std::max(hurried, earliest)));
    // Users who are not alive are passed over, so a silent player cannot hold up the rest; living
    // bots must have pressed too. Once all have, the round starts at once, even within the minimum
    // pause.
    const bool everyAlivePressed = std::all_of(party.UserList.begin(), party.UserList.end(),
                                               [](const auto& u) { return !u->Alive() || u->PressedContinue(); });
    if (everyAlivePressed)
        StartRound(atUtc);
}

// What leaving costs depends on the phase: nothing after the end, only the seat during the
// warm-up, and an early-leaver outcome from round 1 on.
void PartyRoom::Leave(UserId id, const QDateTime& nowUtc)
{
    Advance(nowUtc);
    const auto member = members.find(id);
    if (member == members.end())
        return;
    Party::User& user = UserOf(member->second);
    if (party.State() == States::PartyEnded) {
        // The final scoreboard keeps the player; the result was delivered at the end.
        members.erase(member);
        return;
    }
    if (party.RoundIndex() == 0) {
        // Copied because the user object, and its name with it, belongs to the list entry being
        // removed.
        const QString name = user.UserName;
        members.erase(member);
        party.RemoveUser(name);
        return;
    }
    // These flags come before OutcomeOf, which reads LeftPartyEarly to deny the party win. The
    // user stays in the list, so the others are still compared with the leaver.
    user.SetLeftPartyEarly(true);
    user.SetAlive(false);
    user.SetEndPartyCalculationsDidRun(true);
    std::vector<QStringList> words = member->second.WordsPerRound;
    // During a pause the round's words are already in WordsPerRound; adding them again would count
    // the round twice.
    if (!roundRecorded)
        words.push_back(BareWords(user.FoundWords));
    const PlayerOutcome outcome = OutcomeOf(party, user, id, std::move(words), member->second.LongestWordRounds);
    // Erased before the final Advance, which may end the party now that a player is gone; EndParty
    // reports whoever is still in members, so the leaver would otherwise get a second outcome.
    members.erase(member);
    events.PlayerLeftEarly(party.Language(), !party.OpenForEverybody, outcome, nowUtc);
    Advance(nowUtc);
}

void PartyRoom::SetWantsToPlayWithYou(UserId id, const QString& userName)
{
    if (const auto member = members.find(id); member != members.end())
        UserOf(member->second).SetUserNameWantsToPlayWithYou(userName);
}

bool PartyRoom::WasPlayer(UserId id) const
{
    const auto player = players.find(id);
    // The user list decides as well: somebody who left in the warm-up was removed from it and does
    // not count, while one who left later does.
    return player != players.end() && party.GetUser(player->second);
}

bool PartyRoom::AskForRematch(UserId asker, const QString& askerName, UserId asked)
{
    // Presence is tested first, so asking somebody who has gone does not use up the pair's single
    // ask.
    if (!members.contains(asked) || !rematchAsks.emplace(asker, asked).second)
        return false;
    SetWantsToPlayWithYou(asked, askerName);
    return true;
}

void PartyRoom::SetSymbol(UserId id, const Common::UserSymbolInfo& symbol)
{
    if (const auto member = members.find(id); member != members.end()) {
        member->second.Player.SymbolInfo = symbol;
        UserOf(member->second).SetSymbolInfo(symbol);
    }
}

void PartyRoom::Advance(const QDateTime& nowUtc)
{
    for (int step = 0; step < MAX_STEPS_PER_ADVANCE && Step(nowUtc); ++step) {
    }
}

// Does the work due in the current state and makes at most one transition; true means the state
// must be looked at again. A call that comes minutes late thus ends the round, runs the pause and
// starts the next round in separate steps, each at its own due time.
bool PartyRoom::Step(const QDateTime& nowUtc)
{
    if (party.State() == States::PartyEnded)
        return false;
    const QDateTime deadline = party.TimeToEnterNextStateUTC();
    // Capped at the deadline so that bots and timeouts do not act in this state at a time that
    // belongs to the next one.
    const QDateTime horizon = std::min(nowUtc, deadline);
    const int roundBefore = party.RoundIndex();
    const States stateBefore = party.State();
    if (stateBefore == States::RoundPlaying) {
        PlayBots(horizon);
    } else {
        for (const auto& bot : bots) {
            if (bot->TakeContinueDue(horizon) && party.State() == States::RoundEnded)
                PressContinue(*party.GetUser(bot->Name()), horizon);
        }
        // A bot's press may have been the last one needed and started the round, which makes the
        // deadline and horizon read above stale.
        if (party.RoundIndex() != roundBefore || party.State() != stateBefore)
            return true;
    }
    ExpireSilentPlayers(horizon);
    FillWithBots(horizon);
    const bool aliveHuman = std::any_of(members.begin(), members.end(),
                                        [&](const auto& m) { return UserOf(m.second).Alive(); });
    // Checked after expiry, so a player who has just gone silent counts as absent. Bots do not
    // play on without a living human. The warm-up is exempt and can wait for more players.
    if (party.RoundIndex() >= 1 && (party.GetAliveUserCount() < 2 || !aliveHuman)) {
        EndParty(horizon);
        return true;
    }
    if (stateBefore == States::RoundPlaying && deadline.addMSecs(rules.WordGraceMs) <= nowUtc) {
        // The round closes late because of the grace but is stamped with its scheduled end, so the
        // pause does not grow by the grace or by a late call.
        EndRound(deadline);
        return true;
    }
    if (stateBefore == States::RoundEnded && deadline <= nowUtc) {
        StartRound(deadline);
        return true;
    }
    return false;
}

// Bot words pass the same check as human ones, without an extra item, and are not reported to
// PartyEvents.
void PartyRoom::PlayBots(const QDateTime& untilUtc)
{
    for (const auto& bot : bots) {
        Party::User& user = *party.GetUser(bot->Name());
        for (const QString& word : bot->TakeDueWords(untilUtc)) {
            const WordCheck check =
                CheckFoundWord(word, party.Letters(), QString(), false, user.FoundWords, dictionary);
            if (check.Verdict == WordVerdict::Accepted)
                ApplyWord(user, word, check);
        }
    }
}

// Walks members only, so bots do not time out. With a timeout of 30 seconds, a player last heard
// from at second 10 expires at second 40 exactly.
void PartyRoom::ExpireSilentPlayers(const QDateTime& untilUtc)
{
    for (auto member = members.begin(); member != members.end();) {
        Party::User& user = UserOf(member->second);
        if (!user.Alive() || user.LastTimeUTCKnownAlive.addSecs(rules.AliveTimeoutSec) > untilUtc) {
            ++member;
            continue;
        }
        if (party.RoundIndex() == 0) {
            // Gone before the game began: the seat is free again.
            const QString name = user.UserName;
            member = members.erase(member);
            party.RemoveUser(name);
        } else {
            user.SetAlive(false);
            // From round 1 on the member is kept, so the score stands and the next Touch brings
            // the player back.
            ++member;
        }
    }
}

// Adds bots at most once, during the warm-up and only when a human is there. The delay runs from
// the room's creation, not from the first join.
void PartyRoom::FillWithBots(const QDateTime& untilUtc)
{
    if (botsAdded || party.RoundIndex() != 0 || members.empty() || rules.Bots.Count <= 0 ||
        createdUtc.addSecs(rules.Bots.JoinAfterSec) > untilUtc ||
        (!party.OpenForEverybody && !rules.Bots.InFriendParties))
        return;
    botsAdded = true;
    const int seats = party.MaxUserLimit - static_cast<int>(party.UserList.size());
    QStringList taken;
    for (const auto& user : party.UserList)
        taken << user->UserName;
    // With 5 free seats and a Count of 3, up to 3 are asked for; with 2 seats, up to 2. Names in
    // use are passed along because a duplicate would make lookups by name ambiguous.
    for (const Bots::BotIdentity& identity : Bots::PickBotIdentities(std::min(seats, rules.Bots.Count), taken, rnd)) {
        party.UserList.push_back(std::make_unique<Party::User>(party, identity.Name, identity.Symbol,
                                                               rules.Bots.Strength, identity.RankPosition, true,
                                                               untilUtc));
        bots.push_back(std::make_unique<Bots::BotPlayer>(identity.Name, rules.Bots.Strength));
    }
    // Bots arriving in the middle of a warm-up missed StartRound's planning and get theirs for the
    // time that remains.
    if (party.State() == States::RoundPlaying)
        PlanBotRound(untilUtc);
}

void PartyRoom::PlanBotRound(const QDateTime& startUtc)
{
    if (bots.empty())
        return;
    const QStringList subWords = dictionary.GetSubWordsOf(party.Letters());
    for (const auto& bot : bots)
        bot->PlanRound(subWords, party.Letters().size(), startUtc, party.TimeToEnterNextStateUTC(), rnd);
}

// Stores the round's words once. The flag matters in the last round, where EndRound and then
// EndParty both call this.
void PartyRoom::RecordRoundWords()
{
    if (roundRecorded || party.RoundIndex() == 0)
        return;
    roundRecorded = true;
    for (auto& [id, member] : members) {
        const Party::User& user = UserOf(member);
        member.WordsPerRound.push_back(BareWords(user.FoundWords));
        if (user.FoundLongestWord())
            ++member.LongestWordRounds;
    }
}

void PartyRoom::EndRound(const QDateTime& atUtc)
{
    // Wins are credited before EndParty can run, since the outcomes read RoundsWon. Tied winners
    // each get one, and the warm-up gives none.
    if (party.RoundIndex() >= 1) {
        for (Party::User* winner : party.GetRoundWinners())
            winner->SetRoundsWon(winner->RoundsWon() + 1);
    }
    RecordRoundWords();
    if (party.RoundIndex() >= 1 && party.RoundIndex() >= party.MaxRoundIndex()) {
        EndParty(atUtc);
        return;
    }
    party.SetState(States::RoundEnded);
    // PressContinue measures the minimum pause from here.
    roundEndedUtc = atUtc;
    party.SetTimeToEnterNextStateUTC(atUtc.addSecs(party.RoundEndedTimeSec()));
    for (const auto& bot : bots)
        bot->PlanContinue(atUtc, rnd);
}

void PartyRoom::StartRound(const QDateTime& atUtc)
{
    // A warm-up that ends with fewer than two alive users is followed by another one of warm-up
    // length; otherwise the next round gets its full time.
    const bool warmUpAgain = party.RoundIndex() == 0 && party.GetAliveUserCount() < 2;
    party.StartNextRound(atUtc, warmUpAgain ? WarmUpShorterBySec(rules, party.RoundTimeSec) : 0.0f);
    roundRecorded = false;
    for (auto& [id, member] : members)
        member.MultiplierUsed = false;
    // Must follow StartNextRound, because the plan reads the new letters and the new deadline.
    PlanBotRound(atUtc);
}

PartyOutcome PartyRoom::OutcomeHeader() const
{
    PartyOutcome outcome;
    outcome.PartyID = party.ID;
    outcome.Language = party.Language();
    outcome.FriendParty = !party.OpenForEverybody;
    outcome.RoundCount = party.MaxRoundIndex();
    return outcome;
}

void PartyRoom::EndParty(const QDateTime& atUtc)
{
    // A party cut short in mid-round still gets that round's words into its outcomes, though no
    // round win, which only EndRound awards.
    RecordRoundWords();
    party.SetState(States::PartyEnded);
    // From now on this time says when the scoreboard may be removed, which CanBeRemoved tests.
    party.SetTimeToEnterNextStateUTC(atUtc.addSecs(Party::PARTY_ENDED_AUTO_CLOSE_TIME_SEC));
    if (endDelivered)
        return;
    endDelivered = true;
    PartyOutcome outcome = OutcomeHeader();
    for (const auto& [id, member] : members) {
        Party::User& user = UserOf(member);
        outcome.Players.push_back(OutcomeOf(party, user, id, member.WordsPerRound, member.LongestWordRounds));
        user.SetEndPartyCalculationsDidRun(true);
    }
    // With no human left there is nobody to report, and the event is not sent.
    if (!outcome.Players.empty())
        events.PartyEnded(outcome, atUtc);
}

bool PartyRoom::CanBeRemoved(const QDateTime& nowUtc) const
{
    // A new room has no members either, so it needs its first successful Join before this is
    // asked. Bots alone do not keep a room.
    return members.empty() ||
           (party.State() == States::PartyEnded && party.TimeToEnterNextStateUTC() <= nowUtc);
}

int PartyRoom::ExpectedSecondsLeft(const QDateTime& nowUtc) const
{
    if (party.State() == States::PartyEnded)
        return 0;
    // Within the word grace the deadline already lies in the past, hence the floor of zero.
    const qint64 stateLeft = std::max<qint64>(0, nowUtc.secsTo(party.TimeToEnterNextStateUTC()));
    const int roundsAfter = party.MaxRoundIndex() - party.RoundIndex();
    const int pause = party.RoundEndedTimeSec();
    // While playing, each later round costs a pause and a round; in a pause, the current one is
    // already in stateLeft. With 2 rounds to come, rounds of 120 and pauses of 20 seconds, 30
    // seconds left in play give 30 + 2 * 140 = 310, and 10 left in a pause give 10 + 240 + 20 =
    // 270.
    const qint64 rest = party.State() == States::RoundPlaying
                            ? static_cast<qint64>(roundsAfter) * (pause + party.RoundTimeSec)
                            : static_cast<qint64>(roundsAfter) * party.RoundTimeSec +
                                  static_cast<qint64>(std::max(0, roundsAfter - 1)) * pause;
    return static_cast<int>(std::min<qint64>(stateLeft + rest, std::numeric_limits<int>::max()));
}

// Reports the state as last advanced, without catching up itself. The user list is flattened to
// name and rank in turn, such as "Ann,12,Bob,7".
Common::PartyInfo PartyRoom::Info() const
{
    Common::PartyInfo info;
    info.ID = party.ID;
    info.RoundIndex = party.RoundIndex();
    info.State = party.State();
    info.SetTimeWhenRoundEndsUTC(party.TimeToEnterNextStateUTC());
    QStringList pairs;
    for (const auto& user : party.UserList)
        pairs << user->UserName << QString::number(user->RankPosition());
    info.UserListData = pairs.join(u',');
    return info;
}

} // namespace Quibblix::Server
