/*
 * Feeds hand-made party records to the online GameController and checks the screen, the calls made
 * to the scripted server and the clips played. Open shows a record as the first poll response and
 * Apply refreshes the shown screen with another; some tests instead let the screen call the server
 * and answer with a record, an error or null. Time moves only by hand: the frame loop and the UTC
 * clock are separate, and Run advances both wherever a deadline counts. Session, clock and
 * settings are shared by the process, so SetUp, TearDown or the test itself sets them back.
 */
#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "common/UserSymbolInfo.h"
#include "game/GameRecords.h"
#include "game/screen/GameController.h"
#include "game/screen/ScriptedGameServer.h"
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

class GameControllerPartyStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture's members, the screen among them, are already constructed when this runs.
        // Clock and session therefore have to be set before the first Open, which is the earliest
        // that a record is shown.
        Platform::UtcClock::SetNow(GameRecords::Now);
        Root::Session::Reset();
        Root::Session::SetUserNamePasswordHashLanguage(u"Anna"_s, QString(), Root::Session::Language());
        loop.WatchKeysOf(&keys);
    }
    void TearDown() override { Platform::UtcClock::UseSystemTime(); }

    // Anna carries the session's user name and must stay first in the list: tests erase or take
    // the front user to get at her. Bob's score is fixed at 4, so a changed number on the board is
    // Anna's.
    static Party Record(States state, int round, int annaScore = 0, const QString& letters = u"TRAINERS"_s)
    {
        Party party = GameRecords::Online(state, round, 3, {UserSpec{u"Anna"_s, annaScore}, UserSpec{u"Bob"_s, 4}});
        party.SetLetters(letters);
        party.SetLanguage(Root::Session::Language());
        return party;
    }

    void Open(const Party& first)
    {
        // Open may be called again after a Close and also over a screen that is still shown, as
        // the mode button test does.
        Common::Responses::PollPartyResponse response;
        response.Party = first;
        screen.Show(nullptr, response, QString());
    }

    // The record is copied, so a test can go on changing its own Party without touching the one it
    // has handed over.
    void Apply(const Party& record) { screen.RefreshPartyUIFrom(std::make_shared<Party>(record)); }

    bool Played(const QString& clip) const { return clips.contains(clip); }

    // A key pressed on the watched window, read by the next frame.
    void PressKey(Qt::Key key)
    {
        QTest::keyClick(&keys, key);
        loop.Step(1.0 / 60);
    }

    // Frames of the loop, with the UTC clock moving on by each one.
    void Run(double seconds)
    {
        // The clock moves by the difference of two rounded totals instead of a rounded frame
        // length, so that no error piles up: the first frames take 17, 16 and 17 ms, together
        // exactly 50. It moves before the step, so each frame already reads its own time.
        for (int frame = 0; frame * (1.0 / 60) < seconds; ++frame) {
            Platform::UtcClock::Advance(qRound64((frame + 1) * 1000.0 / 60) - qRound64(frame * 1000.0 / 60));
            loop.Step(1.0 / 60);
        }
    }

    LogCapture log;
    Ui::FrameLoop loop;
    QWindow keys;
    Root::ProgramGlobal root{loop};
    QStringList clips;
    // What the screen makes of the party records it is given, online ones with two players.
    ScriptedGameServer server;
    // The screen is given root, loop and server, and its clip callback writes to clips. It is
    // declared last so that all of them are built before it and destroyed after it.
    GameScreen::GameController screen{root, loop, nullptr, [this](const QString& clip, float) { clips.append(clip); },
                                      server};
};

TEST_F(GameControllerPartyStateTest, ARecordOfTheSameRoundKeepsTheButtonsAndTheTypedWord)
{
    Open(Record(States::RoundPlaying, 1));
    // The address serves as the tile's identity: finding the same one after the refresh shows that
    // the letters were not dealt again.
    Game::ButtonLetter* first = &screen.WordEntry().LetterFolder.At(0);
    screen.WordEntry().ButtonLetter_Clicked(first);
    const QString typed = screen.WordEntry().CurrentWordText.Text();
    ASSERT_EQ(typed.size(), 1);

    // State, round and letters equal those of the first record and only Anna's score differs, so
    // the refresh may touch nothing but the scores.
    Apply(Record(States::RoundPlaying, 1, 37));
    EXPECT_EQ(screen.WordEntry().CurrentWordText.Text(), typed);
    EXPECT_EQ(&screen.WordEntry().LetterFolder.At(0), first);
    EXPECT_FALSE(first->Visible) << "the pressed letter stays pressed";
    EXPECT_TRUE(screen.ScoreBoardText().contains(u"37"_s));
    EXPECT_EQ(screen.GetUser()->RoundScore(), 37);
}

TEST_F(GameControllerPartyStateTest, NewLettersSetTheRoundUpAgainAndOnlyRealRoundsSoundTheirStart)
{
    // Round index 0 is the warm-up. It has the sound of joining but not that of a starting round.
    Open(Record(States::RoundPlaying, 0));
    EXPECT_FALSE(Played(u"RoundStartedAudio"_s)) << "the warm-up starts silently";
    EXPECT_EQ(screen.RoundText(), I18n::Trans::Get(I18n::Trans::Game::HeaderRound0));
    EXPECT_TRUE(Played(u"PartyJoinAudio"_s));
    screen.WordEntry().ButtonLetter_Clicked(&screen.WordEntry().LetterFolder.At(0));

    // Round and letters change together. The letter pressed in the warm-up is dropped, and the six
    // letters of STAIRS replace the eight of TRAINERS.
    Apply(Record(States::RoundPlaying, 1, 0, u"STAIRS"_s));
    EXPECT_TRUE(Played(u"RoundStartedAudio"_s));
    EXPECT_EQ(screen.WordEntry().CurrentWordText.Text(), QString());
    EXPECT_EQ(screen.WordEntry().LetterFolder.Count(), 6);
    EXPECT_TRUE(screen.RoundText().startsWith(I18n::Trans::GetOrdinal(1)));
    EXPECT_TRUE(screen.ClockVisible());
}

TEST_F(GameControllerPartyStateTest, TheEndOfARoundAndOfThePartyShowTheRoundEndedWindow)
{
    Open(Record(States::RoundPlaying, 1));
    Apply(Record(States::RoundEnded, 1, 20));
    EXPECT_TRUE(screen.RoundEndedWindow().Active);
    EXPECT_EQ(screen.RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::RoundEnded);
    EXPECT_FALSE(screen.WordEntry().LetterFolderVisible);
    EXPECT_FALSE(screen.Clock().IsOn());
    EXPECT_EQ(screen.ScoreBoard().Mode, ScoreBoard::Modes::RoundScore);

    // The record's state picks the board's mode: RoundScore when a round has ended, DeltaStarCount
    // when the party has.
    Apply(Record(States::PartyEnded, 3, 20));
    EXPECT_EQ(screen.RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::PartyEnded);
    EXPECT_EQ(screen.ScoreBoard().Mode, ScoreBoard::Modes::DeltaStarCount);
    EXPECT_EQ(screen.RoundText(), I18n::Trans::Get(I18n::Trans::Game::HeaderPartyEnded));
}

TEST_F(GameControllerPartyStateTest, ARecordWithoutMe)
{
    // Once I was in, a record that lost me is ignored.
    Open(Record(States::RoundPlaying, 1));
    Party withoutMe = Record(States::RoundPlaying, 1);
    // The first user is Anna, so only Bob is left.
    withoutMe.UserList.erase(withoutMe.UserList.begin());
    Apply(withoutMe);
    EXPECT_EQ(server.Leaves, 0);
    EXPECT_EQ(screen.GetUser()->UserName, u"Anna"_s);

    // A party that never had me is left at once.
    screen.Close();
    // Close itself makes a leave call, so the count stands at 1 before the party without Anna is
    // opened, and that one brings it to 2.
    ASSERT_EQ(server.Leaves, 1);
    Open(withoutMe);
    EXPECT_EQ(server.Leaves, 2);
    EXPECT_FALSE(screen.Visible());
    EXPECT_TRUE(LogCapture::Errors().join(u'\n').contains(u"I'm really not in this party"_s));
    EXPECT_FALSE(Played(u"PartyLeaveAudio"_s)) << "only the back press sounds the leaving";
}

TEST_F(GameControllerPartyStateTest, AnUnknownStateIsAProgrammingError)
{
    Open(Record(States::RoundPlaying, 1));
    Party odd = Record(States::RoundPlaying, 2);
    // The cast makes a state that the enum does not have. The refresh is then called directly, so
    // that the exception reaches this test's catch.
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
    // Only the frame loop is stepped here while the UTC clock stands still, so the wait for the
    // next poll runs on frame time. The added 0.05 s is three frames of margin, and with no answer
    // given there must be just one poll.
    for (int frame = 0; frame * (1.0 / 60) < wait + 0.05; ++frame)
        loop.Step(1.0 / 60);
    EXPECT_EQ(server.Polls(), 1);
}

// Escape is the back button: during a real round it asks, in the warm-up it leaves.
TEST_F(GameControllerPartyStateTest, EscapeAsksDuringARealRoundAndLeavesTheWarmUp)
{
    Open(Record(States::RoundPlaying, 2));
    // A frame passes between opening and the key press, so that the two do not fall into the same
    // frame.
    loop.Step(1.0 / 60);
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(screen.Visible());
    EXPECT_TRUE(screen.LeavePartyPopup().Shown());
    EXPECT_EQ(server.Leaves, 0);
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(screen.LeavePartyPopup().Shown()) << "a second Escape closes the popup";
    EXPECT_TRUE(screen.Visible());

    // The screen is closed by code because the popup only asked; the warm-up then starts from a
    // closed screen.
    screen.Close();
    Open(Record(States::RoundPlaying, 0));
    loop.Step(1.0 / 60);
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(screen.Visible());
}

TEST_F(GameControllerPartyStateTest, TheMenuKeyOpensTheSettingsOverAPartyUnderWay)
{
    Ui::EscHandlerWindow settings(loop);
    root.Configured.SettingsWindow = &settings;
    Open(Record(States::RoundPlaying, 1));
    loop.Step(1.0 / 60);
    PressKey(Qt::Key_Menu);
    EXPECT_TRUE(settings.Visible());
    // Opened from a party, the settings window gets the game screen as its parent.
    EXPECT_EQ(settings.Parent(), &screen);
}

TEST_F(GameControllerPartyStateTest, PollAnswersArriveLaterAndTheirErrorsAreHandled)
{
    Open(Record(States::RoundPlaying, 1));
    // Two polls are open at the same time, and each AnswerPoll call settles one of them.
    screen.PollParty();
    screen.PollParty();
    ASSERT_EQ(server.Polls(), 2);

    // A later frame brings the first answer: it is applied then, and the second call is still open.
    loop.Step(1.0 / 60);
    ScriptedGameServer::PartyAnswer scored{{}, std::make_shared<Party>(Record(States::RoundPlaying, 1, 12))};
    server.AnswerPoll(&scored);
    EXPECT_EQ(screen.GetUser()->RoundScore(), 12);
    EXPECT_TRUE(screen.ScoreBoardText().contains(u"12"_s));

    // A null answer stands for a server that did not respond. It is logged and the screen stays
    // open.
    server.AnswerPoll(nullptr);
    EXPECT_TRUE(LogCapture::Errors().join(u'\n').contains(u"No response from server"_s));
    screen.PollParty();
    // This error leaves the screen open with the last good record, whose score is 12.
    // InvalidOperation, tried below, closes it and makes one leave call.
    ScriptedGameServer::PartyAnswer refused{Common::Responses::ErrorCodes::UserNotInParty, nullptr};
    server.AnswerPoll(&refused);
    EXPECT_TRUE(LogCapture::Errors().join(u'\n').contains(u"UserNotInParty"_s));
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(screen.GetUser()->RoundScore(), 12) << "an error keeps the record";

    screen.PollParty();
    ScriptedGameServer::PartyAnswer invalid{Common::Responses::ErrorCodes::InvalidOperation, nullptr};
    server.AnswerPoll(&invalid);
    EXPECT_FALSE(screen.Visible());
    EXPECT_EQ(server.Leaves, 1);
}

TEST_F(GameControllerPartyStateTest, AFoundWordCountsOnlyOnceTheServerHasTakenIt)
{
    Open(Record(States::RoundPlaying, 1, 0, u"TRAIN"_s));
    // The screen has no dictionary here: the typed word is sent as Enter would send a valid one.
    screen.WordEntry().HandleKeyBoardCharsAsButtonLetterClicks(u"rain"_s, 10.0);
    screen.AddFoundWord();
    // The word is sent as the tiles spell it, in upper case, although it was typed in lower case.
    ASSERT_EQ(server.SentWords, QStringList{u"RAIN"_s});
    EXPECT_TRUE(screen.MyFoundWords().isEmpty()) << "not before the answer";

    ScriptedGameServer::FoundWordAnswer taken;
    // The answer carries a whole new record beside the verdict on the word, and the 16 points come
    // with it.
    taken.Party = std::make_shared<Party>(Record(States::RoundPlaying, 1, 16, u"TRAIN"_s));
    taken.WordWasFoundInFoundWordGroupAchievement = true;
    server.AnswerFoundWord(&taken);
    EXPECT_EQ(screen.MyFoundWords(), QStringList{u"rain"_s}) << "a word of an achievement's group is kept in lower case";
    EXPECT_EQ(screen.GetUser()->RoundScore(), 16);

    screen.AddFoundWord();
    // A null answer counts as a lost word: nothing is added to the list and the tooltip tells the
    // player.
    server.AnswerFoundWord(nullptr);
    EXPECT_EQ(screen.MyFoundWords().size(), 1);
    EXPECT_EQ(screen.WordEntry().WordTooltip.Text(), I18n::Trans::Get(I18n::Trans::Game::WordLostInNetwork));
}

TEST_F(GameControllerPartyStateTest, ContinueAsksTheServerAndAppliesItsAnswer)
{
    Open(Record(States::RoundEnded, 1, 20));
    screen.ButtonRoundEndedWindow_ButtonContinue_Clicked();
    // The board has already switched its mode when the request is still unanswered. Round 2 comes
    // only with the server's record.
    ASSERT_EQ(server.Continues(), 1);
    EXPECT_EQ(screen.ScoreBoard().Mode, ScoreBoard::Modes::PartyScore) << "after a real round";
    ScriptedGameServer::PartyAnswer next{{}, std::make_shared<Party>(Record(States::RoundPlaying, 2))};
    server.AnswerContinue(&next);
    EXPECT_EQ(screen.GetParty()->RoundIndex(), 2);
    EXPECT_TRUE(screen.WordEntry().LetterFolderVisible);
}

TEST_F(GameControllerPartyStateTest, TheRoundEndedWindowAndTheModeButtonsAsTheirRulesSet)
{
    Open(Record(States::PartyEnded, 3, 20));
    const double alpha = screen.ScoreBoard().Colors.Background.alphaF();
    // After the party DeltaStarCount is the selected mode. The buttons take their opacity from the
    // alpha of the board's background, whole for the selected one and halved for the others.
    for (int mode = 0; mode < ScoreBoard::MODE_COUNT; ++mode) {
        const auto* button = screen.ModeButton(ScoreBoard::Modes(mode));
        EXPECT_TRUE(button->Visible()) << mode;
        EXPECT_EQ(button->Selected(), mode == int(ScoreBoard::Modes::DeltaStarCount)) << mode;
        EXPECT_NEAR(button->Opacity(), mode == int(ScoreBoard::Modes::DeltaStarCount) ? alpha : alpha / 2, 1e-6)
            << "the chosen mode's button is opaque, the others half " << mode;
    }
    EXPECT_EQ(screen.SnailSymbol(), QString(QChar(Common::UserSymbolInfo::SNAIL_CHAR)));

    // The waiting message opens with blank lines for a picture above it; the view has none.
    Open(Record(States::RoundEnded, 1, 20));
    // Continue has to be interactable before it is pressed, so a little over two seconds are run
    // first. The click test below does the same.
    Run(2.1);
    ASSERT_TRUE(screen.RoundEndedWindow().ButtonContinue.Interactable());
    screen.ButtonRoundEndedWindow_Continue();
    ASSERT_EQ(screen.RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::Waiting);
    ASSERT_TRUE(screen.RoundEndedWindow().WinnerText.Text().startsWith(u'\n'));
    EXPECT_FALSE(screen.RoundEndedStateElement()->WinnerText().startsWith(u'\n'));
    // The view's text has to be the tail of the controller's, so nothing but leading characters
    // may have been cut.
    EXPECT_TRUE(screen.RoundEndedWindow().WinnerText.Text().endsWith(screen.RoundEndedStateElement()->WinnerText()));
}

TEST_F(GameControllerPartyStateTest, TheContinueBarShowsWhileItHasAnyFillAndStaysWhenFull)
{
    Party ending = Record(States::RoundEnded, 1, 20);
    // The next state is due 4 s after the start. The bar is looked at after 1 s, when it is
    // hidden, after 3 s, when it is filling, and after 5 s, when the deadline has passed and it
    // must stay full.
    ending.SetTimeToEnterNextStateUTC(GameRecords::Now.addSecs(4));
    Open(ending);
    Run(1.0);
    EXPECT_FALSE(screen.RoundEndedWindow().ButtonContinueProgressBar.Visible());
    Run(2.0);
    EXPECT_TRUE(screen.RoundEndedWindow().ButtonContinueProgressBar.Visible());
    Run(2.0);
    EXPECT_EQ(screen.RoundEndedWindow().ButtonContinueProgressBar.Opacity(), 1.0);
    EXPECT_TRUE(screen.RoundEndedWindow().ButtonContinueProgressBar.Visible()) << "a full bar is still shown";
}

// Continue and the leave button click as every button does: through the application's click,
// which follows the menu-sound switch and sounds once a frame.
TEST_F(GameControllerPartyStateTest, TheWindowsButtonsClickAsTheApplicationsButtonsDo)
{
    QStringList clicks;
    root.Configured.ButtonAudio = u"ButtonAudio"_s;
    // The application's click goes into its own list, so that it can be told from the clips the
    // screen plays itself, which land in clips.
    root.SetClipPlayer([&clicks](const QString& clip) { clicks.append(clip); });
    for (const bool menuSounds : {true, false}) {
        SCOPED_TRACE(menuSounds);
        App::Settings::The().Sounds.MenuButtons = menuSounds;
        clicks.clear();
        Open(Record(States::RoundEnded, 1, 20));
        Run(2.1);
        clips.clear();
        // Three buttons are pressed with no step of the loop between them, so all three fall into
        // one frame.
        screen.ButtonRoundEndedWindow_Continue();
        screen.ButtonBack_Clicked();
        screen.ButtonLeaveParty_Clicked();
        EXPECT_EQ(clicks.size(), menuSounds ? 1 : 0) << "one click in a frame";
        Run(0.1);
        screen.ButtonLeavePartyPopupClose_Clicked();
        screen.ButtonRoundEndedWindow_Continue();
        EXPECT_EQ(clicks.size(), menuSounds ? 2 : 0) << "and one in the next";
        EXPECT_FALSE(clips.contains(u"ButtonAudio"_s)) << "never past the switch";
        screen.Close();
    }
    // The settings belong to the whole process, so the switch is left on for the tests that
    // follow.
    App::Settings::The().Sounds.MenuButtons = true;
}

// The countdown's end plays the resignation alone: the leave sound came with the back press.
TEST_F(GameControllerPartyStateTest, TheLeaveCountdownEndsWithTheResignationAlone)
{
    Open(Record(States::RoundPlaying, 2));
    screen.ButtonBack_Clicked();
    screen.ButtonLeaveParty_Clicked();
    // The back press has played its sound by now. Clearing the list here leaves only what the
    // countdown itself plays.
    clips.clear();
    Run(Game::LeavePartyPopup::COUNTDOWN_SEC + 0.5);
    EXPECT_FALSE(screen.Visible());
    EXPECT_EQ(server.Leaves, 1);
    EXPECT_EQ(clips, QStringList{u"ResignAudio"_s});
}

TEST_F(GameControllerPartyStateTest, TheClockStopsAtTheRoundsEndOnShowWithItsClosingFlash)
{
    Party playing = Record(States::RoundPlaying, 1);
    // The round is due to end after 3 s, and Run stops right there, so the clock reads 0:00. The
    // next record has a deadline of its own 30 s later, which must not start the clock again.
    playing.SetTimeToEnterNextStateUTC(GameRecords::Now.addSecs(3));
    Open(playing);
    Run(3.0);
    Party ended = Record(States::RoundEnded, 1);
    ended.SetTimeToEnterNextStateUTC(GameRecords::Now.addSecs(30));
    Apply(ended);
    EXPECT_FALSE(screen.Clock().IsOn());
    EXPECT_TRUE(screen.ClockVisible());
    EXPECT_EQ(screen.ClockText(), u"0:00"_s);
    EXPECT_NE(screen.ClockColor(), screen.Clock().ColorDefault) << "the time that ran out flashes";
    // The flash is over within 0.7 s, and the stopped clock then stays on show in its default
    // colour.
    Run(0.7);
    EXPECT_EQ(screen.ClockColor(), screen.Clock().ColorDefault);
    EXPECT_TRUE(screen.ClockVisible());
}

// Back during a real round asks first; in the warm-up and after the party it leaves at once.
// The leave sound comes with the press, whichever it does.
TEST_F(GameControllerPartyStateTest, TheBackButton)
{
    struct Case {
        States state;
        int round;
        bool asks;
    };
    for (const Case& c : {Case{States::RoundPlaying, 2, true}, Case{States::RoundEnded, 1, true},
                          Case{States::RoundPlaying, 0, false}, Case{States::PartyEnded, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << ", state " << int(c.state));
        Open(Record(c.state, c.round));
        clips.clear();
        // The server is shared by the cases and its leave calls add up, so each case compares with
        // the count it began with: one more if it leaves at once, the same if it asks.
        const int leaves = server.Leaves;
        screen.ButtonBack_Clicked();
        EXPECT_EQ(clips.count(u"PartyLeaveAudio"_s), 1);
        EXPECT_EQ(screen.LeavePartyPopup().Shown(), c.asks);
        EXPECT_EQ(screen.Visible(), c.asks);
        EXPECT_EQ(server.Leaves, leaves + (c.asks ? 0 : 1));
        // Only a case that asked is still open here. It is closed so that the next one opens on a
        // hidden screen.
        if (c.asks)
            screen.Close();
    }
}

} // namespace
} // namespace Quibblix::Test
