#pragma once

#include "game/screen/OnlineSceneTest.h"
#include "server/support/ServerProcess.h"

namespace Quibblix::Test {

// The real scene against the real game server in a process of its own, which knows the account
// "Anna" and sends two bots into every party at once; each test fixture sets the rounds' times.
class ServerSceneTest : public OnlineSceneTest {
protected:
    static inline const QString PASSWORD = QStringLiteral("Secret-pass-123");

    ServerSceneTest(int roundTimeSec, int rounds, int warmUpShorterBySec)
        : server(QStringLiteral("[parties]\nround_time_sec = %1\nrounds = %2\nwarm_up_shorter_by_sec = %3\n"
                                "round_ended_time_sec = 3\nmin_pause_sec = 0\n[bots]\ncount = 2\njoin_after_sec = 0\n")
                     .arg(roundTimeSec)
                     .arg(rounds)
                     .arg(warmUpShorterBySec))
    {
    }

    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(server.AddUser(QStringLiteral("Anna"), PASSWORD));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseTheServer();
    }

    void UseTheServer() { UseServer(QStringLiteral("https://127.0.0.1:%1/").arg(server.Port()), server.Thumbprint()); }

    bool Shows(Common::Party::States state, int round) const
    {
        const Common::Party* party = game->GetParty();
        return game->Visible() && party && party->State() == state && party->RoundIndex() == round;
    }

    Tests::ServerProcess server;
};

} // namespace Quibblix::Test
