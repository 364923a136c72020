/*
 * Tests the state of a game party and its users: rounds, scores, ranking, stars, copying, and
 * where the letters of a round come from. Users hold a pointer back to their party, and their
 * setters report changes through it to the party's change counter, so copies and moves must
 * redirect that pointer. Starting a round draws letters, resets round values and sets a new
 * deadline. The tests pass a fixed time instead of reading the clock, and build parties through
 * small helpers; the last group adds a word provider, read from a file or filled by hand.
 */
#include "common/CommonHelper.h"
#include "common/Error.h"
#include "common/Party.h"
#include "common/RandomWordProvider.h"
#include "support/QStringPrinting.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

namespace {

using User = Party::User;

// The 250 ms make a deadline that drops fractions of a second fail the comparisons.
const QDateTime now(QDate(2026, 12, 23), QTime(12, 0, 0, 250), Qt::UTC);

// Without a provider the party uses its fallback letters. The party keeps the raw pointer, so a
// provider passed in has to outlive it.
Party MakeParty(int maxRoundIndex = 3, RandomWordProvider* provider = nullptr, bool openForEverybody = true)
{
    return Party(Languages::English, openForEverybody, IntRange(700, 1700), maxRoundIndex, 60, 0.5f, 6, 10, false,
                 provider, now, nullptr);
}

// The constructor of User does not put it in the list, so this does. The reference stays valid
// while more users are added, because the vector moves the unique_ptr and not the user.
User& AddUser(Party& party, const QString& name, bool isBot = false)
{
    party.UserList.push_back(std::make_unique<User>(party, name, UserSymbolInfo::CreateDefault(), 1200, 5, isBot, now));
    return *party.UserList.back();
}

QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.Message();
    }
    return u"no error"_s;
}

QStringList Names(const std::vector<User*>& users)
{
    QStringList names;
    for (const User* user : users)
        names.append(user->UserName);
    return names;
}

// A party of users with the given round scores, named A, B, C, ...
Party WithRoundScores(const QList<int>& scores)
{
    Party party = MakeParty();
    for (qsizetype i = 0; i < scores.size(); ++i)
        AddUser(party, QString(QChar(char16_t(u'A' + i)))).SetRoundScore(scores[i]);
    return party;
}

} // namespace

TEST(Party, ANewPartyWaitsInRoundZeroWithFallbackLetters)
{
    // Read before building the party, since other tests draw from the same counter.
    const int id = Party::NextID;
    const Party party = MakeParty();
    EXPECT_EQ(party.ID, id);
    EXPECT_EQ(Party::NextID, id + 1);
    EXPECT_EQ(party.RoundIndex(), 0);
    EXPECT_EQ(party.MaxRoundIndex(), 3);
    EXPECT_EQ(party.State(), Party::States::RoundPlaying);
    EXPECT_EQ(party.Letters(), u"KELVORGAMES"_s);
    // The round lasts 60 s, less the 0.5 s given at creation.
    EXPECT_EQ(party.TimeToEnterNextStateUTC(), now.addMSecs(59500));
    EXPECT_EQ(party.ChangeCounter(), 1) << "only the deadline counts";
    EXPECT_EQ(party.Language(), Languages::English);
    EXPECT_EQ(party.LastPollTimeUTC, now);
    EXPECT_EQ(party.RoundEndedTimeSec(), 10);
    EXPECT_GE(party.MaxSeatIndexForBot, 1);
    EXPECT_LE(party.MaxSeatIndexForBot, 3);
    EXPECT_TRUE(party.UserList.empty());
    EXPECT_FALSE(party.IsOfflinePractice());
    EXPECT_EQ(party.ToString(), u"OpenParty, Round=0/3, State=RoundPlaying, RoundTimeSec=60 sec"_s);
}

// A limit of 0 rounds makes the party an offline practice: starting a round keeps index 0 and
// renews the deadline, here 30 + 60 = 90 s after now.
TEST(Party, OfflinePracticeStaysInTheWaitingRound)
{
    Party party = MakeParty(0, nullptr, false);
    AddUser(party, u"solo"_s);
    EXPECT_TRUE(party.IsOfflinePractice());
    party.StartNextRound(now.addSecs(30), 0);
    EXPECT_EQ(party.RoundIndex(), 0);
    EXPECT_EQ(party.TimeToEnterNextStateUTC(), now.addSecs(90));
    EXPECT_EQ(party.ToString(), u"FriendParty, Round=0/0, State=RoundPlaying, RoundTimeSec=60 sec"_s);
}

TEST(Party, RoundZeroRepeatsUntilTwoUsersAreAlive)
{
    Party party = MakeParty();
    User& anna = AddUser(party, u"anna"_s);
    anna.SetPartyScore(40);
    // With one user the party stays in round 0, and the party score is wiped on that repeat too.
    party.StartNextRound(now, 0);
    EXPECT_EQ(party.RoundIndex(), 0);
    EXPECT_EQ(anna.PartyScore(), 0);

    User& bob = AddUser(party, u"bob"_s);
    bob.SetAlive(false);
    party.StartNextRound(now, 0);
    EXPECT_EQ(party.RoundIndex(), 0) << "a user who is not alive does not count";

    bob.SetAlive(true);
    anna.SetPartyScore(40);
    party.StartNextRound(now, 0);
    EXPECT_EQ(party.RoundIndex(), 1);
    EXPECT_EQ(anna.PartyScore(), 0);
}

// Round values and FoundWords are cleared on the way from round 1 to 2, while the party score and
// the mark for leaving early survive. The state goes back from RoundEnded to RoundPlaying.
TEST(Party, ANewRoundResetsTheRoundButKeepsThePartyScoreAfterRoundOne)
{
    Party party = MakeParty();
    User& anna = AddUser(party, u"anna"_s);
    AddUser(party, u"bob"_s);
    party.StartNextRound(now, 0);
    ASSERT_EQ(party.RoundIndex(), 1);

    anna.SetPartyScore(40);
    anna.SetRoundScore(12);
    anna.SetPressedContinue(true);
    anna.SetFoundLongestWord(true);
    anna.SetLeftPartyEarly(true);
    anna.FoundWords = {u"WORD"_s};
    party.SetState(Party::States::RoundEnded);
    const QDateTime later = now.addSecs(100);
    party.StartNextRound(later, 0.1f);

    EXPECT_EQ(party.RoundIndex(), 2);
    EXPECT_EQ(party.State(), Party::States::RoundPlaying);
    // 60 s minus the 0.1 s passed to StartNextRound.
    EXPECT_EQ(party.TimeToEnterNextStateUTC(), later.addMSecs(59900));
    EXPECT_EQ(anna.PartyScore(), 40);
    EXPECT_EQ(anna.RoundScore(), 0);
    EXPECT_FALSE(anna.PressedContinue());
    EXPECT_FALSE(anna.FoundLongestWord());
    EXPECT_TRUE(anna.LeftPartyEarly());
    EXPECT_TRUE(anna.Alive());
    EXPECT_TRUE(anna.FoundWords.isEmpty());
}

TEST(Party, NoRoundBeyondTheLastOneAndNothingChangesOnTheAttempt)
{
    Party party = MakeParty(1);
    User& anna = AddUser(party, u"anna"_s);
    AddUser(party, u"bob"_s);
    party.StartNextRound(now, 0);
    ASSERT_EQ(party.RoundIndex(), 1);
    anna.SetRoundScore(9);
    anna.SetPressedContinue(true);
    party.SetState(Party::States::PartyEnded);
    const Party before = party;

    // The check has to come before any reset: anna's round score and pressed flag are still there
    // after the throw.
    EXPECT_EQ(ErrorOf([&] { party.StartNextRound(now.addSecs(100), 0); }), u"ERROR-7352"_s);
    EXPECT_EQ(party.RoundIndex(), 1);
    EXPECT_EQ(party.Values, before.Values) << "counter, state and deadline untouched";
    EXPECT_EQ(anna.RoundScore(), 9);
    EXPECT_TRUE(anna.PressedContinue());
}

TEST(Party, TheCounterCountsRealChangesOnly)
{
    Party party = MakeParty();
    User& anna = AddUser(party, u"anna"_s);
    // The user is built in one row and joins in a later one, so the two effects on the counter are
    // measured apart.
    std::unique_ptr<User> joining;
    struct Case {
        const char* change;
        std::function<void()> apply;
        int added;
    };
    // Rows run in order and build on each other: "same round score again" is no change only
    // because the row before set 7. Setting the language is a change that is not counted, and
    // pushing into UserList goes past the party, while leaving through RemoveUser adds 1.
    const Case cases[] = {
        {"same round score", [&] { anna.SetRoundScore(0); }, 0},
        {"new round score", [&] { anna.SetRoundScore(7); }, 1},
        {"same round score again", [&] { anna.SetRoundScore(7); }, 0},
        {"party score", [&] { anna.SetPartyScore(3); }, 1},
        {"rank position", [&] { anna.SetRankPosition(2); }, 1},
        {"same rank position", [&] { anna.SetRankPosition(2); }, 0},
        {"flag set", [&] { anna.SetFlag(User::FLAG_LEFT_PARTY_EARLY, true); }, 1},
        {"flag already set", [&] { anna.SetLeftPartyEarly(true); }, 0},
        {"flag already clear", [&] { anna.SetPressedContinue(false); }, 0},
        {"write-only flag", [&] { anna.SetEndPartyCalculationsDidRun(true); }, 1},
        {"wish to play", [&] { anna.SetUserNameWantsToPlayWithYou(u"bob"_s); }, 1},
        {"same wish to play", [&] { anna.SetUserNameWantsToPlayWithYou(u"bob"_s); }, 0},
        {"rounds won", [&] { anna.SetRoundsWon(2); }, 1},
        {"same rounds won", [&] { anna.SetRoundsWon(2); }, 0},
        {"symbol", [&] { anna.SetSymbolInfo(UserSymbolInfo(u"\u00C2_0V"_s)); }, 1},
        {"same symbol", [&] { anna.SetSymbolInfo(UserSymbolInfo(u"\u00C2_0V"_s)); }, 0},
        {"state", [&] { party.SetState(Party::States::RoundEnded); }, 1},
        {"same state", [&] { party.SetState(Party::States::RoundEnded); }, 0},
        {"round index", [&] { party.SetRoundIndex(2); }, 1},
        {"max round index", [&] { party.SetMaxRoundIndex(5); }, 1},
        {"same deadline", [&] { party.SetTimeToEnterNextStateUTC(party.TimeToEnterNextStateUTC()); }, 0},
        {"new deadline", [&] { party.SetTimeToEnterNextStateUTC(now.addMSecs(1)); }, 1},
        {"letters", [&] { party.SetLetters(u"ABCDEFGH"_s); }, 1},
        {"same letters", [&] { party.SetLetters(u"ABCDEFGH"_s); }, 0},
        {"language", [&] { party.SetLanguage(Languages::Deutsch); }, 0},
        {"new user with rank and Alive flag",
         [&] { joining = std::make_unique<User>(party, u"bob"_s, UserSymbolInfo(), 1200, 4, false, now); }, 2},
        {"user joins", [&] { party.UserList.push_back(std::move(joining)); }, 0},
        {"user leaves", [&] { party.RemoveUser(u"bob"_s); }, 1},
        {"nobody of that name leaves", [&] { party.RemoveUser(u"bob"_s); }, 0},
    };
    for (const Case& c : cases) {
        const int before = party.ChangeCounter();
        c.apply();
        EXPECT_EQ(party.ChangeCounter() - before, c.added) << c.change;
    }
    EXPECT_EQ(anna.RoundsWon(), 2);
    EXPECT_EQ(party.Language(), Languages::Deutsch);
}

TEST(Party, ANewUserIsAliveAndCountsItsStartingValues)
{
    Party party = MakeParty();
    const int before = party.ChangeCounter();
    const User user(party, u"anna"_s, UserSymbolInfo(u"\u00C2_0V"_s), 1500, 0, true, now);
    EXPECT_EQ(party.ChangeCounter() - before, 1) << "Alive; rank position 0 and cleared flags are no change";
    EXPECT_TRUE(party.UserList.empty()) << "the caller appends the user";
    EXPECT_EQ(user.OwningParty(), &party);
    EXPECT_TRUE(user.Alive());
    EXPECT_FALSE(user.PressedContinue());
    EXPECT_FALSE(user.LeftPartyEarly());
    EXPECT_TRUE(user.IsBot);
    EXPECT_EQ(user.LastTimeUTCKnownAlive, now);
    EXPECT_TRUE(user.UserNameWantsToPlayWithYou().isEmpty());
    // An empty QString equals a null one, so the two properties are tested apart.
    EXPECT_FALSE(user.UserNameWantsToPlayWithYou().isNull());
    EXPECT_EQ(user.ToString(), u"anna(1500\u270A)(0\u2605)"_s);

    AddUser(party, u"bob"_s);
    AddUser(party, u"cid"_s);
    EXPECT_EQ(CommonHelper::ToStringList(party.UserList, u" "_s, 0, 1), u"bob(1200\u270A)(5\u2605)..."_s);
}

// Two ramps that meet at 1 on the default strength: the negative one starts at 0.11 for the lowest
// strength, the positive one falls to 0.11 at the highest, 3000.
TEST(Party, StrengthFactorsFallTowardsTheEndsOfTheScale)
{
    EXPECT_EQ(User::NegativeDeltaStrengthFactorFunction.Get(User::MIN_USER_STRENGTH), 0.11f);
    EXPECT_EQ(User::NegativeDeltaStrengthFactorFunction.Get(User::DEFAULT_USER_STRENGTH), 1.0f);
    EXPECT_EQ(User::PositiveDeltaStrengthFactorFunction.Get(User::DEFAULT_USER_STRENGTH), 1.0f);
    EXPECT_EQ(User::PositiveDeltaStrengthFactorFunction.Get(User::MAX_USER_STRENGTH), 0.11f);
    EXPECT_EQ(User::PositiveDeltaStrengthFactorFunction.LastX(), 3000.0f);
}

// Tied winners come in list order, and the best score must be above 0: two users at 0 give no
// winner, while a single user with 3 wins alone.
TEST(Party, RoundWinnersAreTheBestAndEveryoneTiedWithThem)
{
    struct Case {
        QList<int> scores;
        QStringList winners;
    };
    const Case cases[] = {
        {{5, 7, 7}, {u"B"_s, u"C"_s}}, {{0, 0}, {}}, {{}, {}}, {{3}, {u"A"_s}}, {{2, 9, 4}, {u"B"_s}},
    };
    for (const Case& c : cases) {
        const Party party = WithRoundScores(c.scores);
        EXPECT_EQ(Names(party.GetRoundWinners()), c.winners) << c.scores.size();
    }
    std::vector<User*> sorted = {nullptr};
    WithRoundScores({5, 9, 7}).GetUsersSorted(true, sorted);
    EXPECT_EQ(Names(sorted), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
}

// Leaving early outweighs rounds won, so leaver comes last in spite of 3 rounds. Among equal
// rounds the party score decides: steady and twin tie at 50 points, and weak falls behind with 20.
TEST(Party, PartyWinnersRankThoseWhoLeftEarlyLast)
{
    Party party = MakeParty();
    User& leaver = AddUser(party, u"leaver"_s);
    User& steady = AddUser(party, u"steady"_s);
    User& twin = AddUser(party, u"twin"_s);
    User& weak = AddUser(party, u"weak"_s);
    EXPECT_TRUE(party.GetPartyWinners().empty()) << "nobody won a round or scored";

    leaver.SetInt(User::SLOT_ROUNDS_WON, 3);
    leaver.SetLeftPartyEarly(true);
    steady.SetInt(User::SLOT_ROUNDS_WON, 1);
    steady.SetPartyScore(50);
    twin.SetInt(User::SLOT_ROUNDS_WON, 1);
    twin.SetPartyScore(50);
    weak.SetInt(User::SLOT_ROUNDS_WON, 1);
    weak.SetPartyScore(20);
    EXPECT_EQ(Names(party.GetPartyWinners()), (QStringList{u"steady"_s, u"twin"_s}));

    std::vector<User*> sorted;
    party.GetUsersSorted(false, sorted);
    EXPECT_EQ(sorted.back(), &leaver);
    // The order of the tied pair is left open; only the third place is checked here.
    EXPECT_EQ(sorted[2], &weak);

    // After these lines only leaver has rounds won. steady with 50 beats weak with 20, and
    // leaver's 3 rounds still count for nothing against them.
    twin.SetPartyScore(0);
    twin.SetInt(User::SLOT_ROUNDS_WON, 0);
    steady.SetInt(User::SLOT_ROUNDS_WON, 0);
    weak.SetInt(User::SLOT_ROUNDS_WON, 0);
    EXPECT_EQ(Names(party.GetPartyWinners()), (QStringList{u"steady"_s})) << "a score alone can win";
}

// The waiting round is worth nothing. In later rounds before the end, stopping costs a star, also
// for the winner and for d, who is not alive. In PartyEnded the winner gets 9 and the other users
// 1. A name that is not in the party, or a state outside the enumeration, gives 0.
TEST(Party, StarsForEndingThePartyNow)
{
    Party party = MakeParty(5);
    User& winner = AddUser(party, u"winner"_s);
    for (const QString& name : {u"b"_s, u"c"_s, u"d"_s})
        AddUser(party, name).SetPartyScore(1);
    winner.SetInt(User::SLOT_ROUNDS_WON, 2);
    EXPECT_EQ(party.CalculateDeltaStarCountFor(u"winner"_s), 0) << "waiting round";

    party.SetRoundIndex(3);
    party.GetUser(u"d"_s)->SetAlive(false);
    struct Case {
        Party::States state;
        QString user;
        int stars;
    };
    const Case cases[] = {
        {Party::States::RoundPlaying, u"b"_s, -1},   {Party::States::RoundEnded, u"winner"_s, -1},
        {Party::States::RoundPlaying, u"d"_s, -1},   {Party::States::PartyEnded, u"winner"_s, 9},
        {Party::States::PartyEnded, u"b"_s, 1},      {Party::States::PartyEnded, u"d"_s, 1},
        {Party::States::PartyEnded, u"nobody"_s, 0}, {static_cast<Party::States>(7), u"winner"_s, 0},
    };
    for (const Case& c : cases) {
        party.SetState(c.state);
        EXPECT_EQ(party.CalculateDeltaStarCountFor(c.user), c.stars)
            << Party::StateName(c.state).toStdString() << " " << c.user.toStdString();
    }

    // With b, c and d not alive, the winner is the last one left and gets the 9 stars in the
    // middle of a round.
    for (const QString& name : {u"b"_s, u"c"_s})
        party.GetUser(name)->SetAlive(false);
    party.SetState(Party::States::RoundPlaying);
    EXPECT_EQ(party.CalculateDeltaStarCountFor(u"winner"_s), 9) << "nobody else is alive";
    EXPECT_EQ(party.CalculateDeltaStarCountFor(u"c"_s), -1) << "the winner is still alive";
}

TEST(Party, BareWordsDropTheMultiplierAndTheExtraLetterMark)
{
    struct Case {
        QString word;
        QString bare;
    };
    // One trailing digit is the multiplier, so WORD23 keeps its 2. A lower-case letter marks the
    // extra letter and becomes a capital, accents included. A lone digit leaves an empty word.
    const Case cases[] = {
        {u"WORD"_s, u"WORD"_s}, {u"WORD2"_s, u"WORD"_s}, {u"WoRD"_s, u"WORD"_s}, {u"wORD3"_s, u"WORD"_s},
        {u"WORD23"_s, u"WORD2"_s}, {u"\u00E1LOM"_s, u"\u00C1LOM"_s}, {u""_s, u""_s}, {u"7"_s, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Party::GetBareWord(c.word), c.bare) << c.word.toStdString();

    EXPECT_TRUE(Party::IsWordIn(u"WORD"_s, {u"CAT"_s, u"WORD2"_s}));
    EXPECT_TRUE(Party::IsWordIn(u"WORD"_s, {u"WOrD"_s}));
    // The word is stripped before comparing as well as the list entries.
    EXPECT_TRUE(Party::IsWordIn(u"wORD5"_s, {u"WORD"_s}));
    EXPECT_FALSE(Party::IsWordIn(u"WORD"_s, {u"WORDS"_s, u"WOR"_s}));
    EXPECT_FALSE(Party::IsWordIn(u"WORD"_s, {}));
}

// A default-built party takes no ID and holds no values, and its getters answer with 0, empty or
// the year 1. A user built without a party has no one to report to, so its setters store values
// and count nothing.
TEST(Party, ADecodedPartyAndItsUsersHoldZeroValuesAndCountNothing)
{
    const int nextId = Party::NextID;
    Party party;
    party.UserList.push_back(std::make_unique<User>());
    User& user = *party.UserList.back();
    user.SetAlive(true);
    user.SetRoundScore(5);
    EXPECT_EQ(Party::NextID, nextId);
    EXPECT_EQ(party.ChangeCounter(), 0);
    EXPECT_TRUE(party.Values.isEmpty());
    EXPECT_EQ(user.OwningParty(), nullptr);
    EXPECT_TRUE(user.Alive());
    EXPECT_EQ(party.ID, 0);
    EXPECT_EQ(party.RandomWordProvider, nullptr);
    EXPECT_TRUE(party.Letters().isEmpty());
    EXPECT_EQ(party.TimeToEnterNextStateUTC(), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(party.GetUser(u""_s), &user);
    EXPECT_EQ(party.CalculateDeltaStarCountFor(u""_s), 0);

    // Copying redirects users that pointed at the source; this one pointed nowhere and stays that
    // way.
    const Party copy = party;
    EXPECT_EQ(copy.UserList.front()->OwningParty(), nullptr) << "a copy does not adopt users of no party";
}

TEST(Party, CopiesAndMovesKeepUsersPointingAtTheirOwnParty)
{
    Party original = MakeParty();
    AddUser(original, u"anna"_s);
    AddUser(original, u"bob"_s);

    Party copy = original;
    const int originalCounter = original.ChangeCounter();
    ASSERT_EQ(copy.UserList.size(), 2u);
    EXPECT_NE(copy.UserList[0].get(), original.UserList[0].get());
    for (const auto& user : copy.UserList)
        EXPECT_EQ(user->OwningParty(), &copy);
    // The setter reports through the back pointer, so a pointer left on the original would raise
    // the wrong counter here.
    copy.GetUser(u"anna"_s)->SetRoundScore(4);
    EXPECT_EQ(copy.ChangeCounter(), originalCounter + 1);
    EXPECT_EQ(original.ChangeCounter(), originalCounter);
    EXPECT_EQ(original.GetUser(u"anna"_s)->RoundScore(), 0);

    Party assigned;
    assigned = copy;
    EXPECT_EQ(assigned.UserList[1]->OwningParty(), &assigned);
    EXPECT_EQ(assigned.ID, original.ID);

    Party moved = std::move(copy);
    EXPECT_TRUE(copy.UserList.empty());
    for (const auto& user : moved.UserList)
        EXPECT_EQ(user->OwningParty(), &moved);

    std::vector<Party> parties;
    parties.push_back(std::move(moved));
    // This push may reallocate and move the first party again, so its users must be redirected
    // once more.
    parties.push_back(std::move(assigned));
    for (const Party& party : parties)
        for (const auto& user : party.UserList)
            EXPECT_EQ(user->OwningParty(), &party);
    parties.front().GetUser(u"bob"_s)->SetRoundScore(3);
    // One count comes from anna's score on the copy and one from bob's here; the moves carried the
    // counter along.
    EXPECT_EQ(parties.front().ChangeCounter(), originalCounter + 2);
}

// Gives the tests a provider for a three-word file in a temporary folder. dir is declared before
// provider, so the folder is removed after the provider is destroyed. A failed ASSERT in SetUp
// keeps the test body from running.
class PartyWithProvider : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(u"words.txt"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A header with language code, name and the number of words, then per word its letters in
        // alphabetical order, a number and the word: AEGMNRST is GARMENTS sorted.
        file.write("EN,English,3\nAEGMNRST,40,GARMENTS\nACEINORST,45,CREATIONS\nADEGINRS,42,GRADINES\n");
        file.close();
        provider = std::make_unique<RandomWordProvider>(path, 6, 11, 30);
        provider->Seed(5);
    }

    QTemporaryDir dir;
    std::unique_ptr<RandomWordProvider> provider;
    const QSet<QString> fileWords = {u"GARMENTS"_s, u"CREATIONS"_s, u"GRADINES"_s};
};

TEST_F(PartyWithProvider, LettersComeFromTheProviderAndCount)
{
    Party party = MakeParty(3, provider.get());
    EXPECT_TRUE(fileWords.contains(party.Letters())) << party.Letters().toStdString();
    EXPECT_EQ(party.ChangeCounter(), 2) << "letters and deadline";
}

// The new word is drawn before the old one goes back: in the other order FIRST would be the last
// word in the batch and be drawn again at once. SECOND was seen by a human, so the next round
// draws FIRST and leaves the batch empty.
TEST_F(PartyWithProvider, AWordOnlyBotsHaveSeenGoesBack)
{
    // A batch filled by hand, so that every draw is known: the provider hands out its last word.
    RandomWordProvider batch(dir.filePath(u"never-read.txt"_s), 6, 11, 30);
    batch.ReAddWordOnlySeenByBots(u"FIRST"_s);
    Party party = MakeParty(3, &batch);
    ASSERT_EQ(party.Letters(), u"FIRST"_s);
    AddUser(party, u"bot1"_s, true);
    AddUser(party, u"bot2"_s, true);

    batch.ReAddWordOnlySeenByBots(u"SECOND"_s);
    party.StartNextRound(now, 0);
    EXPECT_EQ(party.Letters(), u"SECOND"_s);
    EXPECT_EQ(batch.Words(), QStringList{u"FIRST"_s}) << "the bots' word is back in the batch";

    AddUser(party, u"human"_s);
    party.StartNextRound(now, 0);
    EXPECT_EQ(party.Letters(), u"FIRST"_s);
    EXPECT_TRUE(batch.Words().isEmpty()) << "a word a human has seen is not handed back";
}

TEST_F(PartyWithProvider, FallbackLettersAreNeverHandedBack)
{
    Party party = MakeParty();
    AddUser(party, u"bot"_s, true);
    ASSERT_EQ(party.Letters(), u"KELVORGAMES"_s);
    // Set only now, so that the first letters are the fallback ones while a provider is there to
    // hand them to.
    party.RandomWordProvider = provider.get();
    party.StartNextRound(now, 0);
    EXPECT_TRUE(fileWords.contains(party.Letters()));
    EXPECT_FALSE(provider->Words().contains(u"KELVORGAMES"_s));
}

TEST_F(PartyWithProvider, AnEmptyWordFallsBack)
{
    RandomWordProvider batch(dir.filePath(u"never-read.txt"_s), 6, 11, 30);
    batch.ReAddWordOnlySeenByBots(u"FIRST"_s);
    Party party = MakeParty(3, &batch);
    AddUser(party, u"human"_s);
    // The empty word is now the last in the batch and the next to be drawn; the party must not
    // start a round with no letters.
    batch.ReAddWordOnlySeenByBots(u""_s);
    party.StartNextRound(now, 0);
    EXPECT_EQ(party.Letters(), u"KELVORGAMES"_s);
}
