/*
 * Checks how the process-wide session takes in profiles and login responses, what survives a
 * refresh or a logout, and when OnRefreshed is raised. The fixture resets the session before and
 * after each test, since its state is static and would otherwise leak into the next one. The
 * helpers build small profiles and reduce them to achievement keys for comparison.
 */
#include "app/root/Session.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Achievements::AchievementProgressForUI;
using Common::Responses::LoginResponse;
using Common::UserProfile;
using Root::Session;

AchievementProgressForUI Achievement(qint32 key)
{
    AchievementProgressForUI achievement;
    achievement.SetInt(0, key);
    return achievement;
}

UserProfile Profile(const QString& name, std::optional<QList<AchievementProgressForUI>> newlyCompleted)
{
    UserProfile profile(QDateTime::currentDateTimeUtc());
    profile.UserName = name;
    profile.Email = u"a@b.c"_s;
    profile.NewlyCompletedAchievements = std::move(newlyCompleted);
    return profile;
}

// A profile without a list gives no keys, the same result as one with an empty list.
QList<qint32> KeysOf(const UserProfile& profile)
{
    QList<qint32> keys;
    for (const auto& achievement : profile.NewlyCompletedAchievements.value_or(QList<AchievementProgressForUI>{}))
        keys << qint32(achievement.TransKey());
    return keys;
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { Session::Reset(); }
    void TearDown() override { Session::Reset(); }
};

TEST_F(SessionTest, AchievementsNotShownYetSurviveARefreshAfterTheNewOnes)
{
    Session::RefreshFrom(Profile(u"anna"_s, QList{Achievement(11), Achievement(12)}));
    // Attached after the first refresh, so the count of 1 below belongs to the second refresh
    // alone.
    QSignalSpy refreshed(&Session::Events(), &Root::SessionEvents::OnRefreshed);
    Session::RefreshFrom(Profile(u"anna"_s, QList{Achievement(13)}));
    EXPECT_EQ(KeysOf(Session::UserProfile()), (QList<qint32>{13, 11, 12}));
    EXPECT_EQ(refreshed.count(), 1);

    // This refresh raises the second signal, which is why 2 is still right after the empty profile
    // below.
    Session::RefreshFrom(Profile(u"anna"_s, std::nullopt));
    EXPECT_EQ(KeysOf(Session::UserProfile()), (QList<qint32>{13, 11, 12})) << "a profile without a list takes the kept one";

    Session::RefreshFrom(std::optional<UserProfile>());
    EXPECT_EQ(refreshed.count(), 2) << "no profile changes nothing and raises nothing";
    EXPECT_EQ(Session::UserName(), u"anna"_s);
}

TEST_F(SessionTest, ALoginSetsTheSessionAndALogoutForgetsItButKeepsTheProfile)
{
    LoginResponse login;
    login.SessionID = u"P1-abc"_s;
    login.PasswordHash = u"token"_s;
    login.UserProfile = Profile(u"bela"_s, std::nullopt);
    Session::RefreshFrom(login);
    EXPECT_TRUE(Session::IsLoggedIn());
    EXPECT_EQ(Session::ID(), u"P1-abc"_s);
    EXPECT_EQ(Session::PasswordHash(), u"token"_s);
    EXPECT_EQ(Session::UserName(), u"bela"_s);

    // Attached after the login, so it counts only what the logout raises.
    QSignalSpy refreshed(&Session::Events(), &Root::SessionEvents::OnRefreshed);
    Session::Logout();
    EXPECT_EQ(Session::ID(), Session::NO_SESSION_ID);
    EXPECT_EQ(Session::UserName(), u"bela"_s) << "the login window shows it";
    // QString calls a null string empty as well, so the null check needs its own line.
    EXPECT_TRUE(Session::UserProfile().Email.isEmpty());
    EXPECT_FALSE(Session::UserProfile().Email.isNull()) << "written as \"\", not null";
    EXPECT_EQ(refreshed.count(), 0);
}

} // namespace
} // namespace Quibblix::Test
