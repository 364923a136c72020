/*
 * Checks the conversion between UTC times and counts of milliseconds or seconds since the start of
 * year 1, and a round end that is stored in such seconds.
 */
#include "common/PartyInfo.h"
#include "common/UtcTime.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;

TEST(UtcTime, CountsFromTheFirstDayOfYearOne)
{
    const QDateTime start(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(UtcTime::MinValue(), start);
    EXPECT_EQ(UtcTime::ToMillisecondsSince0001(start), 0);
    const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    // From year 1 to 1970 there are 719162 days, and 719162 * 86400 gives 62135596800 seconds.
    EXPECT_EQ(UtcTime::ToMillisecondsSince0001(epoch), 62'135'596'800'000LL);
    EXPECT_EQ(UtcTime::ToSecondsSince0001(epoch), 62'135'596'800LL);
}

TEST(UtcTime, MillisecondsRoundTripAndSecondsTruncate)
{
    const QDateTime time(QDate(2026, 12, 23), QTime(23, 59, 58, 999), Qt::UTC);
    const qint64 ms = UtcTime::ToMillisecondsSince0001(time);
    EXPECT_EQ(UtcTime::FromMillisecondsSince0001(ms), time);
    // QDateTime compares moments, not time specs, so the line above would also pass for a local
    // time.
    EXPECT_EQ(UtcTime::FromMillisecondsSince0001(ms).timeSpec(), Qt::UTC);
    EXPECT_EQ(UtcTime::ToSecondsSince0001(time), ms / 1000);
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(UtcTime::FromSecondsSince0001(ms / 1000), time.addMSecs(-999));

    // Noon at an offset of 7200 seconds is 10:00 in UTC. The moment survives the round trip, the
    // offset does not.
    const QDateTime local(QDate(2026, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, 7200);
    EXPECT_EQ(UtcTime::FromMillisecondsSince0001(UtcTime::ToMillisecondsSince0001(local)),
              QDateTime(QDate(2026, 6, 1), QTime(10, 0), Qt::UTC));
}

TEST(PartyInfo, RoundEndInWholeSeconds)
{
    PartyInfo info;
    EXPECT_EQ(info.TimeWhenRoundEndsUTC(), UtcTime::MinValue()) << "absent means the minimum time";
    EXPECT_EQ(info.State, Party::States::RoundPlaying);
    EXPECT_TRUE(info.UserListData.isNull());

    const QDateTime end(QDate(2026, 12, 23), QTime(8, 30, 15, 640), Qt::UTC);
    info.SetTimeWhenRoundEndsUTC(end);
    EXPECT_EQ(info.timeWhenRoundEndsUTCsec, UtcTime::ToMillisecondsSince0001(end) / 1000);
    // The 640 milliseconds are lost in storage, so the time read back is earlier than the one set.
    EXPECT_EQ(info.TimeWhenRoundEndsUTC(), QDateTime(QDate(2026, 12, 23), QTime(8, 30, 15), Qt::UTC));
}
