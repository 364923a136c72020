/*
 * Feeds a flight frame times by hand and checks its height, opacity, frame rate vote and finish
 * report. Show puts it at the bottom and casts the vote, Update carries it along the curve, and
 * reaching the end hides it, withdraws the vote and calls OnFinished.
 */
#include "game/FlyUpAndFade.h"
#include "support/RecordedVotes.h"

#include <gtest/gtest.h>

using namespace Quibblix::Game;
using Quibblix::Test::RecordedVotes;

namespace {

class FlyUpAndFadeTest : public testing::Test {
protected:
    RecordedVotes votes;
    FlyUpAndFade flight{&votes};
    int finished = 0;

    void SetUp() override
    {
        flight.OnFinished = [this] { ++finished; };
    }
};

} // namespace

TEST_F(FlyUpAndFadeTest, RisesAlongTheCurveThenHidesAndReports)
{
    flight.Show();
    EXPECT_TRUE(flight.Visible());
    EXPECT_EQ(flight.Position(), QVector3D(0, 0, 0));
    EXPECT_FLOAT_EQ(flight.Opacity(), 0.0f);
    // Votes are kept under the flight's address, so an entry there means that this flight is still
    // asking for a frame rate.
    EXPECT_EQ(votes.Votes.at(&flight).first, IFrameRateVotes::Rate::Half);
    EXPECT_FLOAT_EQ(votes.Votes.at(&flight).second, 2.0f);

    // The curve is read at the flight's fraction: it fades in during the first tenth.
    struct Step {
        float deltaSec;
        float y;
        float opacity;
    };
    // The steps add up to 1.9 s of a 2 s flight that climbs 200 units a second: 1.5 s gives 300
    // and 1.9 s gives 380. The further 0.1 s below completes it.
    const Step steps[] = {{0.1f, 20.0f, 0.5f}, {0.1f, 40.0f, 1.0f}, {1.3f, 300.0f, 1.0f}, {0.4f, 380.0f, 1.0f}};
    for (const Step& step : steps) {
        flight.Update(step.deltaSec);
        EXPECT_NEAR(flight.Position().y(), step.y, 0.01f);
        EXPECT_NEAR(flight.Opacity(), step.opacity, 0.001f);
    }
    EXPECT_EQ(finished, 0);
    flight.Update(0.1f);
    EXPECT_FALSE(flight.Visible());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(votes.Votes.empty());
    flight.Update(1.0f);
    flight.Hide();
    EXPECT_EQ(finished, 1) << "a hidden flight does not finish again";
}

TEST_F(FlyUpAndFadeTest, ARestartedFlightReportsTheInterruptedOneAndStartsAtTheBottom)
{
    flight.Show();
    flight.Update(1.0f);
    flight.Hide();
    flight.Show();
    // The one report belongs to the flight cut short after 1 s; the new one is still under way.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(flight.Position(), QVector3D(0, 0, 0));
    EXPECT_TRUE(votes.Votes.contains(&flight));
}
