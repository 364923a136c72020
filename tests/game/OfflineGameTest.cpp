#include "PracticeScreen.h"
#include "common/CommonHelper.h"
#include "i18n/LanguageGuard.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;
using Quibblix::I18n::Trans;
using States = Quibblix::Common::Party::States;

namespace {

class OfflineGameTest : public testing::Test {
protected:
    LanguageGuard english{Languages::English};
    PracticeScreen screen;
    OfflineGame& game = screen.Game;

    // Frames of 1/60 s from the start, counted as the frame loop counts them.
    qint64 frame = 0;
    QDateTime FrameTime() const { return PracticeScreen::Start.addMSecs(qRound64(frame * 1000.0 / 60.0)); }
    void RunFrame()
    {
        ++frame;
        game.AnimatePartyManually(frame, FrameTime());
    }
    void RunFramesUntil(double seconds)
    {
        while (frame * 1000.0 / 60.0 < seconds * 1000.0)
            RunFrame();
    }
};

} // namespace

TEST_F(OfflineGameTest, OpeningBuildsALocalPartyOfOnePlayer)
{
    game.Open(QString(), PracticeScreen::Start);
    const auto* party = game.GetParty();
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->IsOfflinePractice());
    EXPECT_EQ(party->Language(), Languages::English);
    EXPECT_EQ(party->RandomWordProvider, nullptr);
    EXPECT_EQ(party->RoundIndex(), 0);
    EXPECT_EQ(party->State(), States::RoundPlaying);
    EXPECT_EQ(party->Letters(), u"STRANGE"_s);
    EXPECT_EQ(party->TimeToEnterNextStateUTC(), PracticeScreen::Start.addSecs(OfflineGame::ROUND_TIME_SEC));
    ASSERT_EQ(party->UserList.size(), 1u);
    EXPECT_EQ(game.GetUser(), party->UserList.front().get());
    EXPECT_EQ(game.GetUser()->UserName, Trans::Get(Trans::Game::DefaultUserNameForOfflineGame));
    EXPECT_EQ(game.GetUser()->Strength, 1000);
    EXPECT_EQ(game.GetUser()->RankPosition(), 1);
    EXPECT_EQ(game.GetUser()->SymbolInfo.Symbol(), QChar(0x00C0));
    EXPECT_FLOAT_EQ(game.GetUser()->SymbolInfo.R(), 1.0f);

    EXPECT_EQ(screen.StatesSetUp, std::vector<States>{States::RoundPlaying});
    EXPECT_EQ(screen.Entry.LetterFolder.Count(), 7);
    EXPECT_EQ(screen.HintCount, 3);
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::RoundStartedAudio), 1);

    PracticeScreen named;
    named.Game.Open(u"Kim"_s, PracticeScreen::Start);
    EXPECT_EQ(named.Game.GetUser()->UserName, u"Kim"_s);

    game.Close();
    EXPECT_EQ(game.GetParty(), nullptr);
    EXPECT_EQ(game.GetUser(), nullptr);
}

TEST_F(OfflineGameTest, TheRoundEndsWithinFourFramesOfItsEndByTheLocalClock)
{
    game.Open(QString(), PracticeScreen::Start);
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC - 0.01);
    EXPECT_EQ(game.GetParty()->State(), States::RoundPlaying);

    const qint64 lastPlayingFrame = frame;
    while (game.GetParty()->State() == States::RoundPlaying && frame < lastPlayingFrame + 20)
        RunFrame();
    EXPECT_EQ(game.GetParty()->State(), States::RoundEnded);
    EXPECT_EQ(frame % 4, 0) << "the clock looks at every fourth frame only";
    EXPECT_LE(frame - lastPlayingFrame, 5);
    EXPECT_EQ(screen.StatesSetUp.back(), States::RoundEnded);
    EXPECT_FALSE(screen.Entry.LetterFolderVisible);
    EXPECT_FALSE(screen.IsRoundPlaying());

    EXPECT_EQ(game.GetParty()->TimeToEnterNextStateUTC(), FrameTime().addSecs(OfflineGame::ROUND_ENDED_TIME_SEC));
    // Typing after the end does nothing.
    screen.Type(u"rang\n"_s);
    EXPECT_EQ(game.GetUser()->RoundScore(), 0);
}

TEST_F(OfflineGameTest, AnEndedRoundWaitsForContinueOrItsOwnEnd)
{
    game.Open(QString(), PracticeScreen::Start);
    screen.Type(u"strange\n"_s);
    EXPECT_EQ(game.GetUser()->RoundScore(), 49);
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + 1);
    ASSERT_EQ(game.GetParty()->State(), States::RoundEnded);
    EXPECT_EQ(game.GetUser()->RoundScore(), 49) << "the round-ended window shows the round just played";

    // Continue starts the next round at once, with zero scores.
    game.StartNewRound(PracticeScreen::Start.addSecs(100));
    EXPECT_EQ(game.GetParty()->State(), States::RoundPlaying);
    EXPECT_EQ(game.GetParty()->RoundIndex(), 0);
    EXPECT_EQ(game.GetUser()->RoundScore(), 0);
    EXPECT_EQ(game.GetUser()->PartyScore(), 0);
    EXPECT_FALSE(game.GetUser()->FoundLongestWord());
    EXPECT_TRUE(game.GetUser()->FoundWords.isEmpty());
    EXPECT_TRUE(screen.FoundWords.isEmpty());
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::RoundStartedAudio), 2);

    screen.Type(u"strange\n"_s);
    EXPECT_EQ(game.GetUser()->RoundScore(), 49) << "STRANGE is new in the new round";

    // Left alone, an ended round gives way to the next one after fifteen minutes.
    frame = 0;
    game.StartNewRound(PracticeScreen::Start);
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + 1);
    ASSERT_EQ(game.GetParty()->State(), States::RoundEnded);
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + OfflineGame::ROUND_ENDED_TIME_SEC + 1);
    EXPECT_EQ(game.GetParty()->State(), States::RoundPlaying);
}

TEST_F(OfflineGameTest, NothingHappensBeforeOpening)
{
    game.AnimatePartyManually(4, PracticeScreen::Start.addSecs(1000));
    QStringList found;
    game.AddFoundWord(u"RANG"_s, found);
    game.StartNewRound(PracticeScreen::Start);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(screen.StatesSetUp.empty());
}
