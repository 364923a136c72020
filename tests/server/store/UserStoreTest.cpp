/*
 * Exercises the user store through its public calls on a real database file, a fresh one for each
 * test. The tests register accounts, change them or sign in with token digests, and then read the
 * result back. Much of the checking is about refusals: a clash, a declined callback, an exception
 * or an unknown id must leave the stored data as it was. Times are passed in as arguments, so
 * token expiry is tested without waiting.
 */
#include "StoreTestSupport.h"

#include <stdexcept>

namespace Quibblix::Server::Test {
namespace {

using Common::Languages;
using Store::Clash;

class UserStoreTest : public StoreFixture {};

TEST_F(UserStoreTest, NamesAndAddressesAreUniqueWhateverTheirCaseAndAClashStoresNothing)
{
    const UserId anna = Registered(QStringLiteral("Anna"), QStringLiteral("anna@example.org"));
    struct Case {
        QString Name;
        QString Email;
        Clash Expected;
    };
    // The first case repeats only the name in capitals, the second pairs a free name with Anna's
    // address in another case, so each can clash in one way only.
    const Case cases[] = {
        {QStringLiteral("ANNA"), {}, Clash::UserName},
        {QStringLiteral("\u00C1rp\u00E1d"), QStringLiteral("Anna@Example.ORG"), Clash::Email},
    };
    for (const Case& c : cases) {
        const auto outcome = store->Register(NewUser(c.Name, c.Email));
        EXPECT_FALSE(outcome.Id) << c.Name.toStdString();
        EXPECT_EQ(outcome.Taken, c.Expected) << c.Name.toStdString();
        // The lookup may find nobody, as for the second name, or Anna herself, as for "ANNA"; any
        // other id would mean that the refused registration left an account behind.
        EXPECT_FALSE(store->FindByName(c.Name) && *store->FindByName(c.Name) != anna);
    }
    EXPECT_EQ(store->RegisteredCount(Languages::English), 1);
    EXPECT_EQ(store->FindByName(QStringLiteral("aNNA")), anna);
    EXPECT_EQ(store->FindByEmail(QStringLiteral("ANNA@example.org")), anna);
    // Accounts without an address do not clash with each other.
    Registered(QStringLiteral("Bela"));
    // Registered itself expects success, so a clash between the two missing addresses would fail
    // here.
    Registered(QStringLiteral("Cili"));
}

TEST_F(UserStoreTest, ModifyWritesEveryFieldAndKeepsItAcrossARestart)
{
    const UserId user = Registered(QStringLiteral("Anna"));
    const QDateTime wheel = At("2026-12-24T18:00:00Z");
    // The callback edits the record in place, and returning true asks the store to write it.
    ASSERT_TRUE(store->Modify(user, [&](Store::UserRecord& r) {
        r.HintCount = 7;
        r.ExtraLetter = QStringLiteral("3");
        r.LuckyWheelUtc = wheel;
        r.Flags = 0b10101;
        r.WatchedWords = QStringLiteral("ALMA,K\u00D6RTE");
        r.StatsOf(Languages::Deutsch).StarCount = 12;
        r.StatsOf(Languages::Deutsch).Strength = 1333;
        r.StatsOf(Languages::Magyar).PartyWonCount = 4;
        return true;
    }));
    // Replaces both the store and the connection, so the values below have to come from the file.
    Reopen();
    const auto record = store->Read(user);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->UserName, QStringLiteral("Anna"));
    EXPECT_EQ(record->HintCount, 7);
    EXPECT_EQ(record->ExtraLetter, QStringLiteral("3"));
    EXPECT_EQ(record->LuckyWheelUtc, wheel);
    EXPECT_EQ(record->Flags, 0b10101);
    EXPECT_EQ(record->WatchedWords, QStringLiteral("ALMA,K\u00D6RTE"));
    EXPECT_EQ(record->StatsOf(Languages::Deutsch).StarCount, 12);
    EXPECT_EQ(record->StatsOf(Languages::Deutsch).Strength, 1333);
    EXPECT_EQ(record->StatsOf(Languages::Magyar).PartyWonCount, 4);
    // A language that the change did not touch reads as default statistics.
    EXPECT_EQ(record->StatsOf(Languages::English), Store::LanguageStats{});
}

TEST_F(UserStoreTest, ADeclinedOrFailedChangeWritesNothingForAnyUser)
{
    const UserId anna = Registered(QStringLiteral("Anna"));
    const UserId bela = Registered(QStringLiteral("Bela"));
    const auto addHint = [](Store::UserRecord& r) {
        ++r.HintCount;
        return true;
    };
    // Returning false declines the change: Modify reports false and the 99 is dropped, as the
    // count of 0 further down confirms.
    EXPECT_FALSE(store->Modify(anna, [](Store::UserRecord& r) {
        r.HintCount = 99;
        return false;
    }));
    // An exception from the callback reaches the caller unchanged in type, and its edit is dropped
    // too.
    EXPECT_THROW(store->Modify(anna,
                               [](Store::UserRecord& r) -> bool {
                                   r.HintCount = 99;
                                   throw std::runtime_error("rule failed");
                               }),
                 std::runtime_error);
    // A party's results: one player missing means no player's result is written.
    const UserId missing = 4242;
    // The unknown id stands between two real ones, so an account listed before the gap and one
    // listed after it are both checked for a partial write.
    const std::array<UserId, 3> players{anna, missing, bela};
    EXPECT_FALSE(store->ModifyAll(players, addHint));
    EXPECT_EQ(store->Read(anna)->HintCount, 0);
    EXPECT_EQ(store->Read(bela)->HintCount, 0);
    const std::array<UserId, 2> both{anna, bela};
    EXPECT_TRUE(store->ModifyAll(both, addHint));
    // The count is 1 and not 2 or 100, so none of the earlier refused changes was kept.
    EXPECT_EQ(store->Read(anna)->HintCount, 1);
    EXPECT_EQ(store->Read(bela)->HintCount, 1);
}

TEST_F(UserStoreTest, LoginTokensLiveUntilRevokedPrunedOrLeftUnused)
{
    const UserId user = Registered(QStringLiteral("Anna"));
    const QDateTime now = At("2026-12-01T12:00:00Z");
    const QByteArray first("digest-first");
    store->LogInWithPassword(user, first, Languages::Deutsch, now);
    // This use on day 1 restarts the idle period, which is why the expiry check below counts from
    // day 1 and not from the first login.
    EXPECT_TRUE(store->LogInWithToken(user, first, Languages::Deutsch, now.addDays(1)));
    EXPECT_EQ(store->Read(user)->Language, Languages::Deutsch);
    EXPECT_FALSE(store->LogInWithToken(user + 1, first, Languages::Deutsch, now)) << "another user's token";

    // Unused for longer than its idle life, a token is gone for good.
    EXPECT_FALSE(store->LogInWithToken(user, first, Languages::Deutsch,
                                       now.addDays(1 + Store::SqliteUserStore::LOGIN_TOKEN_IDLE_DAYS + 1)));
    // Day 2 is just one day after the last successful use, so age alone does not explain the
    // refusal: the late attempt above has removed the token.
    EXPECT_FALSE(store->LogInWithToken(user, first, Languages::Deutsch, now.addDays(2)));

    // Only the most recently used tokens survive; the oldest goes first.
    for (int device = 0; device <= Store::SqliteUserStore::MAX_LOGIN_TOKENS; ++device)
        store->LogInWithPassword(user, QByteArray::number(device), Languages::English, now.addSecs(device));
    // The loop logs in one device more than MAX_LOGIN_TOKENS, each a second after the one before.
    // Device 0 therefore holds the oldest token and is pushed out, while device 1, the next
    // oldest, still works.
    EXPECT_FALSE(store->LogInWithToken(user, QByteArray::number(0), Languages::English, now.addDays(1)));
    EXPECT_TRUE(store->LogInWithToken(user, QByteArray::number(1), Languages::English, now.addDays(1)));

    store->ResetPassword(user, QStringLiteral("temporary-hash"));
    // The same token was accepted just before the reset, so the reset is what revoked it.
    EXPECT_FALSE(store->LogInWithToken(user, QByteArray::number(1), Languages::English, now.addDays(1)));
    EXPECT_EQ(store->PasswordHashOf(user), QStringLiteral("temporary-hash"));
    // The must-change flag is bit 1 of Flags, value 2.
    EXPECT_TRUE(store->Read(user)->Flags & (1 << 1)) << "a reset password must change";

    // A fresh token is needed here because the reset ended the earlier ones; the password change
    // below must end this one as well.
    store->LogInWithPassword(user, QByteArray("after-reset"), Languages::English, now);
    Store::AccountChange change;
    change.PasswordHash = QStringLiteral("new-hash");
    EXPECT_EQ(store->ChangeAccount(user, change), Clash::None);
    EXPECT_FALSE(store->LogInWithToken(user, QByteArray("after-reset"), Languages::English, now));
    EXPECT_FALSE(store->Read(user)->Flags & (1 << 1)) << "a new password lifts the must-change flag";
}

TEST_F(UserStoreTest, AnAccountChangeThatClashesChangesNothing)
{
    Registered(QStringLiteral("Anna"), QStringLiteral("anna@example.org"));
    const UserId bela = Registered(QStringLiteral("Bela"), QStringLiteral("bela@example.org"));
    Store::AccountChange change;
    // The new name is free and only the address clashes, so a store that wrote field by field
    // could leave the account half changed.
    change.UserName = QStringLiteral("Bela2");
    change.Email = QStringLiteral("ANNA@example.org");
    change.SymbolData = QStringLiteral("\u00C2_0V");
    EXPECT_EQ(store->ChangeAccount(bela, change), Clash::Email);
    auto record = store->Read(bela);
    EXPECT_EQ(record->UserName, QStringLiteral("Bela"));
    // Still the value that NewUser gave at registration.
    EXPECT_EQ(record->SymbolData, QStringLiteral("\u00C0ii_"));

    // An empty address in a change clears the stored one. The name and symbol set above are still
    // in the change, so this call applies them too.
    change.Email = QString();
    EXPECT_EQ(store->ChangeAccount(bela, change), Clash::None);
    record = store->Read(bela);
    EXPECT_EQ(record->UserName, QStringLiteral("Bela2"));
    EXPECT_EQ(record->Email, QString());
    EXPECT_EQ(record->SymbolData, QStringLiteral("\u00C2_0V"));
    // Cleared, the old address is free for another account; renamed, so is the old name.
    EXPECT_TRUE(store->Register(NewUser(QStringLiteral("Bela"), QStringLiteral("bela@example.org"))).Id);
}

TEST_F(UserStoreTest, RankOrdersPlayersOfALanguageByAchievementsThenStarsThenName)
{
    struct Player {
        const char* Name;
        qint32 Achievements;
        qint32 Stars;
        qint32 Parties;
        std::optional<qint32> Rank;
    };
    // Dora leads with 3 achievements despite having no stars. Anna, Bela and Cili tie at 1, so
    // Anna's 9 stars put her next, and Bela comes before Cili by name because both have 4. Edit
    // has the best figures but no parties played, so she gets no rank and does not push the others
    // down.
    const Player players[] = {
        {"Dora", 3, 0, 5, 1}, {"Anna", 1, 9, 5, 2}, {"Bela", 1, 4, 5, 3},
        {"Cili", 1, 4, 2, 4}, {"Edit", 9, 99, 0, std::nullopt},
    };
    std::vector<UserId> ids;
    for (const Player& p : players) {
        ids.push_back(Registered(QString::fromLatin1(p.Name)));
        store->Modify(ids.back(), [&](Store::UserRecord& r) {
            auto& stats = r.StatsOf(Languages::Espanol);
            stats.CompletedAchievementCount = p.Achievements;
            stats.StarCount = p.Stars;
            stats.PartyCount = p.Parties;
            return true;
        });
    }
    // Ranks are asked for only after all the players are stored, since each rank depends on the
    // others' figures.
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(store->RankOf(ids[i], Languages::Espanol), players[i].Rank) << players[i].Name;
    // Dora has figures in Spanish only, so she has no rank in English.
    EXPECT_EQ(store->RankOf(ids[0], Languages::English), std::nullopt);
}

} // namespace
} // namespace Quibblix::Server::Test
