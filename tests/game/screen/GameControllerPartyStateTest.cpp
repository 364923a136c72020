#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "game/GameRecords.h"
#include "game/screen/GameController.h"
#include "i18n/Trans.h"
#include "platform/UtcClock.h"
#include "support/LogCapture.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using GameRecords::UserSpec;
using Game::ScoreBoard;
using States = Party::States;

// The game screen with a server that answers nothing: what the screen makes of the party records
// it is given, online ones with two players.
class ServerStandIn : public GameScreen::GameController {
public:
    using GameController::GameController;

    void GetAllFoundWords(std::function<void(const Common::Responses::AllFoundWordsResponse*)>) override {}
    void PollParty() override { ++polls; }
    void AddFoundWord() override {}
    void UseHint(std::function<void(const Game::HintGrant&)>) override {}
    void ButtonRoundEndedWindow_ButtonContinue_Clicked() override {}
    void Close() override
    {
        ++closes;
        CloseScreen();
    }

    int polls = 0;
    int closes = 0;
};

class GameControllerPartyStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::UtcClock::SetNow(GameRecords::Now);
        Root::Session::Reset();
        Root::Session::SetUserNamePasswordHashLanguage(u"Anna"_s, QString(), Root::Session::Language());
    }
    void TearDown() override { Platform::UtcClock::UseSystemTime(); }

    static Party Record(States state, int round, int annaScore = 0, const QString& letters = u"TRAINERS"_s)
    {
        Party party = GameRecords::Online(state, round, 3, {UserSpec{u"Anna"_s, annaScore}, UserSpec{u"Bob"_s, 4}});
        party.SetLetters(letters);
        party.SetLanguage(Root::Session::Language());
        return party;
    }

    void Open(const Party& first)
    {
        Common::Responses::PollPartyResponse response;
        response.Party = first;
        screen.Show(nullptr, response, QString());
    }

    void Apply(const Party& record)
    {
        auto next = std::make_unique<Party>(record);
        Party* applied = next.get();
        screen.RefreshPartyUIFrom(applied, std::move(next));
    }

    bool Played(const QString& clip) const { return clips.contains(clip); }

    LogCapture log;
    Ui::FrameLoop loop;
    Root::ProgramGlobal root{loop};
    QStringList clips;
    ServerStandIn screen{root, loop, nullptr, [this](const QString& clip, float) { clips.append(clip); }};
};

TEST_F(GameControllerPartyStateTest, ARecordOfTheSameRoundKeepsTheButtonsAndTheTypedWord)
{
    Open(Record(States::RoundPlaying, 1));
    Game::ButtonLetter* first = &screen.WordEntry().LetterFolder.At(0);
    screen.WordEntry().ButtonLetter_Clicked(first);
    const QString typed = screen.CurrentWord();
    ASSERT_EQ(typed.size(), 1);

    Apply(Record(States::RoundPlaying, 1, 37));
    EXPECT_EQ(screen.CurrentWord(), typed);
    EXPECT_EQ(&screen.WordEntry().LetterFolder.At(0), first);
    EXPECT_FALSE(first->Visible) << "the pressed letter stays pressed";
    EXPECT_TRUE(screen.ScoreBoardText().contains(u"37"_s));
    EXPECT_EQ(screen.GetUser()->RoundScore(), 37);
}

TEST_F(GameControllerPartyStateTest, NewLettersSetTheRoundUpAgainAndOnlyRealRoundsSoundTheirStart)
{
    Open(Record(States::RoundPlaying, 0));
    EXPECT_FALSE(Played(u"RoundStartedAudio"_s)) << "the warm-up starts silently";
    EXPECT_EQ(screen.RoundText(), I18n::Trans::Get(I18n::Trans::Game::HeaderRound0));
    EXPECT_TRUE(Played(u"PartyJoinAudio"_s));
    screen.WordEntry().ButtonLetter_Clicked(&screen.WordEntry().LetterFolder.At(0));

    Apply(Record(States::RoundPlaying, 1, 0, u"STAIRS"_s));
    EXPECT_TRUE(Played(u"RoundStartedAudio"_s));
    EXPECT_EQ(screen.CurrentWord(), QString());
    EXPECT_EQ(screen.WordEntry().LetterFolder.Count(), 6);
    EXPECT_TRUE(screen.RoundText().startsWith(I18n::Trans::GetOrdinal(1)));
    EXPECT_TRUE(screen.ClockVisible());
}

TEST_F(GameControllerPartyStateTest, TheEndOfARoundAndOfThePartyShowTheRoundEndedWindow)
{
    Open(Record(States::RoundPlaying, 1));
    Apply(Record(States::RoundEnded, 1, 20));
    EXPECT_TRUE(screen.RoundEndedVisible());
    EXPECT_EQ(screen.RoundEndedMode(), int(Game::RoundEndedWindow::WindowModes::RoundEnded));
    EXPECT_FALSE(screen.LetterFolderVisible());
    EXPECT_FALSE(screen.Clock().IsOn());
    EXPECT_EQ(screen.ScoreBoardMode(), int(ScoreBoard::Modes::RoundScore));

    Apply(Record(States::PartyEnded, 3, 20));
    EXPECT_EQ(screen.RoundEndedMode(), int(Game::RoundEndedWindow::WindowModes::PartyEnded));
    EXPECT_EQ(screen.ScoreBoardMode(), int(ScoreBoard::Modes::DeltaStarCount));
    EXPECT_EQ(screen.RoundText(), I18n::Trans::Get(I18n::Trans::Game::HeaderPartyEnded));
}

TEST_F(GameControllerPartyStateTest, ARecordWithoutMe)
{
    // Once I was in, a record that lost me is ignored.
    Open(Record(States::RoundPlaying, 1));
    Party withoutMe = Record(States::RoundPlaying, 1);
    withoutMe.UserList.erase(withoutMe.UserList.begin());
    Apply(withoutMe);
    EXPECT_EQ(screen.closes, 0);
    EXPECT_EQ(screen.GetUser()->UserName, u"Anna"_s);

    // A party that never had me is left at once.
    screen.Close();
    ASSERT_EQ(screen.closes, 1);
    Open(withoutMe);
    EXPECT_EQ(screen.closes, 2);
    EXPECT_TRUE(LogCapture::Errors().join(u'\n').contains(u"I'm really not in this party"_s));
    EXPECT_TRUE(Played(u"PartyLeaveAudio"_s));
}

TEST_F(GameControllerPartyStateTest, AnUnknownStateIsAProgrammingError)
{
    Open(Record(States::RoundPlaying, 1));
    Party odd = Record(States::RoundPlaying, 2);
    odd.SetState(static_cast<States>(77));
    try {
        screen.RefreshUIBecauseNewPartyState(odd, *odd.UserList.front(), QString());
        ADD_FAILURE() << "no error";
    } catch (const Common::Error& error) {
        EXPECT_STREQ(error.what(), "ERROR-1105");
    }
}

TEST_F(GameControllerPartyStateTest, EachAppliedRecordSchedulesThePollThatAppliesTheNext)
{
    Open(Record(States::RoundPlaying, 1));
    const float wait = screen.TimeSecLeftToPollParty();
    EXPECT_GT(wait, 0.0f);
    for (int frame = 0; frame * (1.0 / 60) < wait + 0.05; ++frame)
        loop.Step(1.0 / 60);
    EXPECT_EQ(screen.polls, 1);
}

TEST_F(GameControllerPartyStateTest, TheMenuKeyOpensTheSettingsOverAPartyUnderWay)
{
    Ui::EscHandlerWindow settings(loop);
    root.Configured.SettingsWindow = &settings;
    QWindow keys;
    loop.WatchKeysOf(&keys);
    Open(Record(States::RoundPlaying, 1));
    loop.Step(1.0 / 60);
    QTest::keyClick(&keys, Qt::Key_Menu);
    loop.Step(1.0 / 60);
    EXPECT_TRUE(settings.Visible());
    EXPECT_EQ(settings.Parent(), &screen);
}

} // namespace
} // namespace Quibblix::Test
