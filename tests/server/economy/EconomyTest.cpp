/*
 * Plays through the economy's rules on the service itself, over the real SQLite stores: wheel,
 * hints, watched words, achievements, leaderboard, unknown words, news and the streak of party
 * days. A test registers players, drives the service with fixed times and then compares the stored
 * records with the profile the service fills. Filling a profile is itself a step in the game,
 * since it announces completed levels, pays their hints and notes which news was delivered.
 * Reopening in the middle of a test separates what is stored from what the service only holds in
 * memory.
 */
#include "server/economy/EconomyService.h"
#include "server/economy/MissionWords.h"
#include "server/economy/PlayProgress.h"
#include "server/store/SqliteEconomyStore.h"
#include "server/store/SqliteUserStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quibblix::Server;
using namespace Quibblix::Server::Economy;
using namespace Qt::StringLiterals;
using Key = Quibblix::Common::AchievementTransKeys;
using Quibblix::Common::Requests::UnknownWordsRequest;

namespace {

QDateTime At(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC(); }

// The real store in a temporary folder, reopened at will as after a restart.
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Reopen();
    }

    // The service refers to the stores and the stores to the database, so they are released in
    // that order before the file is opened again. The new service starts without anything the old
    // one held only in memory. Player ids stay valid, but pointers into the old stores do not.
    void Reopen()
    {
        economy.reset();
        economyStore.reset();
        users.reset();
        database.reset();
        database = Store::Database::Open(Store::Database::FilePathIn(folder.path()));
        users = std::make_unique<Store::SqliteUserStore>(*database);
        economyStore = std::make_unique<Store::SqliteEconomyStore>(*database, *users);
        economy = std::make_unique<Economy::EconomyService>(*economyStore, EconomyRules{}, 11);
    }

    // Names must be new within the test, as the returned id is dereferenced. The hints are set
    // afterwards through Modify, because Register takes no hint count.
    UserId Registered(const QString& name, qint32 hints = 0)
    {
        const auto outcome = users->Register({name, {}, u"hash"_s, u"\u00C0ii_"_s, Languages::English,
                                              At("2026-12-01T10:00:00Z")});
        EXPECT_TRUE(outcome.Id);
        users->Modify(*outcome.Id, [&](Store::UserRecord& record) {
            record.HintCount = hints;
            return true;
        });
        return *outcome.Id;
    }

    Store::UserRecord Account(UserId user) { return *users->Read(user); }

    // Not a plain read: the call announces completed levels once, adds their hints to the account
    // and marks news as delivered. An extra call in a test can change what later lines see.
    UserProfile Profile(UserId user, const QDateTime& now)
    {
        UserProfile profile(now);
        profile.Language = Languages::English;
        economy->FillProfile(profile, user, now);
        return profile;
    }

    PartyOutcome Party(std::vector<PlayerOutcome> players)
    {
        PartyOutcome party;
        party.Language = Languages::English;
        party.Players = std::move(players);
        return party;
    }

    // All words go into a single round. Fields not set here keep their defaults.
    static PlayerOutcome Player(UserId id, int score, QStringList words)
    {
        PlayerOutcome player;
        player.Id = id;
        player.PartyScore = score;
        player.WordsPerRound = {std::move(words)};
        return player;
    }

    // Destruction runs from the last member to the first, so the service goes before the stores,
    // the stores before the database and the folder last.
    QTemporaryDir folder;
    std::unique_ptr<Store::Database> database;
    std::unique_ptr<Store::SqliteUserStore> users;
    std::unique_ptr<Store::SqliteEconomyStore> economyStore;
    std::unique_ptr<Economy::EconomyService> economy;
};

} // namespace

TEST_F(EconomyFixture, TheWheelGrantsTheDrawnSectorOncePerDayAndKeepsItOverARestart)
{
    const UserId anna = Registered(u"anna"_s);
    const auto offer = economy->LuckyWheelOffer(anna, Languages::English, At("2026-12-26T10:00:00Z"));
    ASSERT_TRUE(offer);
    ASSERT_FALSE(offer->MustWait);
    EXPECT_TRUE(Profile(anna, At("2026-12-26T10:00:01Z")).LuckyWheelAvailable());

    // The offer must come from the store. Drawing again after a restart would let a player change
    // the sectors by reconnecting.
    Reopen();
    EXPECT_EQ(economy->LuckyWheelOffer(anna, Languages::English, At("2026-12-26T10:00:02Z"))->Items, offer->Items)
        << "the sectors shown are the ones kept";
    // A letter sector is picked because its effect shows in a field of its own and leaves the hint
    // count alone. The offer has to contain one.
    const auto letter = std::find_if(offer->Items.begin(), offer->Items.end(),
                                     [](const LuckItem& item) { return item.Type == LuckItem::Types::Letter; });
    const qint32 index = qint32(letter - offer->Items.begin());

    EXPECT_EQ(economy->ApplyLuckyWheelItem(anna, index, At("2026-12-26T10:00:10Z")), ErrorCodes::OK);
    EXPECT_EQ(Account(anna).ExtraLetter, letter->Value);

    Reopen();
    // Taken after the paid spin, so the checks below show that refused spins change neither the
    // hints nor the time of the last spin.
    const Store::UserRecord afterSpin = Account(anna);
    EXPECT_EQ(economy->ApplyLuckyWheelItem(anna, index, At("2026-12-26T10:00:20Z")), ErrorCodes::LuckyWheelMustWait);
    // The index is invalid too, yet the answer is to wait: the waiting time is checked before the
    // index.
    EXPECT_EQ(economy->ApplyLuckyWheelItem(anna, -1, At("2026-12-26T11:00:00Z")), ErrorCodes::LuckyWheelMustWait);
    EXPECT_EQ(Account(anna).HintCount, afterSpin.HintCount);
    EXPECT_EQ(Account(anna).LuckyWheelUtc, afterSpin.LuckyWheelUtc);

    const UserProfile profile = Profile(anna, At("2026-12-26T12:00:00Z"));
    EXPECT_FALSE(profile.LuckyWheelAvailable());
    ASSERT_EQ(profile.NewlyCompletedAchievements->size(), 1) << "the first spin completes Fortune Hunter 1";
    EXPECT_EQ((*profile.NewlyCompletedAchievements)[0].TransKey(), Key::LuckyWheelCount);
    EXPECT_EQ(profile.HintCount, 1) << "a completed level 1 earns one hint";
}

TEST_F(EconomyFixture, WheelStarsGoToTheLanguageAndBadIndexesStoreNothing)
{
    const UserId bea = Registered(u"bea"_s);
    // Sectors exist only once an offer has been made, so even index 0 is refused here.
    EXPECT_EQ(economy->ApplyLuckyWheelItem(bea, 0, At("2026-12-26T10:00:00Z")), ErrorCodes::InvalidOperation)
        << "no wheel was offered yet";
    const auto offer = economy->LuckyWheelOffer(bea, Languages::English, At("2026-12-26T10:00:00Z"));
    const Store::UserRecord before = Account(bea);
    // Sixteen sectors make 0 to 15 valid, so -1 and 16 lie just outside.
    for (qint32 bad : {-1, 16, 99999})
        EXPECT_EQ(economy->ApplyLuckyWheelItem(bea, bad, At("2026-12-26T10:00:09Z")), ErrorCodes::InvalidOperation);
    // A refused index must not start the waiting time or count as a spin, otherwise the valid spin
    // below would be turned away.
    EXPECT_FALSE(Account(bea).LuckyWheelUtc.isValid());
    EXPECT_EQ(economyStore->Read(bea)->WheelSpun, false);

    const auto star = std::find_if(offer->Items.begin(), offer->Items.end(),
                                   [](const LuckItem& item) { return item.Type == LuckItem::Types::Star; });
    // No language is passed with the spin. The stars land in English, which is the language of
    // both the offer and the account.
    ASSERT_EQ(economy->ApplyLuckyWheelItem(bea, qint32(star - offer->Items.begin()), At("2026-12-26T10:00:10Z")),
              ErrorCodes::OK);
    // The sector's value is text, a letter or a number depending on its type, so a star's amount
    // is converted before it is added.
    EXPECT_EQ(Account(bea).StatsOf(Languages::English).StarCount,
              before.StatsOf(Languages::English).StarCount + star->Value.toInt());
    EXPECT_EQ(Account(bea).ExtraLetter, u""_s);
}

TEST_F(EconomyFixture, HintsRunOutAndUsingThemCounts)
{
    const UserId cecil = Registered(u"cecil"_s, 1);
    EXPECT_EQ(economy->UseHint(cecil), ErrorCodes::OK);
    EXPECT_EQ(Account(cecil).HintCount, 0);
    EXPECT_EQ(economy->UseHint(cecil), ErrorCodes::NotEnoughHints);
    EXPECT_EQ(Account(cecil).HintCount, 0);
    EXPECT_EQ(economyStore->Read(cecil)->StateOf(Key::UsedHintCount).Value, 1) << "a refused hint is not counted";

    // The first hint used completes Supporter 1, told with the next profile; it pays no hint back.
    const UserProfile profile = Profile(cecil, At("2026-12-26T10:00:00Z"));
    ASSERT_TRUE(profile.HasNewlyCompletedAchievements());
    EXPECT_EQ(profile.NewlyCompletedAchievements->first().TransKey(), Key::UsedHintCount);
    EXPECT_EQ(profile.HintCount, 0);
    // An id without an account gives an error code and creates nothing to count on.
    EXPECT_EQ(economy->UseHint(424242), ErrorCodes::InvalidOperation);
}

TEST_F(EconomyFixture, WatchedWordsCostTheirLengthInHints)
{
    const UserId dan = Registered(u"dan"_s, 7);
    // Five letters cost five of the seven hints, leaving two. The word is stored in upper case
    // however it was typed.
    EXPECT_EQ(economy->AddWatchedWord(dan, u"apple"_s), ErrorCodes::OK);
    EXPECT_EQ(Account(dan).WatchedWords, u"APPLE"_s);
    EXPECT_EQ(Account(dan).HintCount, 2);

    // Two hints are left. APPLE and NO/WAY would be too expensive as well, yet they get
    // InvalidOperation, so repeats and bad characters are checked before the price. PEAR is a
    // proper word and fails only on its four hints, while A could be paid for but is too short.
    const struct {
        QString word;
        ErrorCodes code;
    } refused[] = {
        {u"APPLE"_s, ErrorCodes::InvalidOperation}, {u"PEAR"_s, ErrorCodes::NotEnoughHints},
        {u"A"_s, ErrorCodes::InvalidOperation},     {u"NO/WAY"_s, ErrorCodes::InvalidOperation},
        {u"'); --"_s, ErrorCodes::InvalidOperation},
    };
    for (const auto& c : refused)
        EXPECT_EQ(economy->AddWatchedWord(dan, c.word), c.code) << qPrintable(c.word);
    EXPECT_EQ(Account(dan).WatchedWords, u"APPLE"_s);
    EXPECT_EQ(Account(dan).HintCount, 2);

    // The price may use up the last hints: two letters for the two that are left.
    EXPECT_EQ(economy->AddWatchedWord(dan, u"OX"_s), ErrorCodes::OK);
    EXPECT_EQ(Account(dan).HintCount, 0);
    // Removing a word gives no hints back, as the final count of 0 shows, and it cannot be removed
    // twice.
    EXPECT_EQ(economy->RemoveWatchedWord(dan, u"APPLE"_s), ErrorCodes::OK);
    EXPECT_EQ(economy->RemoveWatchedWord(dan, u"APPLE"_s), ErrorCodes::InvalidOperation);
    EXPECT_EQ(Account(dan).WatchedWords, u"OX"_s);
    EXPECT_EQ(Account(dan).HintCount, 0);
}

TEST_F(EconomyFixture, APartysWordsCompleteALevelThatIsToldOnce)
{
    const UserId eve = Registered(u"eve"_s);
    // Fifty different words, W0 to W49, land exactly on the first target for found words.
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty.append(u"W%1"_s.arg(i));
    economy->PartyEnded(Party({Player(eve, 100, fifty)}), At("2026-12-26T10:00:00Z"));

    const UserProfile first = Profile(eve, At("2026-12-26T10:00:01Z"));
    ASSERT_TRUE(first.HasNewlyCompletedAchievements());
    const auto& card = first.NewlyCompletedAchievements->first();
    EXPECT_EQ(card.TransKey(), Key::FoundWordCount);
    EXPECT_EQ(card.Level(), 1);
    EXPECT_TRUE(card.IsCompleted());
    EXPECT_EQ(first.CompletedAchievementCount(), 1);

    // That the level was told, and that its hint was paid, must be stored. Otherwise each restart
    // would announce and pay it again.
    Reopen();
    EXPECT_FALSE(Profile(eve, At("2026-12-26T10:00:02Z")).HasNewlyCompletedAchievements());
    EXPECT_EQ(Account(eve).HintCount, 1);
    EXPECT_EQ(Account(eve).StatsOf(Languages::English).CompletedAchievementCount, 1);

    const auto cards = economy->AchievementProgresses(eve, Languages::English);
    ASSERT_TRUE(cards);
    // The completed level has a card under the same key, so the search also has to ask for the
    // unfinished one.
    const auto current = std::find_if(cards->begin(), cards->end(), [](const auto& c) {
        return c.TransKey() == Key::FoundWordCount && !c.IsCompleted();
    });
    ASSERT_NE(current, cards->end());
    // The count goes on from 50 towards the second target and does not start again at zero.
    EXPECT_EQ(current->ProgressValue(), 50);
    EXPECT_EQ(current->Level(), 2);
}

TEST_F(EconomyFixture, LevelsOfCountsTheAccountsKeepAreToldOnceAndKeptWhenStarsGo)
{
    const UserId kim = Registered(u"kim"_s);
    // These counts are written straight to the account, with no service call that could notice a
    // level being passed. The levels therefore have to be found when the profile is filled.
    users->Modify(kim, [](Store::UserRecord& record) {
        // The stars are German while the profile is English, so this achievement adds up stars
        // over the languages.
        record.StatsOf(Languages::Deutsch).StarCount = 12;
        record.PressedShareAppCount = 1;
        return true;
    });
    const UserProfile first = Profile(kim, At("2026-12-26T10:00:00Z"));
    ASSERT_TRUE(first.NewlyCompletedAchievements);
    QList<Key> keys;
    for (const auto& card : *first.NewlyCompletedAchievements)
        keys.append(card.TransKey());
    EXPECT_EQ(keys, (QList<Key>{Key::StarCount, Key::PressedShareAppCount}));
    // Each of the two first levels pays one hint.
    EXPECT_EQ(first.HintCount, 2);

    // Twelve stars had completed the level. Completed levels are kept on their own and are not
    // worked out again from the lower count.
    users->Modify(kim, [](Store::UserRecord& record) {
        record.StatsOf(Languages::Deutsch).StarCount = 3;
        return true;
    });
    const UserProfile later = Profile(kim, At("2026-12-26T10:00:01Z"));
    EXPECT_FALSE(later.HasNewlyCompletedAchievements());
    EXPECT_EQ(later.CompletedAchievementCount(), 2) << "losing stars takes no level back";
}

TEST_F(EconomyFixture, APartyWithAnUnknownPlayerStoresNothingForAnyone)
{
    const UserId fred = Registered(u"fred"_s);
    // The results of a party are stored for all players or for none: the second id has no account,
    // so the first player's word and party day are dropped as well.
    economy->PartyEnded(Party({Player(fred, 100, {u"WORD"_s}), Player(987654, 50, {})}), At("2026-12-26T10:00:00Z"));
    EXPECT_EQ(economyStore->Read(fred)->StateOf(Key::FoundWordCount).Value, 0);
    // A last party day of -1 stands for no party played yet.
    EXPECT_EQ(economyStore->Read(fred)->Days.LastPartyDay, -1);
}

TEST_F(EconomyFixture, MissionWordsSetTheirBitOnce)
{
    const UserId gia = Registered(u"gia"_s);
    // True means a mission word this player had not found before in this language. Repeats,
    // ordinary words and words of another language's list give false.
    EXPECT_TRUE(economy->WordAccepted(gia, Languages::English, u"KNIGHT"_s));
    EXPECT_FALSE(economy->WordAccepted(gia, Languages::English, u"KNIGHT"_s)) << "already found";
    EXPECT_FALSE(economy->WordAccepted(gia, Languages::English, u"TABLE"_s));
    EXPECT_FALSE(economy->WordAccepted(gia, Languages::Deutsch, u"KNIGHT"_s));
    EXPECT_TRUE(economy->WordAccepted(gia, Languages::English, u"KING"_s));

    const auto both = economy->AchievementWordList(gia, qint32(Key::Chess), true, Languages::English);
    EXPECT_EQ(both.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(both.WordList, u"KING,QUEEN,ROOK,BISHOP,KNIGHT,PAWN"_s);
    // KING has place 0 and KNIGHT place 4, so the bits are 1 + 16 = 17. They include words of the
    // running party that are not stored yet.
    EXPECT_EQ(both.WordListBits, (1 << 0) | (1 << 4));
    const auto bitsOnly = economy->AchievementWordList(gia, qint32(Key::Chess), false, Languages::English);
    // Without the flag the list is null, not merely empty, while the bits are still sent.
    EXPECT_TRUE(bitsOnly.WordList.isNull());
    EXPECT_EQ(bitsOnly.WordListBits, both.WordListBits);
    EXPECT_EQ(economy->AchievementWordList(gia, qint32(Key::Chess), true, Languages::Deutsch).WordListBits, 0);

    // Keys of other achievements and numbers that belong to no key are refused alike.
    for (qint32 bad : {qint32(Key::FoundWordCount), qint32(Key::FoundWordGroup), qint32(Key::Unknown), -1, 999})
        EXPECT_EQ(economy->AchievementWordList(gia, bad, true, Languages::English).ErrorCode,
                  ErrorCodes::InvalidOperation)
            << bad;

    // Together with KING and KNIGHT these make up all six words, but the party is still going on.
    for (const QString& word : {u"QUEEN"_s, u"ROOK"_s, u"BISHOP"_s, u"PAWN"_s})
        economy->WordAccepted(gia, Languages::English, word);
    EXPECT_EQ(economyStore->Read(gia)->StateOf(Key::Chess, int(Languages::English)).Value, 0)
        << "found words are written with the party's results";
    EXPECT_FALSE(Profile(gia, At("2026-12-26T09:59:00Z")).HasNewlyCompletedAchievements());

    // The outcome lists no words, so the bits stored now can only come from the earlier
    // WordAccepted calls. Six words give 0b111111, and only after this can the profile announce
    // the mission.
    economy->PartyEnded(Party({Player(gia, 10, {})}), At("2026-12-26T09:59:30Z"));
    EXPECT_EQ(economyStore->Read(gia)->StateOf(Key::Chess, int(Languages::English)).Value, 0b111111);
    const UserProfile profile = Profile(gia, At("2026-12-26T10:00:00Z"));
    ASSERT_TRUE(profile.HasNewlyCompletedAchievements());
    EXPECT_EQ(profile.NewlyCompletedAchievements->first().TransKey(), Key::Chess);
    EXPECT_EQ(profile.HintCount, Achievements::MISSION_HINTS);
}

TEST_F(EconomyFixture, MissionWordsOfAPartyThatNeverEndedAreNotKept)
{
    const UserId hugo = Registered(u"hugo"_s);
    EXPECT_TRUE(economy->WordAccepted(hugo, Languages::English, u"KING"_s));
    // Accepted words wait in the service's memory until the party ends, so a restart loses them
    // and the same word counts as new again.
    Reopen();
    EXPECT_TRUE(economy->WordAccepted(hugo, Languages::English, u"KING"_s)) << "as the party's other results";
    economy->PlayerLeftEarly(Languages::English, false, Player(hugo, 0, {u"KING"_s}), At("2026-12-26T10:00:00Z"));
    EXPECT_FALSE(economy->WordAccepted(hugo, Languages::English, u"KING"_s)) << "a leaver keeps the words found";
    // Only KING was found, at place 0, so the value is 1.
    EXPECT_EQ(economy->AchievementWordList(hugo, qint32(Key::Chess), false, Languages::English).WordListBits, 1);
}

TEST_F(EconomyFixture, LeaderboardOfRecentPlayersWithTheCallerAfterIt)
{
    const QDateTime now = At("2026-12-26T10:00:00Z");
    // More achievements rank higher, then more stars. The players amy and zoe are equal in both,
    // and amy comes first although zoe registered earlier and played later, which agrees with the
    // order of their names. The player old has the best numbers but last played 40 days ago,
    // outside the 30 days.
    const struct {
        const char* name;
        qint32 achievements, stars;
        qint64 daysAgo;
    } players[] = {{"zoe", 3, 10, 0}, {"amy", 3, 10, 1}, {"bob", 5, 0, 2}, {"old", 9, 99, 40}, {"cy", 0, 1, 0}};
    UserId cy = 0;
    for (const auto& p : players) {
        const UserId id = Registered(QString::fromLatin1(p.name));
        // Overwritten in each pass, so it ends up with the id of the last row. That row has to
        // remain cy.
        cy = id;
        economyStore->Modify(id, [&](Store::UserRecord& account, Store::EconomyRecord& record) {
            auto& stats = account.StatsOf(Languages::English);
            stats.PartyCount = 1;
            stats.CompletedAchievementCount = p.achievements;
            stats.StarCount = p.stars;
            // Party days are stored as day numbers, so the age in days can simply be subtracted.
            record.Days.LastPartyDay = PlayProgress::DayOf(now) - p.daysAgo;
            return true;
        });
    }
    // A second service on the same store, with room for three entries, pushes the fourth player
    // off the board.
    EconomyRules rules;
    rules.LeaderboardLength = 3;
    Economy::EconomyService shortBoard(*economyStore, rules);
    const LeaderboardResponse board = shortBoard.GetLeaderboard(cy, Languages::English, now);
    EXPECT_EQ(board.LastNDays, 30);
    QStringList names;
    for (const auto& entry : *board.Leaderboard)
        names.append(entry.UserName + u'#' + QString::number(entry.RankPosition()));
    EXPECT_EQ(names, (QStringList{u"bob#1"_s, u"amy#2"_s, u"zoe#3"_s})) << "the old player is out of the period";
    ASSERT_TRUE(board.PlusOneItem);
    EXPECT_EQ(board.PlusOneItem->UserName, u"cy"_s);
    EXPECT_EQ(board.PlusOneItem->RankPosition(), 4);

    // The newcomer comes after the four players of the period. The one who last played 40 days ago
    // takes up no rank.
    const UserId newcomer = Registered(u"new"_s);
    const LeaderboardResponse forNewcomer = shortBoard.GetLeaderboard(newcomer, Languages::English, now);
    ASSERT_TRUE(forNewcomer.PlusOneItem) << "a player who never played still sees their own place";
    EXPECT_EQ(forNewcomer.PlusOneItem->RankPosition(), 5);
}

TEST_F(EconomyFixture, UnknownWordsAreKeptOncePerPlayerAndBadRequestsKeepNothing)
{
    const UserId hal = Registered(u"hal"_s);
    const UserId ivy = Registered(u"ivy"_s);
    const QDateTime now = At("2026-12-26T10:00:00Z");
    // The asterisk is taken off and kept as the report flag, so the second word is stored as ALMA.
    EXPECT_EQ(economy->AddUnknownWords(hal, {Languages::Magyar, QStringList{u"SZIA"_s, u"*ALMA"_s}}, now),
              ErrorCodes::OK);
    // Words are compared in upper case, so this repeats the player's earlier word. The request is
    // accepted but does not raise the count.
    EXPECT_EQ(economy->AddUnknownWords(hal, {Languages::Magyar, QStringList{u"szia"_s}}, now), ErrorCodes::OK);
    EXPECT_EQ(economy->AddUnknownWords(ivy, {Languages::Magyar, QStringList{u"SZIA"_s}}, now), ErrorCodes::OK);
    // The same word in another language is kept apart and does not add to the Hungarian count.
    EXPECT_EQ(economy->AddUnknownWords(ivy, {Languages::English, QStringList{u"SZIA"_s}}, now), ErrorCodes::OK);
    // A single bad character refuses the whole list, so GOOD is missing from the result below. A
    // number that is no language and an absent list are refused too.
    EXPECT_EQ(economy->AddUnknownWords(hal, {Languages::Magyar, QStringList{u"GOOD"_s, u"B@D"_s}}, now),
              ErrorCodes::InvalidOperation);
    EXPECT_EQ(economy->AddUnknownWords(hal, {Languages(7), QStringList{u"WORD"_s}}, now),
              ErrorCodes::InvalidOperation);
    EXPECT_EQ(economy->AddUnknownWords(hal, {Languages::Magyar, std::nullopt}, now), ErrorCodes::InvalidOperation);
    // SZIA counts 2 because two players sent it, and ALMA counts 1. Counts are of players, not of
    // requests.
    EXPECT_EQ(economyStore->UnknownWordsOf(Languages::Magyar),
              (QList<Store::UnknownWordForReview>{{{u"SZIA"_s, false}, 2}, {{u"ALMA"_s, true}, 1}}));
}

TEST_F(EconomyFixture, NewsStaysUnreadUntilReadNewsAfterItWasDelivered)
{
    const UserId ida = Registered(u"ida"_s);
    // This item is 86 days old when the profile is filled, beyond the default age limit.
    economy->PostNews(u""_s, u"Old"_s, At("2026-10-01T10:00:00Z"));
    economy->PostNews(u"info"_s, u"Welcome\\nfriends"_s, At("2026-12-24T09:00:00Z"));
    economy->PostNews(u""_s, u"Today"_s, At("2026-12-26T08:00:00Z"));

    const UserProfile first = Profile(ida, At("2026-12-26T10:00:00Z"));
    ASSERT_EQ(first.UnreadNews->size(), 2) << "news older than the age limit is not delivered";
    EXPECT_EQ((*first.UnreadNews)[0].Text, u"Welcome\\nfriends"_s);
    EXPECT_EQ((*first.UnreadNews)[0].DaysOld, 2);
    EXPECT_EQ((*first.UnreadNews)[1].DaysOld, 0);
    // Delivering news is not the same as reading it, so a second profile carries both items again.
    EXPECT_EQ(Profile(ida, At("2026-12-26T10:00:01Z")).UnreadNews->size(), 2) << "unread until read";

    // Posted after the last profile, so the player has not seen it. ReadNews takes no item number
    // and goes by what was last delivered; marking everything posted would hide this item for
    // good.
    economy->PostNews(u""_s, u"Later"_s, At("2026-12-26T10:00:02Z"));
    EXPECT_EQ(economy->ReadNews(ida), ErrorCodes::OK);
    // The reading mark has to come from the store, not from the service's memory.
    Reopen();
    const UserProfile after = Profile(ida, At("2026-12-26T10:00:03Z"));
    ASSERT_EQ(after.UnreadNews->size(), 1) << "only what was delivered is marked";
    EXPECT_EQ(after.UnreadNews->first().Text, u"Later"_s);
}

TEST_F(EconomyFixture, TheMarathonSwitchIsStoredAndSavesAMissedDay)
{
    const UserId jo = Registered(u"jo"_s, 1);
    EXPECT_EQ(economy->SetAutoMarathonRunner(jo, true), ErrorCodes::OK);
    EXPECT_TRUE(Account(jo).Flags & UserProfile::LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT);

    // Parties on the 20th and the 22nd leave the 21st out. With the switch on, the player's one
    // hint pays for that day, so the streak counts 20, 21 and 22 and reaches 3.
    economy->PartyEnded(Party({Player(jo, 10, {})}), At("2026-12-20T10:00:00Z"));
    economy->PartyEnded(Party({Player(jo, 10, {})}), At("2026-12-22T10:00:00Z"));
    EXPECT_EQ(economyStore->Read(jo)->Days.Streak, 3);
    EXPECT_EQ(Account(jo).HintCount, 0) << "the saved day spent the one hint";
    // The next profile tells Supporter 1 (no hints) and Marathon Runner 1 and 2 (1 + 2 hints).
    EXPECT_EQ(Profile(jo, At("2026-12-22T10:00:01Z")).HintCount, 3);

    EXPECT_EQ(economy->SetAutoMarathonRunner(jo, false), ErrorCodes::OK);
    EXPECT_FALSE(Account(jo).Flags & UserProfile::LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT);
    EXPECT_EQ(economy->SetAutoMarathonRunner(424242, true), ErrorCodes::InvalidOperation);
}
