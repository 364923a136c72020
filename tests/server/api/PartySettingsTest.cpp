/*
 * Parses configuration text into party settings and checks that keys land in the right rules, that
 * missing keys take defaults and that bad values throw ConfigError.
 */
#include "server/api/PartySettings.h"

#include "server/ops/Config.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server;

namespace {

TEST(PartySettings, ReadsItsTablesAndRefusesValuesOutOfRange)
{
    const Config config = Config::Parse(R"(
[parties]
round_time_sec = 60
rounds = 3
friend_rounds_min = 2
friend_rounds_max = 5
dictionaries = "/srv/dic"
[bots]
count = 1
strength = 2500
in_friend_parties = true
[maintenance]
scheduled = true
)");
    const Api::PartySettings settings = Api::ReadPartySettings(config, 1.5f);
    EXPECT_EQ(settings.Rules.RoundTimeSec, 60);
    EXPECT_EQ(settings.Rules.MaxRoundIndex, 3);
    EXPECT_EQ(settings.Rules.FriendRounds.Min, 2);
    EXPECT_EQ(settings.Rules.FriendRounds.Max, 5);
    // No key above sets this, so 300 is the default.
    EXPECT_EQ(settings.Rules.FriendRoundTimeSec.Max, 300);
    EXPECT_EQ(settings.Rules.Bots.Count, 1);
    EXPECT_EQ(settings.Rules.Bots.Strength, 2500);
    EXPECT_TRUE(settings.Rules.Bots.InFriendParties);
    // Comes from the second argument, not from the text.
    EXPECT_FLOAT_EQ(settings.Rules.ContinueDecreaseSec, 1.5f);
    EXPECT_TRUE(settings.MaintenanceScheduled);
    EXPECT_EQ(settings.DictionaryFolder, QStringLiteral("/srv/dic"));
    // Must follow ReadPartySettings: it shows that the reader asked for each key above.
    EXPECT_TRUE(config.UnreadKeys().empty());

    EXPECT_FALSE(Api::ReadPartySettings(Config(), 2).MaintenanceScheduled);
    // Besides single values out of range, a minimum above its maximum (5 and 4) and text in place
    // of a number must throw.
    for (const char* bad : {"[parties]\nrounds = 0", "[parties]\nfriend_rounds_min = 5\nfriend_rounds_max = 4",
                            "[bots]\ncount = 6", "[bots]\nstrength = 100", "[parties]\nround_time_sec = \"long\""})
        EXPECT_THROW(Api::ReadPartySettings(Config::Parse(bad), 2), ConfigError) << bad;
}

} // namespace
