/*
 * Runs a game room through its rounds and ranks its users. A new party enters round 0 from its
 * constructor; a later StartNextRound call resets the users, draws letters and sets the next
 * deadline, while nothing here watches that deadline. Counted setters compare the new value with
 * the stored one before writing, so writing an equal value leaves the change counter alone. Copy
 * and move operations carry the users over and then re-point them. The winner queries sort raw
 * pointers to users that UserList still owns.
 */
#include "common/Party.h"

#include "common/CommonHelper.h"
#include "common/Error.h"
#include "common/RandomWordProvider.h"
#include "common/UtcTime.h"

#include <algorithm>

namespace Quibblix::Common {

Party::Party() = default;

Party::Party(Languages language, bool openForEverybody, IntRange strengthRange, int maxRoundIndex, int roundTimeSec,
             float makeRound0ShorterBySec, int maxUserLimit, int roundEndedTimeSec, bool keepPartyWhenEmpty,
             Common::RandomWordProvider* randomWordProvider, const QDateTime& utcNow,
             std::function<void(Party&)> actionWhenPartyEnded)
{
    SetLanguage(language);
    OpenForEverybody = openForEverybody;
    StrengthRange = strengthRange;
    SetMaxRoundIndex(maxRoundIndex);
    RoundTimeSec = roundTimeSec;
    MaxUserLimit = maxUserLimit;
    KeepPartyWhenEmpty = keepPartyWhenEmpty;
    this->roundEndedTimeSec = roundEndedTimeSec;
    RandomWordProvider = randomWordProvider;
    ActionWhenPartyEnded = std::move(actionWhenPartyEnded);
    MaxSeatIndexForBot = CommonHelper::GetRandomInt(1, 4);
    ID = NextID++;
    SetRoundIndex(0);
    // Discards the changes counted by the setters above, so only those made by StartNextRound
    // below remain in the counter.
    SetChangeCounter(0);
    LastPollTimeUTC = utcNow;
    // Comes last because it reads RoundTimeSec and RandomWordProvider. With no users yet the round
    // index stays 0, so a MaxRoundIndex of 0 raises no error here.
    StartNextRound(utcNow, makeRound0ShorterBySec);
}

// The users are missing from the initialiser list because unique_ptr cannot be copied;
// CopyUsersFrom clones them. The copy keeps the ID of its source and shares its word provider.
Party::Party(const Party& other)
    : ValueList(other), letters(other.letters), ID(other.ID), OpenForEverybody(other.OpenForEverybody),
      KeepPartyWhenEmpty(other.KeepPartyWhenEmpty), RoundTimeSec(other.RoundTimeSec), MaxUserLimit(other.MaxUserLimit),
      MaxSeatIndexForBot(other.MaxSeatIndexForBot), LastPollTimeUTC(other.LastPollTimeUTC),
      StrengthRange(other.StrengthRange), BotRoundWords(other.BotRoundWords),
      BotRoundWordsSumScore(other.BotRoundWordsSumScore), BotPartyMaxScore(other.BotPartyMaxScore),
      ActionWhenPartyEnded(other.ActionWhenPartyEnded), RandomWordProvider(other.RandomWordProvider),
      roundEndedTimeSec(other.roundEndedTimeSec)
{
    CopyUsersFrom(other);
}

Party& Party::operator=(const Party& other)
{
    if (this != &other) {
        // The full copy is built first, so an exception while cloning leaves this party as it was.
        // The move then re-points the users from the temporary to this party.
        Party copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Party::Party(Party&& other) noexcept
    : ValueList(std::move(other)), letters(std::move(other.letters)), UserList(std::move(other.UserList)),
      ID(other.ID), OpenForEverybody(other.OpenForEverybody), KeepPartyWhenEmpty(other.KeepPartyWhenEmpty),
      RoundTimeSec(other.RoundTimeSec), MaxUserLimit(other.MaxUserLimit),
      MaxSeatIndexForBot(other.MaxSeatIndexForBot), LastPollTimeUTC(std::move(other.LastPollTimeUTC)),
      StrengthRange(other.StrengthRange), BotRoundWords(std::move(other.BotRoundWords)),
      BotRoundWordsSumScore(other.BotRoundWordsSumScore), BotPartyMaxScore(other.BotPartyMaxScore),
      ActionWhenPartyEnded(std::move(other.ActionWhenPartyEnded)), RandomWordProvider(other.RandomWordProvider),
      roundEndedTimeSec(other.roundEndedTimeSec)
{
    other.UserList.clear();
    // Only the address of the source is compared, so this works although its members were moved
    // out.
    AdoptUsersOf(other);
}

Party& Party::operator=(Party&& other) noexcept
{
    if (this == &other)
        return *this;
    ValueList::operator=(std::move(other));
    letters = std::move(other.letters);
    UserList = std::move(other.UserList);
    other.UserList.clear();
    ID = other.ID;
    OpenForEverybody = other.OpenForEverybody;
    KeepPartyWhenEmpty = other.KeepPartyWhenEmpty;
    RoundTimeSec = other.RoundTimeSec;
    MaxUserLimit = other.MaxUserLimit;
    MaxSeatIndexForBot = other.MaxSeatIndexForBot;
    LastPollTimeUTC = std::move(other.LastPollTimeUTC);
    StrengthRange = other.StrengthRange;
    BotRoundWords = std::move(other.BotRoundWords);
    BotRoundWordsSumScore = other.BotRoundWordsSumScore;
    BotPartyMaxScore = other.BotPartyMaxScore;
    ActionWhenPartyEnded = std::move(other.ActionWhenPartyEnded);
    RandomWordProvider = other.RandomWordProvider;
    roundEndedTimeSec = other.roundEndedTimeSec;
    AdoptUsersOf(other);
    return *this;
}

Party::~Party() = default;

void Party::CopyUsersFrom(const Party& other)
{
    UserList.reserve(other.UserList.size());
    for (const auto& user : other.UserList)
        UserList.push_back(std::make_unique<User>(*user));
    AdoptUsersOf(other);
}

void Party::AdoptUsersOf(const Party& other)
{
    for (const auto& user : UserList) {
        // Users that point at no party or at a third one keep their pointer.
        if (user->party == &other)
            user->party = this;
    }
}

QDateTime Party::TimeToEnterNextStateUTC() const
{
    return UtcTime::FromMillisecondsSince0001(GetLong(SLOT_TIME_TO_ENTER_NEXT_STATE_UTC));
}

void Party::SetTimeToEnterNextStateUTC(const QDateTime& value)
{
    SetCounted(SLOT_TIME_TO_ENTER_NEXT_STATE_UTC, UtcTime::ToMillisecondsSince0001(value));
}

void Party::SetLetters(const QString& value)
{
    if (letters != value)
        CountChange();
    letters = value;
}

void Party::SetCounted(qsizetype slot, qint64 value)
{
    // Must read the slot before SetLong overwrites it. CountChange writes through
    // SetChangeCounter, which bypasses this method, so counting does not recurse.
    if (GetLong(slot) != value)
        CountChange();
    SetLong(slot, value);
}

// Raises the round index if the game may go on, resets the users, then sets letters, state and
// deadline. With MaxRoundIndex 3, a call in round 3 computes 4 and throws; with MaxRoundIndex 0,
// round 0 repeats as long as fewer than two users are alive.
void Party::StartNextRound(const QDateTime& utcNow, float makeRoundShorterBySec)
{
    // The waiting round 0 repeats until two users are alive.
    if (RoundIndex() > 0 || GetAliveUserCount() >= 2) {
        const int nextRoundIndex = RoundIndex() + 1;
        if (nextRoundIndex > MaxRoundIndex())
            throw Error(QStringLiteral("ERROR-7352"));
        SetRoundIndex(nextRoundIndex);
    }
    for (const auto& user : UserList) {
        user->SetPressedContinue(false);
        user->SetFoundLongestWord(false);
        user->FoundWords.clear();
        user->SetRoundScore(0);
        // Tests the index already raised above: entering round 1 wipes points from the waiting
        // round, and from round 2 on the score is kept. RoundsWon is not reset here.
        if (RoundIndex() <= 1)
            user->SetPartyScore(0);
    }
    // A word that only bots have seen goes back, so that it can still reach human players.
    if (GetHumanUserCount() == 0 && !letters.isEmpty() && letters != FALLBACK_LETTERS && RandomWordProvider)
        RandomWordProvider->ReAddWordOnlySeenByBots(letters);
    // Overwrites the old letters, so they have to be handed back before this.
    SetLetters(RandomWordProvider ? RandomWordProvider->GetRandomWord() : QString());
    if (letters.isEmpty())
        letters = FALLBACK_LETTERS.toString();
    SetState(States::RoundPlaying);
    // A RoundTimeSec of 60 shortened by 2.5 gives 57.5 seconds, stored as utcNow plus 57500
    // milliseconds.
    const float roundSec = static_cast<float>(RoundTimeSec) - makeRoundShorterBySec;
    SetTimeToEnterNextStateUTC(utcNow.addMSecs(qRound64(static_cast<double>(roundSec) * 1000.0)));
}

// Returns the first exact, case-sensitive match, or null. The party keeps ownership, so the
// pointer is valid only while the user stays in UserList.
Party::User* Party::GetUser(const QString& userName) const
{
    const auto found = std::find_if(UserList.begin(), UserList.end(),
                                    [&](const auto& user) { return user->UserName == userName; });
    return found == UserList.end() ? nullptr : found->get();
}

bool Party::RemoveUser(const QString& userName)
{
    const auto found = std::find_if(UserList.begin(), UserList.end(),
                                    [&](const auto& user) { return user->UserName == userName; });
    if (found == UserList.end())
        return false;
    // Destroys the user, so pointers obtained earlier from GetUser or the sorted lists must not be
    // used afterwards.
    UserList.erase(found);
    CountChange();
    return true;
}

int Party::GetAliveUserCount() const
{
    return static_cast<int>(std::count_if(UserList.begin(), UserList.end(), [](const auto& u) { return u->Alive(); }));
}

int Party::GetHumanUserCount() const
{
    return static_cast<int>(std::count_if(UserList.begin(), UserList.end(), [](const auto& u) { return !u->IsBot; }));
}

int Party::GetPressedContinueUserCount() const
{
    return static_cast<int>(
        std::count_if(UserList.begin(), UserList.end(), [](const auto& u) { return u->PressedContinue(); }));
}

bool Party::GetSomebodyFoundLongestWord() const
{
    return std::any_of(UserList.begin(), UserList.end(), [](const auto& u) { return u->FoundLongestWord(); });
}

namespace {

// Compares instead of subtracting, which could overflow: 5 against 3 gives -1, so the higher value
// ranks first.
int CompareDescending(int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }

} // namespace

int Party::CompareForRoundWinner(const User& a, const User& b) { return CompareDescending(a.RoundScore(), b.RoundScore()); }

// Leaving early outweighs the scores: a user who stayed without winning a round ranks before one
// who left with three won.
int Party::CompareForPartyWinner(const User& a, const User& b)
{
    if (a.LeftPartyEarly() != b.LeftPartyEarly())
        return a.LeftPartyEarly() ? 1 : -1;
    if (const int byRounds = CompareDescending(a.RoundsWon(), b.RoundsWon()); byRounds != 0)
        return byRounds;
    return CompareDescending(a.PartyScore(), b.PartyScore());
}

namespace {

// The stable sort keeps tied users in the order given, which is the UserList order for both
// callers.
void SortUsers(std::vector<Party::User*>& users, Party::UserComparison comparison)
{
    std::stable_sort(users.begin(), users.end(),
                     [comparison](const Party::User* a, const Party::User* b) { return comparison(*a, *b) < 0; });
}

} // namespace

void Party::GetUsersSorted(bool sortForRoundWinner, std::vector<User*>& result) const
{
    result.clear();
    for (const auto& user : UserList)
        result.push_back(user.get());
    SortUsers(result, sortForRoundWinner ? CompareForRoundWinner : CompareForPartyWinner);
}

std::vector<Party::User*> Party::GetXXXWinners(UserComparison comparison, NoWinnerTest noWinnerTest) const
{
    std::vector<User*> winners;
    for (const auto& user : UserList)
        winners.push_back(user.get());
    if (winners.empty())
        return winners;
    SortUsers(winners, comparison);
    // Refers to the user itself, not to the vector element, so it stays valid while erase_if
    // shifts the pointers.
    const User& best = *winners.front();
    if (noWinnerTest(best))
        return {};
    // Round scores of 9, 12 and 12 leave the two users with 12.
    std::erase_if(winners, [&](const User* user) { return comparison(*user, best) != 0; });
    return winners;
}

std::vector<Party::User*> Party::GetRoundWinners() const
{
    return GetXXXWinners(CompareForRoundWinner, [](const User& best) { return best.RoundScore() == 0; });
}

std::vector<Party::User*> Party::GetPartyWinners() const
{
    return GetXXXWinners(CompareForPartyWinner,
                         [](const User& best) { return best.RoundsWon() == 0 && best.PartyScore() == 0; });
}

int Party::CalculateDeltaStarCountFor(const QString& userName) const
{
    const User* user = GetUser(userName);
    if (!user)
        return 0;
    // Counts living opponents only: with three alive, a living user has 2 others and one no longer
    // alive has 3.
    const int others = GetAliveUserCount() - (user->Alive() ? 1 : 0);
    if (RoundIndex() == 0)
        return 0;
    const States state = State();
    if ((state == States::RoundPlaying || state == States::RoundEnded) && others > 0)
        return -1;
    if (others > 0 && state != States::PartyEnded)
        return 0;
    const std::vector<User*> winners = GetPartyWinners();
    // A winner gets three stars for each other user in the list, alive or not: among four users 3
    // * 4 - 3 = 9, alone 0. Tied winners each get the full amount, and non-winners get 1.
    if (std::find(winners.begin(), winners.end(), user) != winners.end())
        return 3 * static_cast<int>(UserList.size()) - 3;
    return 1;
}

bool Party::IsWordIn(const QString& word, const QStringList& words)
{
    const QString bare = GetBareWord(word);
    return std::any_of(words.begin(), words.end(), [&](const QString& other) { return GetBareWord(other) == bare; });
}

QString Party::GetBareWord(const QString& word)
{
    QString bare = word;
    // Removes one digit at most: "HuND2" becomes "HuND" and then "HUND", while "HUND12" keeps its
    // 1.
    if (!bare.isEmpty() && bare.back() >= u'0' && bare.back() <= u'9')
        bare.chop(1);
    if (std::any_of(bare.begin(), bare.end(), [](QChar c) { return c.isLower(); }))
        bare = bare.toUpper();
    return bare;
}

QString Party::StateName(States state)
{
    switch (state) {
    case States::RoundPlaying:
        return QStringLiteral("RoundPlaying");
    case States::RoundEnded:
        return QStringLiteral("RoundEnded");
    case States::PartyEnded:
        return QStringLiteral("PartyEnded");
    }
    return QString::number(static_cast<int>(state));
}

QString Party::ToString() const
{
    return QStringLiteral("%1Party, Round=%2/%3, State=%4, RoundTimeSec=%5 sec")
        .arg(OpenForEverybody ? QStringLiteral("Open") : QStringLiteral("Friend"))
        .arg(RoundIndex())
        .arg(MaxRoundIndex())
        .arg(StateName(State()))
        .arg(RoundTimeSec);
}

} // namespace Quibblix::Common
