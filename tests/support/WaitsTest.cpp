/*
 * Tries both waiting helpers on real timers, once where the awaited thing comes and once where it
 * never does, so that success and the wording of the failure are both pinned down.
 */
#include "support/Waits.h"

#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quibblix::Test {
namespace {

using ::testing::HasSubstr;

TEST(WaitsTest, AConditionMetInTimeEndsTheWaitAndOneNeverMetFailsNamingWhatWasAwaited)
{
    bool done = false;
    QTimer::singleShot(20, [&done] { done = true; });
    EXPECT_TRUE(WaitUntil([&done] { return done; }, "the timer"));

    const ::testing::AssertionResult never = WaitUntil([] { return false; }, "the impossible", 30ms);
    ASSERT_FALSE(never);
    EXPECT_THAT(never.message(), HasSubstr("waited 30 ms in vain for the impossible"));
}

TEST(WaitsTest, ASignalWaitCountsEverySignalAndReportsHowManyCame)
{
    QTimer timer;
    timer.setInterval(5);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    timer.start();
    EXPECT_TRUE(WaitForSignal(ticks, "three ticks", 3));
    EXPECT_GE(ticks.count(), 3);

    timer.stop();
    // The spy keeps what it has caught, so without this the next wait would succeed at once on the
    // ticks already counted.
    ticks.clear();
    const ::testing::AssertionResult silent = WaitForSignal(ticks, "a stopped timer", 1, 30ms);
    ASSERT_FALSE(silent);
    EXPECT_THAT(silent.message(), HasSubstr("a stopped timer (0 of 1 signals"));
}

} // namespace
} // namespace Quibblix::Test
