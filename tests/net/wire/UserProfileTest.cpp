/*
 * Exercises the profile and leaderboard entry types without any server: defaults, encoding, flag
 * bits, text form and sort order. Profiles are mostly built from one fixed time, which makes the
 * time-dependent member predictable. Numeric properties are read from a positional array that may
 * be shorter than the number of properties, and several tests depend on that. The leaderboard test
 * also sets the process-wide default locale, since names are compared as its last criterion.
 */
#include "net/wire/UserProfile.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;
using Quibblix::Wire::Decode;
using Quibblix::Wire::Encode;

namespace {

// The 250 ms are there to show that the profile keeps milliseconds. Midnight on this date is
// 738945 days after 0001-01-01; times 86400000, plus 43200250 for the time of day, gives the
// 63844891200250 expected below.
const QDateTime NOW(QDate(2024, 3, 1), QTime(12, 0, 0, 250), Qt::UTC);

TEST(UserProfile, DefaultStandsForAUserWhoHasNotLoggedIn)
{
    const UserProfile profile(NOW);
    EXPECT_EQ(profile.UserName, u""_s);
    EXPECT_EQ(profile.SymbolInfo(), UserSymbolInfo::CreateDefault());
    EXPECT_EQ(profile.CountryCode, u"ZZ"_s);
    EXPECT_EQ(profile.RankPosition(), 10000);
    EXPECT_EQ(profile.Strength(), 1200);
    EXPECT_EQ(profile.StarCount() + profile.PartyWonCount() + profile.PartyCount() + profile.CompletedAchievementCount(), 0);
    EXPECT_EQ(profile.Language, Languages::English);
    EXPECT_EQ(profile.flags, UserProfile::LUCKY_WHEEL_AVAILABLE);
    // 2024-03-01T12:00:00.250 in whole milliseconds since 0001-01-01.
    EXPECT_EQ(profile.luckyWheelUTCticksMilisecOnly, 63844891200250);
    EXPECT_EQ(profile.ExtraLetter, u""_s);
    // QString's == treats null and empty as equal, so the comparison above can't tell them apart.
    // The difference matters because the two can be written differently.
    EXPECT_FALSE(profile.ExtraLetter.isNull());
    EXPECT_EQ(profile.HintCount, 0);
    EXPECT_FALSE(profile.Email.isNull());
    EXPECT_FALSE(profile.NewlyCompletedAchievements);
    EXPECT_FALSE(profile.UnreadNews);
    EXPECT_FALSE(profile.WatchedWords.isNull());
}

TEST(UserProfile, IsWrittenInTheFullMemberOrder)
{
    UserProfile profile(NOW);
    profile.UserName = u"anna"_s;
    profile.UnreadNews = QList<News>{{3, u"n1"_s, u"Hi"_s}};
    // "V" has two numbers because a default profile stores just rank and strength; the counts that
    // read as zero are not written. A list that was not set is written as null.
    EXPECT_EQ(Encode(profile),
              "{\"V\":[10000,1200],\"N\":\"anna\",\"I\":\"\xC3\x80ii_\",\"C\":\"ZZ\",\"L\":1,\"F\":1,"
              "\"T\":63844891200250,\"E\":\"\",\"H\":0,\"M\":\"\",\"A\":null,"
              "\"Y\":[{\"D\":3,\"S\":\"n1\",\"T\":\"Hi\"}],\"W\":\"\"}");
}

TEST(UserProfile, EachFlagIsOneBit)
{
    UserProfile profile;
    // 5 = 1 + 4, so exactly two of the six properties below are on.
    profile.flags = 5;
    EXPECT_TRUE(profile.LuckyWheelAvailable());
    EXPECT_FALSE(profile.PasswordMustChange());
    EXPECT_TRUE(profile.TrustedUnknownWordSubmitter());
    EXPECT_FALSE(profile.PressedShareApp());
    EXPECT_FALSE(profile.PressedRateApp());
    EXPECT_FALSE(profile.LastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage());

    // Starting from zero shows which bit each setter owns: 2, 16 and 32, or 50 together. Clearing
    // the 16 must leave 34, with the neighbouring bits untouched.
    profile.flags = 0;
    profile.SetPasswordMustChange(true);
    profile.SetPressedRateApp(true);
    profile.SetLastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage(true);
    EXPECT_EQ(profile.flags, 2 | 16 | 32);
    profile.SetPressedRateApp(false);
    EXPECT_EQ(profile.flags, 2 | 32);
}

TEST(UserProfile, TextForm)
{
    UserProfile profile(NOW);
    EXPECT_EQ(profile.ToString(),
              u"UserName=<none>\nSymbolInfo=\u00C0ii_\nLanguage=English\nRankPosition=10000\nStrength=1200\n"
              u"StarCount=0\nPartyCount=0\nPartyWonCount=0\nPasswordMustChange=False\nEmail=\n"
              u"TrustedUnknownWordSubmitter=False\nCompletedAchievementCount=0\nNewlyComplatedAchivements.Count=0\n"
              u"UnreadNews.Count=0"_s);
    // The %2 would be replaced if the text were put together with chained QString::arg calls, so
    // it checks that a name is inserted as plain text.
    profile.UserName = u"%2 anna"_s;
    profile.Language = Languages::Deutsch;
    profile.SetTrustedUnknownWordSubmitter(true);
    // Creates a list of two default elements, while the next line creates a list that is present
    // but empty and must be counted as 0.
    profile.NewlyCompletedAchievements.emplace(2);
    profile.UnreadNews.emplace();
    const QString text = profile.ToString();
    EXPECT_TRUE(text.startsWith(u"UserName=%2 anna\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\nLanguage=Deutsch\n"_s));
    EXPECT_TRUE(text.contains(u"\nTrustedUnknownWordSubmitter=True\n"_s));
    EXPECT_TRUE(text.endsWith(u"\nNewlyComplatedAchivements.Count=2\nUnreadNews.Count=0"_s));
}

TEST(TopUser, SlotsFillTheNumbersAndAbsentSlotsReadZero)
{
    const auto user = Decode<TopUser>(R"({"V":[3,1500],"N":"anna","I":"x"})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->RankPosition(), 3);
    EXPECT_EQ(user->Strength(), 1500);
    EXPECT_EQ(user->PartyWonCount() + user->PartyCount() + user->CompletedAchievementCount() + user->StarCount(), 0);
    // Reading absent slots must not lengthen the array, or encoding the entry again would give a
    // different body.
    EXPECT_EQ(user->Values.size(), 2);
}

TEST(TopUser, ConstructorOrderAndTextForm)
{
    // The constructor takes stars before parties won, but the wire order is rank, strength, won,
    // played, achievements, stars. All six numbers differ, so a swapped pair would show up.
    const TopUser user(u"bob"_s, UserSymbolInfo(u"\u00C2_0V"_s), u"HU"_s, 7, 1600, 40, 5, 20, 3);
    EXPECT_EQ(user.ToString(), u"UserName=bob\nCompletedAchievementCount=3\nStarCount=40\nRankPosition=7\n"
                               u"SymbolInfo=\u00C2_0V\nCountryCode=HU\nStrength=1600\nPartyCount=20\nPartyWonCount=5\n"_s);
    EXPECT_EQ(Encode(user), "{\"V\":[7,1600,5,20,3,40],\"N\":\"bob\",\"I\":\"\xC3\x82_0V\",\"C\":\"HU\"}");
}

TEST(TopUser, LeaderboardOrder)
{
    // Fixes the collation: in English anna sorts before Bob, whereas by character code the capital
    // B would come first.
    QLocale::setDefault(QLocale(QLocale::English));
    const auto entry = [](QString name, qint32 stars, qint32 achievements) {
        return TopUser(std::move(name), UserSymbolInfo(), QString(), 0, 0, stars, 0, 0, achievements);
    };
    const TopUser anna = entry(u"anna"_s, 10, 2);
    // A negative result puts this entry ahead, and any entry goes ahead of null.
    EXPECT_EQ(anna.CompareTo(nullptr), -1);
    EXPECT_EQ(anna.CompareTo(&anna), 0);
    const TopUser moreAchievements = entry(u"zed"_s, 0, 5);
    // Achievements decide before stars: 5 - 2 = 3, although anna has 10 stars to zed's 0.
    EXPECT_EQ(anna.CompareTo(&moreAchievements), 3);
    const TopUser moreStars = entry(u"zed"_s, 15, 2);
    EXPECT_EQ(anna.CompareTo(&moreStars), 5);
    EXPECT_EQ(moreStars.CompareTo(&anna), -5);
    const TopUser bob = entry(u"Bob"_s, 10, 2);
    EXPECT_LT(anna.CompareTo(&bob), 0);
    EXPECT_GT(bob.CompareTo(&anna), 0);
    const TopUser nameless = entry(QString(), 10, 2);
    EXPECT_LT(nameless.CompareTo(&anna), 0);
    const TopUser emptyName = entry(u""_s, 10, 2);
    EXPECT_EQ(nameless.CompareTo(&emptyName), 0);
    // Extreme counts still order by sign.
    const TopUser most = entry(u"b"_s, 2147483647, 0);
    // The true difference is 4294967295, which wraps to -1 in 32 bits and would reverse the order.
    EXPECT_GT(entry(u"a"_s, -2147483647 - 1, 0).CompareTo(&most), 0);
}

} // namespace
