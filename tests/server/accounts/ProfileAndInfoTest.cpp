/*
 * Checks what the server tells a client about itself and about a user, and what it stores from the
 * client's reports. Users are registered in a chosen language, their records are edited directly
 * through Users(), and the answers of Info(), Profiles() and Reports() are compared with those
 * edits. Counts and statistics belong to a language, so most tests set up one language and look at
 * another as well.
 */
#include "AccountsTestSupport.h"

#include "common/UtcTime.h"

#include <limits>

namespace Quibblix::Server::Test {
namespace {

using Common::Languages;
using Common::Responses::ErrorCodes;

class ProfileAndInfoTest : public AccountsFixture {
protected:
    // Registers with a solved puzzle in the given language and remembers the session under the
    // user's name, because later calls need both the user id and the session id.
    UserId RegisterIn(const QString& name, Languages language)
    {
        auto request = Registration(name);
        request.Language = language;
        request.IAmNotRobotSolution = PuzzleAnswer();
        const auto answer = Service().RegisterUser(request, ADDRESS, now);
        EXPECT_EQ(answer.ErrorCode, ErrorCodes::OK);
        sessionOf[name] = answer.SessionID;
        return *Users().FindByName(name);
    }

    QHash<QString, QString> sessionOf;
};

TEST_F(ProfileAndInfoTest, ServerInfoCarriesTheSettingsTheTimeAndTheLanguagesCounts)
{
    RegisterIn(QStringLiteral("Anna"), Languages::Deutsch);
    RegisterIn(QStringLiteral("Bela"), Languages::Deutsch);
    RegisterIn(QStringLiteral("Cili"), Languages::Espanol);
    // Logging out lowers the online count but not the registered one: of Anna and Bela in German,
    // 1 stays online and 2 stay registered.
    Service().Logout(sessionOf[QStringLiteral("Bela")]);
    // The number of running parties comes from the fixture's parties object, indexed by language,
    // and reappears below as LanguagePartyOnlineCount.
    parties.Parties[int(Languages::Deutsch)] = 4;

    const auto info = accounts->Info().GetServerInfo(Languages::Deutsch, now);
    EXPECT_EQ(info.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(info.ServerTimeUTC, now);
    EXPECT_EQ(info.ClientVersionMinimum, QStringLiteral("1.2"));
    EXPECT_EQ(info.ClientVersionLatest, QStringLiteral("1.4"));
    EXPECT_EQ(info.RecommendedPartyPollTimeMilisec, settings.Info.RecommendedPartyPollTimeMilisec);
    EXPECT_EQ(info.MaxPartyPollTimeMilisec, settings.Info.MaxPartyPollTimeMilisec);
    EXPECT_EQ(info.ContinueButtonDecreaseWaitTimeSec, settings.Info.ContinueButtonDecreaseWaitTimeSec);
    EXPECT_EQ(info.MaxHintsToUseUpForMostConsecutivePartyDayAchievement,
              settings.Info.MaxHintsToUseUpForMostConsecutivePartyDayAchievement);
    EXPECT_EQ(info.StatisticsSendFrequencyMinutes, settings.Info.StatisticsSendFrequencyMinutes);
    EXPECT_EQ(info.LanguagePartyOnlineCount, 4);
    EXPECT_EQ(info.LanguageUserOnlineCount, 1) << "Bela logged out";
    EXPECT_EQ(info.LanguageUserRegisteredCount, 2);
    EXPECT_EQ(accounts->Info().GetServerInfo(Languages::Magyar, now).LanguageUserRegisteredCount, 0);
}

TEST_F(ProfileAndInfoTest, ChangingTheLanguageMovesTheCountsAndTheProfileToIt)
{
    const UserId anna = RegisterIn(QStringLiteral("Anna"), Languages::Deutsch);
    // Hungarian statistics are stored before the switch, so the profile that comes back can only
    // show 6 stars if it reads the new language. The party count matters too: without a party
    // played in a language there is no rank in it.
    Users().Modify(anna, [](Store::UserRecord& r) {
        r.StatsOf(Languages::Magyar).StarCount = 6;
        r.StatsOf(Languages::Magyar).PartyCount = 2;
        return true;
    });
    const auto changed =
        accounts->Info().ChangeLanguage(anna, sessionOf[QStringLiteral("Anna")], Languages::Magyar, now);
    EXPECT_EQ(changed.LanguageUserOnlineCount, 1);
    EXPECT_EQ(changed.LanguageUserRegisteredCount, 1);
    ASSERT_TRUE(changed.UserProfile);
    EXPECT_EQ(changed.UserProfile->Language, Languages::Magyar);
    EXPECT_EQ(changed.UserProfile->StarCount(), 6);
    EXPECT_EQ(changed.UserProfile->RankPosition(), 1);
    // German loses its only user in both counts, so the switch moves the account's registered
    // language and not just the session's.
    EXPECT_EQ(accounts->Info().GetServerInfo(Languages::Deutsch, now).LanguageUserOnlineCount, 0);
    EXPECT_EQ(accounts->Info().GetServerInfo(Languages::Deutsch, now).LanguageUserRegisteredCount, 0);
}

// Stands in for another module that adds to a profile. It writes the user name and the language
// name into the news text, so the test can tell from "AnnaEspanol" that the right record and
// language were passed in, and it works out the lucky wheel flag from the stored time.
struct NewsPart final : Accounts::ProfilePart {
    void AddTo(Common::UserProfile& profile, const Store::UserRecord& user, Languages language,
               const QDateTime& nowUtc) override
    {
        profile.UnreadNews = QList<Common::News>{{1, QStringLiteral("Picture"), user.UserName + LanguageName(language)}};
        profile.SetLuckyWheelAvailable(user.LuckyWheelUtc <= nowUtc);
    }
};

TEST_F(ProfileAndInfoTest, AProfileShowsTheStoredFieldsTheLanguagesStatisticsAndWhatOtherModulesAdd)
{
    const UserId anna = RegisterIn(QStringLiteral("Anna"), Languages::English);
    // An hour ahead of now, so the wheel is not yet due.
    const QDateTime wheel = now.addSecs(3600);
    Users().Modify(anna, [&](Store::UserRecord& r) {
        r.HintCount = 5;
        r.ExtraLetter = QStringLiteral("Q");
        r.WatchedWords = QStringLiteral("ALMA");
        r.LuckyWheelUtc = wheel;
        // The stored flags claim that the wheel is available, while the part finds that it is not.
        // The profile can only end up false if the part runs after the stored flags are copied.
        r.Flags = Common::UserProfile::TRUSTED_UNKNOWN_WORD_SUBMITTER | Common::UserProfile::LUCKY_WHEEL_AVAILABLE;
        // The values go in by position. The checks below tie 3 to the stars, 1333 to the strength,
        // 10 and 4 to parties played and won, and the final 2 to completed achievements.
        r.StatsOf(Languages::Espanol) = {3, 1333, 10, 4, 9, 120, 11, 300, 2};
        return true;
    });
    NewsPart news;
    // The part has to be added before ProfileOf is called, or the profile would carry no news.
    accounts->Profiles().Add(news);
    const auto profile = accounts->Profiles().ProfileOf(anna, Languages::Espanol, now);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->HintCount, 5);
    EXPECT_EQ(profile->ExtraLetter, QStringLiteral("Q"));
    EXPECT_EQ(profile->WatchedWords, QStringLiteral("ALMA"));
    // The client receives this time as milliseconds counted from the year 0001, not from the Unix
    // epoch.
    EXPECT_EQ(profile->luckyWheelUTCticksMilisecOnly, Common::UtcTime::ToMillisecondsSince0001(wheel));
    EXPECT_TRUE(profile->TrustedUnknownWordSubmitter());
    EXPECT_FALSE(profile->LuckyWheelAvailable()) << "the part decides from the time";
    EXPECT_EQ(profile->StarCount(), 3);
    EXPECT_EQ(profile->Strength(), 1333);
    EXPECT_EQ(profile->PartyCount(), 10);
    EXPECT_EQ(profile->PartyWonCount(), 4);
    EXPECT_EQ(profile->CompletedAchievementCount(), 2);
    EXPECT_EQ(profile->RankPosition(), 1);
    EXPECT_EQ(profile->CountryCode, QStringLiteral("ZZ"));
    ASSERT_TRUE(profile->HasUnreadNews());
    EXPECT_EQ(profile->UnreadNews->front().Text, QStringLiteral("AnnaEspanol"));

    const auto english = accounts->Profiles().ProfileOf(anna, Languages::English, now);
    EXPECT_EQ(english->RankPosition(), Accounts::Profiles::NO_RANK) << "no party played in English";
    EXPECT_EQ(english->Strength(), 1200);
    // An id without a user gives an empty result instead of a blank profile.
    EXPECT_FALSE(accounts->Profiles().ProfileOf(anna + 100, Languages::English, now));
}

TEST_F(ProfileAndInfoTest, RatingAndSharingSetTheirFlagsAndCountEveryPress)
{
    const UserId anna = RegisterIn(QStringLiteral("Anna"), Languages::English);
    const QString session = sessionOf[QStringLiteral("Anna")];
    auto rated = accounts->Reports().PressedRateApp(anna, session, now);
    // A second press leaves the flag set but raises the stored counter to 2.
    rated = accounts->Reports().PressedRateApp(anna, session, now);
    ASSERT_EQ(rated.ErrorCode, ErrorCodes::OK);
    EXPECT_TRUE(rated.UserProfile->PressedRateApp());
    // Rating must not set the sharing flag; each has its own.
    EXPECT_FALSE(rated.UserProfile->PressedShareApp());
    const auto shared = accounts->Reports().PressedShareApp(anna, session, now);
    EXPECT_TRUE(shared.UserProfile->PressedShareApp());
    const auto record = Users().Read(anna);
    EXPECT_EQ(record->PressedRateAppCount, 2);
    EXPECT_EQ(record->PressedShareAppCount, 1);
}

TEST_F(ProfileAndInfoTest, ClientStatisticsAreKeptWithinBounds)
{
    const UserId anna = RegisterIn(QStringLiteral("Anna"), Languages::English);
    struct Case {
        qint32 Milliseconds;
        QString Picture;
        qint64 KeptMilliseconds;
        QString KeptPicture;
    };
    // An ordinary report is kept as it is. A time of -5 becomes 0 and the largest qint32 is cut to
    // MAX_ROUND_TRIP_MS. A name with characters such as "<", or one of 65 letters, is replaced by
    // an empty one and not shortened.
    const Case cases[] = {
        {250, QStringLiteral("DarkCurves"), 250, QStringLiteral("DarkCurves")},
        {-5, QStringLiteral("<script>"), 0, QString()},
        {std::numeric_limits<qint32>::max(), QString(65, u'a'), Accounts::ClientReports::MAX_ROUND_TRIP_MS, QString()},
    };
    for (const Case& c : cases) {
        Common::Requests::ClientStat stat;
        stat.avgCallRoundTripTimeMilisec = c.Milliseconds;
        stat.BackgroundPictureName = c.Picture;
        // Values out of range are corrected, not refused, so the client still gets OK.
        EXPECT_EQ(accounts->Reports().SetClientStat(anna, stat, now).ErrorCode, ErrorCodes::OK);
        // Reads the table directly. The same user reports three times, so the row found has to
        // hold the latest report each time.
        auto query = accounts->Database().Prepare(
            "SELECT avg_call_round_trip_ms, background_picture_name FROM client_stats WHERE user_id = ?1");
        query.Bind(1, anna);
        ASSERT_TRUE(query.Step());
        EXPECT_EQ(query.Int(0), c.KeptMilliseconds);
        EXPECT_EQ(query.Text(1), c.KeptPicture);
    }
}

} // namespace
} // namespace Quibblix::Server::Test
