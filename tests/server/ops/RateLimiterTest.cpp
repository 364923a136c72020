#include "server/ops/Config.h"
#include "server/ops/RateLimiter.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server;

namespace {

RateLimits Small()
{
    RateLimits limits;
    limits.General = {3, 1};
    limits.PerEndpoint = {{"Login", {2, 1.0 / 60}}};
    limits.BlockMs = 120'000;
    return limits;
}

} // namespace

TEST(RateLimiter, ABurstOverTheBucketBlocksTheAddressForTwoMinutesThatRetriesDoNotExtend)
{
    RateLimiter limiter(Small());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Admit("127.0.0.2", "PP", 0));
    EXPECT_FALSE(limiter.Admit("127.0.0.2", "PP", 0));
    // Tokens have come back by now, but the block holds, and trying does not move its end.
    for (qint64 t = 1000; t < 120'000; t += 1000)
        EXPECT_FALSE(limiter.Admit("127.0.0.2", "PP", t)) << t;
    EXPECT_TRUE(limiter.Admit("127.0.0.2", "PP", 120'000));
    // After the block the address starts with a full bucket.
    EXPECT_TRUE(limiter.Admit("127.0.0.2", "PP", 120'000));
    EXPECT_TRUE(limiter.Admit("127.0.0.2", "PP", 120'000));
    // Another address was never touched.
    EXPECT_TRUE(limiter.Admit("127.0.0.3", "PP", 1000));
}

TEST(RateLimiter, RequestsAtTheRefillRateAreNeverBlocked)
{
    RateLimiter limiter(Small());
    for (qint64 t = 0; t < 600'000; t += 1000)
        ASSERT_TRUE(limiter.Admit("127.0.0.2", "PP", t)) << t;
}

TEST(RateLimiter, LoginsHaveABucketOfTheirOwnOnTopOfTheGeneralOne)
{
    RateLimiter limiter(Small());
    EXPECT_TRUE(limiter.Admit("127.0.0.2", "Login", 0));
    EXPECT_TRUE(limiter.Admit("127.0.0.2", "Login", 10'000));
    // The general bucket is full again, the login bucket has gained a sixth of a token.
    EXPECT_FALSE(limiter.Admit("127.0.0.2", "Login", 20'000));
    EXPECT_FALSE(limiter.Admit("127.0.0.2", "PP", 21'000));
    EXPECT_TRUE(limiter.Admit("127.0.0.2", "PP", 140'000));
}

TEST(RateLimiter, SweepForgetsOnlyAddressesThatHaveNothingLeftToRemember)
{
    RateLimiter limiter(Small());
    limiter.Admit("idle", "PP", 0);
    for (int i = 0; i < 4; ++i)
        limiter.Admit("blocked", "PP", 0);
    limiter.Admit("login", "Login", 0);
    limiter.Sweep(10'000);
    // "idle" refilled after a second; the login bucket needs a minute; the block two.
    EXPECT_EQ(limiter.TrackedAddresses(), 2u);
    limiter.Sweep(60'000);
    EXPECT_EQ(limiter.TrackedAddresses(), 1u);
    limiter.Sweep(120'000);
    EXPECT_EQ(limiter.TrackedAddresses(), 0u);
}

TEST(RateLimiter, IsReadFromTheLimitsTable)
{
    const Config config = Config::Parse(R"(
        [limits]
        burst = 2
        per_second = 0.5
        block_seconds = 10
        [limits.Login]
        burst = 1
        per_minute = 6
    )");
    RateLimits limits = ReadRateLimits(config.Section("limits"));
    EXPECT_EQ(limits.General.Burst, 2);
    EXPECT_EQ(limits.General.PerSecond, 0.5);
    EXPECT_EQ(limits.BlockMs, 10'000);
    EXPECT_EQ(limits.PerEndpoint.at("Login").Burst, 1);
    EXPECT_DOUBLE_EQ(limits.PerEndpoint.at("Login").PerSecond, 0.1);
    // The other tight buckets keep their defaults, tighter than the general one.
    EXPECT_LT(limits.PerEndpoint.at("RegisterUser").PerSecond, limits.General.PerSecond);
    EXPECT_TRUE(config.UnreadKeys().empty());

    RateLimiter limiter(limits);
    EXPECT_TRUE(limiter.Admit("a", "Login", 0));
    EXPECT_FALSE(limiter.Admit("a", "Login", 1000));
    EXPECT_TRUE(limiter.Admit("a", "Login", 11'000));
}
