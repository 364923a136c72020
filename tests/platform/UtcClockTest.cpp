/*
 * Checks a process-wide clock that either follows the system or is pinned to a set moment. Each
 * test may leave it pinned, so the fixture returns it to system time afterwards.
 */
#include "platform/UtcClock.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Quibblix::Platform;

namespace {

class UtcClockTest : public ::testing::Test {
protected:
    void TearDown() override { UtcClock::UseSystemTime(); }
};

TEST_F(UtcClockTest, PinnedClockStandsStillUntilAdvanced)
{
    // 2026 is not a leap year, so 45 seconds on from 23:59:30 is 00:00:15 on 1 March.
    const QDateTime moment(QDate(2026, 2, 28), QTime(23, 59, 30), Qt::UTC);
    UtcClock::SetNow(moment);
    EXPECT_EQ(UtcClock::Now(), moment);
    EXPECT_EQ(UtcClock::Now(), moment);

    UtcClock::Advance(45'000);
    EXPECT_EQ(UtcClock::Now(), QDateTime(QDate(2026, 3, 1), QTime(0, 0, 15), Qt::UTC));
}

TEST_F(UtcClockTest, PinnedLocalTimeIsKeptInUtc)
{
    UtcClock::SetNow(QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone(3600 * 2)));
    // Comparing QDateTimes compares instants, so the conversion to UTC needs its own check.
    EXPECT_EQ(UtcClock::Now().timeSpec(), Qt::UTC);
    EXPECT_EQ(UtcClock::Now().time(), QTime(10, 0));
}

TEST_F(UtcClockTest, SystemTimeReturnsAfterThePin)
{
    UtcClock::SetNow(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    UtcClock::UseSystemTime();
    EXPECT_FALSE(UtcClock::IsPinned());
    EXPECT_LE(qAbs(UtcClock::Now().secsTo(QDateTime::currentDateTimeUtc())), 5);
    EXPECT_EQ(UtcClock::Now().timeSpec(), Qt::UTC);
}

TEST_F(UtcClockTest, AdvancingTheSystemClockPinsItThere)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // Advancing an unpinned clock starts from the current time and pins the result. The 5 seconds
    // of tolerance below allow for a slow run.
    UtcClock::Advance(3'600'000);
    EXPECT_TRUE(UtcClock::IsPinned());
    EXPECT_NEAR(double(before.secsTo(UtcClock::Now())), 3600.0, 5.0);
}

} // namespace
