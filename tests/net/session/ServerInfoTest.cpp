/*
 * Tests for the estimate of the server's clock and for the values that server answers leave behind
 * in ServerInfo. Both ServerInfo and the device clock are reached through static calls, so what a
 * test sets would outlive it; TearDown clears the two. A test fixes the device's time first, hands
 * in an answer and then reads the results back.
 */
#include "net/session/ServerInfo.h"
#include "platform/UtcClock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Net::ServerInfo;

// Gives an instant on one fixed day; the appended Z makes it UTC, so results do not depend on the
// machine's time zone.
QDateTime At(const QString& time) { return QDateTime::fromString(u"2026-12-26T"_s + time + u"Z"_s, Qt::ISODateWithMs); }

class ServerInfoTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ServerInfo::Reset();
        Platform::UtcClock::SetNow(QDateTime());
    }
};

// The server stamped its answer 10:00:00.000; it travelled half of a 0.4 s round trip; the device
// says 09:59:00.000. The server is 60.2 s ahead.
TEST_F(ServerInfoTest, TheServersClockIsEstimatedFromItsStampAndHalfTheRoundTrip)
{
    EXPECT_EQ(ServerInfo::Values().RecommendedPartyPollTimeMilisec, 1000);
    Platform::UtcClock::SetNow(At(u"09:59:00.000"_s));
    EXPECT_EQ(ServerInfo::GetServerTimeUTCEstimated(), At(u"09:59:00.000"_s)) << "no difference before the first";
    ServerInfo::SyncServerTimeUTC(At(u"10:00:00.000"_s), 0.4f);
    Platform::UtcClock::SetNow(At(u"09:59:10.000"_s));
    // What is kept is the difference, not the estimate: ten seconds later on the device, 09:59:10
    // plus 60.2 s gives 10:00:10.200.
    EXPECT_EQ(ServerInfo::GetServerTimeUTCEstimated(), At(u"10:00:10.200"_s));
}

TEST_F(ServerInfoTest, AnAnswerReplacesEveryValueAndALanguageChangeOnlyTheCounts)
{
    Platform::UtcClock::SetNow(At(u"09:00:00.000"_s));
    Common::Responses::ServerInfoResponse answer;
    answer.ServerTimeUTC = At(u"09:00:05.000"_s);
    answer.ClientVersionLatest = u"1.2"_s;
    answer.RecommendedPartyPollTimeMilisec = 800;
    answer.StatisticsSendFrequencyMinutes = 30;
    answer.LanguageUserOnlineCount = 7;
    QSignalSpy refreshed(&ServerInfo::Events(), &Net::ServerInfoEvents::OnRefreshed);
    // With a round trip of 0 the difference is exactly the 5 s between the two clocks.
    ServerInfo::RefreshFrom(answer, 0);
    EXPECT_EQ(ServerInfo::Values().ClientVersionLatest, u"1.2"_s);
    EXPECT_EQ(ServerInfo::Values().RecommendedPartyPollTimeMilisec, 800);
    EXPECT_EQ(ServerInfo::Values().StatisticsSendFrequencyMinutes, 30);
    EXPECT_EQ(ServerInfo::GetServerTimeUTCEstimated(), At(u"09:00:05.000"_s));

    Common::Responses::ChangeLanguageResponse change;
    change.LanguageUserOnlineCount = 3;
    change.LanguagePartyOnlineCount = 1;
    ServerInfo::RefreshFrom(change);
    EXPECT_EQ(ServerInfo::Values().LanguageUserOnlineCount, 3);
    EXPECT_EQ(ServerInfo::Values().LanguagePartyOnlineCount, 1);
    // Still 800 from the first answer: the language change must not put back the default of 1000.
    EXPECT_EQ(ServerInfo::Values().RecommendedPartyPollTimeMilisec, 800);
    EXPECT_EQ(refreshed.count(), 2);
}

} // namespace
} // namespace Quibblix::Test
