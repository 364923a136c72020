/*
 * Plays through the popup for leaving a party, using fixed frame times. ShowPopup sets the star
 * text, a press on the leave button starts a countdown shown in the button's caption, and Update
 * advances it until the popup hides, plays the resign sound and calls the callback that closes the
 * game screen. Closing the popup earlier cancels all of that.
 */
#include "PracticeScreen.h"
#include "game/LeavePartyPopup.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace Quibblix::Game;
using namespace Qt::StringLiterals;

namespace {

class RecordedGameAudio : public IGameAudio {
public:
    std::vector<GameAudio> Played;
    void Play(GameAudio clip) override { Played.push_back(clip); }
};

class LeavePartyPopupTest : public testing::Test {
protected:
    RecordedGameAudio audio;
    RecordedGameplayAudio gameplayAudio;
    int gameScreenCloses = 0;
    LeavePartyPopup popup{audio, gameplayAudio, [this] { ++gameScreenCloses; }};

    // Frames of 1/8 s, which add up without rounding; the captions seen on the way.
    QStringList Run(float seconds)
    {
        QStringList captions;
        // Adds a caption only when it differs from the last one, so the result lists the changes
        // in order and not one entry per frame.
        for (int frame = 0; frame < qRound(seconds * 8.0f); ++frame) {
            popup.Update(0.125f);
            if (captions.isEmpty() || captions.last() != popup.ButtonLeavePartyParameter())
                captions.append(popup.ButtonLeavePartyParameter());
        }
        return captions;
    }
};

} // namespace

TEST_F(LeavePartyPopupTest, TheDescriptionAlwaysShowsASign)
{
    const std::pair<int, QString> cases[] = {{0, u"+0"_s}, {-2, u"-2"_s}, {3, u"+3"_s}};
    for (const auto& [stars, text] : cases) {
        popup.ShowPopup(stars);
        EXPECT_EQ(popup.DescriptionParameter(), text);
        EXPECT_EQ(popup.ButtonLeavePartyParameter(), QString());
    }
}

TEST_F(LeavePartyPopupTest, LeavingCountsDownFromFiveToZeroThenResigns)
{
    popup.ShowPopup(-1);
    popup.ButtonLeaveParty_Clicked();
    popup.ButtonLeaveParty_Clicked();
    EXPECT_EQ(audio.Played, std::vector<GameAudio>{GameAudio::ButtonAudio}) << "a second press starts nothing";

    // 5.875 s are 47 frames, one short of the six seconds in which 5 down to 0 are each shown for
    // a second. The single frame below completes them.
    EXPECT_EQ(Run(5.875f), (QStringList{u" (5)"_s, u" (4)"_s, u" (3)"_s, u" (2)"_s, u" (1)"_s, u" (0)"_s}));
    EXPECT_TRUE(popup.Shown());
    EXPECT_EQ(gameScreenCloses, 0);

    Run(0.125f);
    EXPECT_FALSE(popup.Shown());
    EXPECT_EQ(gameScreenCloses, 1);
    EXPECT_EQ(gameplayAudio.Count(GameplayAudio::ResignAudio), 1);
    // More frames after the end must not close the game screen a second time.
    Run(1.0f);
    EXPECT_EQ(gameScreenCloses, 1);
}

TEST_F(LeavePartyPopupTest, ClosingThePopupCancelsTheCountdown)
{
    popup.ShowPopup(-1);
    popup.ButtonLeaveParty_Clicked();
    Run(2.0f);
    popup.Close();
    Run(10.0f);
    EXPECT_EQ(gameScreenCloses, 0);

    popup.ShowPopup(-1);
    EXPECT_EQ(popup.ButtonLeavePartyParameter(), QString()) << "reopened without a countdown";
    // Ten seconds are more than a whole countdown, so one that had survived the closing would have
    // run out by now.
    Run(10.0f);
    EXPECT_EQ(gameScreenCloses, 0);
    popup.ButtonLeaveParty_Clicked();
    Run(6.0f);
    EXPECT_EQ(gameScreenCloses, 1);
}
