/*
 * Drives the window shown after a round or a party with hand-made parties and a simulated clock,
 * and checks its mode, texts, colours, sounds and reports to its owner. The usual path is to build
 * a party with Online or Offline, Show it at Now to one of its users, advance the frames with
 * RunUntil and press Continue. A press has no effect in the first two simulated seconds, which is
 * why many tests run to 2.5 before pressing. The recorded sounds add up over a test, so they are
 * cleared between steps that are compared separately.
 */
#include "GameRecords.h"
#include "common/CommonHelper.h"
#include "game/RoundEndedWindow.h"
#include "i18n/LanguageGuard.h"
#include "support/ErrorOf.h"
#include "support/QStringPrinting.h"
#include "ui/ColorX.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace GameRecords;
using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using Quibblix::Test::ErrorOf;
using Quibblix::Common::Languages;
using States = Party::States;
using Modes = RoundEndedWindow::WindowModes;

namespace {

// Counts the two calls the window makes to its owner. They are kept apart because a window that
// closes itself must not also report a pressed Continue.
class GameScreen : public IRoundEndedWindowOwner {
public:
    int ContinueReports = 0;
    int Closes = 0;
    void ButtonRoundEndedWindow_ButtonContinue_Clicked() override { ++ContinueReports; }
    void Close() override { ++Closes; }
};

// Answers alike for every character, so one switch makes the winner's symbol unavailable whatever
// it is.
class SymbolFont : public ISymbolFont {
public:
    bool HasAll = true;
    bool HasCharacter(QChar) const override { return HasAll; }
};

// Rounds to whole milliseconds, because repeated steps of 0.1 drift: a sum such as
// 0.30000000000000004 still becomes 300 ms after Now.
QDateTime After(double seconds) { return Now.addMSecs(qRound64(seconds * 1000.0)); }

const QString NO_WINNER = QString(RoundEndedWindow::NO_WINNER_SYMBOL);

// The order of the members matters. The window is constructed with the screen, audio, font and
// dictionary above it, and light reads the window's colours, so it has to follow the window. The
// language guard stands first because the expected texts are English.
class RoundEndedWindowTest : public testing::Test {
protected:
    LanguageGuard english{Languages::English};
    GameScreen screen;
    RecordedAudio audio;
    SymbolFont font;
    SubWords dictionary;
    RoundEndedWindow window{screen, audio, font, dictionary};
    QString light = Quibblix::Ui::ColorX(window.Colors.TextLight).ToTextColorTag();

    // Runs the frame updates from the showing up to the given second, a tenth at a time.
    void RunUntil(double fromSec, double toSec)
    {
        // The start is left out and the end included, so RunUntil(0, 1.9) followed by
        // RunUntil(1.9, 2.1) continues without repeating a frame. The small margin keeps the last
        // step when the summed t lands slightly above toSec.
        for (double t = fromSec + 0.1; t <= toSec + 1e-9; t += 0.1)
            window.Update(0.1f, After(t));
    }
};

} // namespace

// The rules overlap, so their order decides. A finished party wins over a pressed Continue, and a
// pressed Continue wins over the round number. Only then does round 0 differ from later rounds,
// and within it the number of living users: two start the party, one repeats the warm-up.
TEST(GetWindowMode, FirstMatchingRule)
{
    const std::vector<UserSpec> two{{.Name = u"Me"_s}, {.Name = u"Bo"_s}};
    const std::vector<UserSpec> oneAlive{{.Name = u"Me"_s}, {.Name = u"Bo"_s, .Alive = false}};
    const std::vector<UserSpec> pressed{{.Name = u"Me"_s, .PressedContinue = true}, {.Name = u"Bo"_s}};
    struct Case {
        Party party;
        Modes expected;
    };
    // The mode is asked for the first user of each list, the one with PressedContinue in the
    // pressed line-up. The oneAlive case has two users listed but one alive, which shows that
    // listed users are not enough to start the party.
    Case cases[] = {
        {Online(States::PartyEnded, 3, 3, pressed), Modes::PartyEnded},
        {Online(States::RoundEnded, 2, 3, pressed), Modes::Waiting},
        {Online(States::RoundEnded, 0, 3, pressed), Modes::Waiting},
        {Online(States::RoundEnded, 1, 3, two), Modes::RoundEnded},
        {Online(States::RoundEnded, 0, 3, two), Modes::StartParty},
        {Online(States::RoundEnded, 0, 3, oneAlive), Modes::Round0Again},
        {Offline(States::RoundEnded, 10), Modes::OfflinePractice},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundEndedWindow::GetWindowMode(c.party, c.party.UserList.front().get()), c.expected)
            << Party::StateName(c.party.State()).toStdString() << " round " << c.party.RoundIndex();
}

// Round 0 is the warm-up. One user has a score of 9 here, so a winner could be worked out, yet
// neither name, symbol, image nor winner's sound may appear.
TEST_F(RoundEndedWindowTest, WarmUpEndedWithTwoPlayersStartsTheParty)
{
    const Party party = Online(States::RoundEnded, 0, 5, {{.Name = u"Me"_s, .RoundScore = 9}, {.Name = u"Bo"_s}});
    window.Show(party, party.GetUser(u"Me"_s), Now);
    EXPECT_TRUE(window.Active);
    EXPECT_EQ(window.WindowMode(), Modes::StartParty);
    EXPECT_EQ(window.HeaderText.Text(), u"Game is starting"_s);
    EXPECT_EQ(window.ButtonContinue.Label()->Text(), u"START"_s);
    // The number of rounds comes from the party, 5 here, and is wrapped in the tag for the light
    // text colour, which light holds ready for comparison.
    EXPECT_TRUE(window.WinnerText.Text().contains(u"The game has "_s + light + u"5</color> rounds."_s))
        << window.WinnerText.Text().toStdString();
    EXPECT_EQ(QColor(window.WinnerText.Color()), window.Colors.TextNormal);
    EXPECT_FALSE(window.WinnerSymbol.Visible());
    EXPECT_FALSE(window.RoundEndedImage.Visible());
    EXPECT_FALSE(window.ButtonHelp.Visible());
    EXPECT_EQ(audio.Played, std::vector{GameAudio::RoundEndedAudio}) << "the warm-up's winner is not announced";
}

TEST_F(RoundEndedWindowTest, WarmUpEndedAloneIsRepeatedAndContinueHidesAtOnce)
{
    const Party party = Online(States::RoundEnded, 0, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s, .Alive = false}});
    window.Show(party, party.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WindowMode(), Modes::Round0Again);
    EXPECT_EQ(window.HeaderText.Text(), u"Warming-up"_s);
    EXPECT_EQ(window.ButtonContinue.Label()->Text(), u"CONTINUE"_s);
    RunUntil(0, 2.5);
    // With nobody else alive there is no one to wait for, so the press hides the window instead of
    // switching it to Waiting. The owner still gets its report.
    window.ButtonContinue_Clicked(2.0f);
    EXPECT_FALSE(window.Active);
    EXPECT_EQ(window.WindowMode(), Modes::Hidden);
    EXPECT_EQ(screen.ContinueReports, 1);
}

// Ann wins with 25 points against 9. Her symbol's colour 1, 0, 0 becomes the tag #FF0000, and the
// winner's sound follows the one for the end of the round, in that order.
TEST_F(RoundEndedWindowTest, ARoundWithAWinnerNamesItWithItsColouredSymbol)
{
    Party party = Online(States::RoundEnded, 2, 5,
                         {{.Name = u"Me"_s, .RoundScore = 9}, {.Name = u"Ann"_s, .RoundScore = 25}});
    party.GetUser(u"Ann"_s)->SymbolInfo = Quibblix::Common::UserSymbolInfo(QChar(0x00C5), 1.0f, 0.0f, 0.0f);
    window.Show(party, party.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WindowMode(), Modes::RoundEnded);
    EXPECT_EQ(window.HeaderText.Text(), u"Round won by"_s);
    EXPECT_EQ(window.WinnerText.Text(), u"<size=130%>Ann</size>"_s);
    EXPECT_EQ(QColor(window.WinnerText.Color()), window.Colors.TextLight);
    EXPECT_EQ(window.WinnerSymbol.Text(), u"<#FF0000>\u00C5"_s);
    EXPECT_TRUE(window.WinnerSymbol.Visible());
    EXPECT_TRUE(window.RoundEndedImage.Visible());
    EXPECT_FALSE(window.PartyEndedImage.Visible());
    EXPECT_EQ(audio.Played, (std::vector{GameAudio::RoundEndedAudio, GameAudio::RoundHasAWinnerAudio}));

    // The same party is shown again with a font that lacks the symbol. Just the character is
    // replaced; the colour tag stays Ann's.
    font.HasAll = false;
    window.Show(party, party.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WinnerSymbol.Text(), u"<#FF0000>"_s + NO_WINNER) << "a symbol the font lacks, in the winner's colour";
}

// Level 11 of 63 is 44.52 of 255: a symbol's colour tag truncates its digits, as every colour tag does.
TEST_F(RoundEndedWindowTest, SymbolColourTagTruncatesItsDigits)
{
    Party party = Online(States::RoundEnded, 2, 5,
                         {{.Name = u"Me"_s, .RoundScore = 9}, {.Name = u"Ann"_s, .RoundScore = 25}});
    // 11.5 / 63 lies between two levels and has to drop to level 11 first: 11 / 63 × 255 = 44.52,
    // truncated to 44, is 2C. Rounding at the end would give 2D, and skipping the step to a whole
    // level would give 46.5, or 2E.
    party.GetUser(u"Ann"_s)->SymbolInfo = Quibblix::Common::UserSymbolInfo(QChar(0x00C5), 11.5f / 63, 0.0f, 1.0f);
    window.Show(party, party.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WinnerSymbol.Text(), u"<#2C00FF>\u00C5"_s);
}

// Covers three sources of the symbol text: one symbol for each tied winner, the default for
// missing or damaged symbol data, and the no-winner symbol when nobody scored.
TEST_F(RoundEndedWindowTest, TiedWinnersAndARoundWithoutAny)
{
    Party tie = Online(States::RoundEnded, 1, 5, {{.Name = u"Me"_s, .RoundScore = 9}, {.Name = u"Ann"_s, .RoundScore = 9}});
    // Ann's symbol data is emptied and Me has none set, so both winners are expected with the same
    // default and the text is that symbol twice.
    tie.GetUser(u"Ann"_s)->SymbolInfo = Quibblix::Common::UserSymbolInfo();
    window.Show(tie, tie.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WinnerText.Text(), u"<size=130%>Me, Ann</size>"_s);
    const auto fallback = Quibblix::Common::UserSymbolInfo::CreateDefault();
    const QString fallbackSymbol =
        Quibblix::Ui::ColorX(QColor::fromRgbF(fallback.R(), fallback.G(), fallback.B())).ToTextColorTag() + fallback.Symbol();
    EXPECT_EQ(window.WinnerSymbol.Text(), fallbackSymbol + fallbackSymbol) << "a user without symbol data gets the default";
    // The first character is a usable symbol but the colour after it cannot be read. The whole
    // entry falls back to the default, symbol included, rather than keeping the character with
    // another colour.
    tie.GetUser(u"Ann"_s)->SymbolInfo = Quibblix::Common::UserSymbolInfo(u"\u00C5ZZ!"_s);
    window.Show(tie, tie.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WinnerSymbol.Text(), fallbackSymbol + fallbackSymbol) << "so does a damaged colour";

    audio.Played.clear();
    // The no-winner symbol has no user to take a colour from and uses the header's. An unusual
    // header colour makes this visible in the tag: #123456.
    window.HeaderText.SetColor(QColor(QColor(0x12, 0x34, 0x56)).name(QColor::HexArgb));
    // No scores are given, so the two users are level without having won. Equal scores alone do
    // not make winners: the name text stays empty and the winner's sound is left out.
    const Party nobody = Online(States::RoundEnded, 1, 5, {{.Name = u"Me"_s}, {.Name = u"Ann"_s}});
    window.Show(nobody, nobody.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WinnerText.Text(), u""_s);
    EXPECT_EQ(window.WinnerSymbol.Text(), u"<#123456>"_s + NO_WINNER);
    EXPECT_FALSE(window.RoundEndedImage.Visible());
    EXPECT_EQ(audio.Played, std::vector{GameAudio::RoundEndedAudio});
}

// Two of three users share the best party score, so both are named with their stars. The sound
// depends on the user the window is shown to: the same party sounds lost for Me and won for Ann.
// It also replaces the sound for the end of a round.
TEST_F(RoundEndedWindowTest, AfterThePartyWinnersWithStarsAndTheOutcomeSound)
{
    const Party party = Online(States::PartyEnded, 3, 3,
                               {{.Name = u"Me"_s, .PartyScore = 40, .RoundsWon = 1},
                                {.Name = u"Ann"_s, .PartyScore = 80, .RoundsWon = 2},
                                {.Name = u"Bo"_s, .PartyScore = 80, .RoundsWon = 2}});
    window.Show(party, party.GetUser(u"Me"_s), Now);
    EXPECT_EQ(window.WindowMode(), Modes::PartyEnded);
    EXPECT_EQ(window.HeaderText.Text(), u"Game won by"_s);
    EXPECT_EQ(window.WinnerText.Text(), u"<size=130%>Ann (+6★), Bo (+6★)</size>"_s);
    EXPECT_EQ(window.ButtonContinue.Label()->Text(), u"EXIT"_s);
    EXPECT_TRUE(window.ButtonHelp.Visible());
    EXPECT_TRUE(window.PartyEndedImage.Visible());
    EXPECT_EQ(audio.Played, std::vector{GameAudio::PartyLostAudio});

    audio.Played.clear();
    window.Show(party, party.GetUser(u"Ann"_s), Now);
    EXPECT_EQ(audio.Played, std::vector{GameAudio::PartyWonAudio});
    EXPECT_TRUE(RoundEndedWindow::IsUserWinner(party, u"Bo"_s));
    EXPECT_FALSE(RoundEndedWindow::IsUserWinner(party, u"Me"_s));
}

// The wait protects against a press meant for the game that has just ended. The button is disabled
// during it, but the handler is also called directly here, as a key press would, so it must refuse
// early presses by itself and leave the mode unchanged.
TEST_F(RoundEndedWindowTest, ContinueAndHelpWaitTwoSecondsAfterShowing)
{
    const Party party = Online(States::RoundEnded, 1, 3, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}, 20);
    window.Show(party, party.GetUser(u"Me"_s), Now);
    EXPECT_FALSE(window.ButtonContinue.Interactable());
    window.ButtonContinue_Clicked(2.0f);
    RunUntil(0, 1.9);
    EXPECT_FALSE(window.ButtonContinue.Interactable());
    EXPECT_FALSE(window.ButtonHelp.Interactable());
    window.ButtonContinue_Clicked(2.0f);
    EXPECT_EQ(screen.ContinueReports, 0) << "pressed too early, also by keyboard";
    EXPECT_EQ(window.WindowMode(), Modes::RoundEnded);
    // Two more frames cross the limit of two seconds, after which the same call is accepted.
    RunUntil(1.9, 2.1);
    EXPECT_TRUE(window.ButtonContinue.Interactable());
    window.ButtonContinue_Clicked(2.0f);
    EXPECT_EQ(screen.ContinueReports, 1);
}

// The argument of a press is the number of seconds one report takes off the wait. The first press
// reports and enters Waiting; later presses are collected until they are worth another report, at
// half a second each.
TEST_F(RoundEndedWindowTest, RepeatedPressesWhileWaitingHurryTheOthers)
{
    const Party party = Online(States::RoundEnded, 2, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}, 20);
    // The party's own time is the fixed reference: the snail's end is expected 2 s before it after
    // one report and 4 s before it after two.
    const QDateTime expected = party.TimeToEnterNextStateUTC();
    window.Show(party, party.GetUser(u"Me"_s), Now);
    RunUntil(0, 2.5);
    audio.Played.clear();

    window.ButtonContinue_Clicked(2.0f);
    EXPECT_EQ(screen.ContinueReports, 1) << "the first press reports at once";
    EXPECT_EQ(window.WindowMode(), Modes::Waiting);
    EXPECT_EQ(window.HeaderText.Text(), u"Round is starting"_s);
    EXPECT_EQ(window.WinnerText.Text(), u"\n\nWaiting for\nother players"_s);
    EXPECT_EQ(QColor(window.WinnerText.Color()), window.Colors.TextNormal);
    EXPECT_EQ(window.ButtonContinue.Label()->Text(), u"WAIT"_s);
    EXPECT_FALSE(window.WinnerSymbol.Visible());
    EXPECT_EQ(window.SnailEndTimeUTC(), expected.addSecs(-2));

    // Presses 2 to 4 change the text to a tip but are not yet enough for a report.
    for (int press = 2; press <= 4; ++press)
        window.ButtonContinue_Clicked(2.0f);
    EXPECT_EQ(screen.ContinueReports, 1) << "N = 2 / 0.5 = 4 presses make one report";
    EXPECT_EQ(window.ButtonContinue.Label()->Text(), u"WAIT"_s);
    EXPECT_TRUE(window.WinnerText.Text().contains(u"?"_s) || window.WinnerText.Text().startsWith(u"Tip for you"_s))
        << "from the second press on a tip shows: " << window.WinnerText.Text().toStdString();
    // The fifth press completes four presses since the first report. It brings the second report,
    // moves the snail's end by another 2 s and changes the label.
    window.ButtonContinue_Clicked(2.0f);
    EXPECT_EQ(screen.ContinueReports, 2);
    EXPECT_EQ(window.ButtonContinue.Label()->Text(), u"COME ON"_s);
    EXPECT_EQ(window.SnailEndTimeUTC(), expected.addSecs(-4));
    // A press sounds whether or not it leads to a report: five presses, two reports, five clicks.
    EXPECT_EQ(audio.Played, std::vector<GameAudio>(5, GameAudio::ButtonAudio));
}

// 0.3 / 0.5 is less than one press, so no presses are collected and three presses make three
// reports.
TEST_F(RoundEndedWindowTest, AShortDecreaseMakesEveryPressReport)
{
    const Party party = Online(States::RoundEnded, 2, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}, 20);
    window.Show(party, party.GetUser(u"Me"_s), Now);
    RunUntil(0, 2.5);
    for (int press = 0; press < 3; ++press)
        window.ButtonContinue_Clicked(0.3f);
    EXPECT_EQ(screen.ContinueReports, 3);
}

TEST_F(RoundEndedWindowTest, TheSnailAppearsAfterItsDelayAndFadesIn)
{
    const Party party = Online(States::RoundEnded, 2, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}, 30);
    window.Show(party, party.GetUser(u"Me"_s), Now);
    RunUntil(0, 2.5);
    EXPECT_FALSE(window.SnailMover.Visible());
    // A decrease of 0 leaves the snail's end at the full 30 s, which keeps the path length below
    // easy to work out.
    window.ButtonContinue_Clicked(0.0f);
    RunUntil(2.5, 6.2);
    EXPECT_FALSE(window.SnailMover.Visible()) << "3.75 s after the press";
    // The delay counts from the press at 2.5 s, so the snail is due at 6.25 s: still hidden at
    // 6.2, just beginning to fade in by 6.4 and fully opaque by 7.6.
    RunUntil(6.2, 6.4);
    EXPECT_TRUE(window.SnailMover.Visible());
    EXPECT_LT(window.SnailMover.Opacity(), 0.3f);
    RunUntil(6.4, 7.6);
    EXPECT_FLOAT_EQ(window.SnailMover.Opacity(), 1.0f);
    // The position counts from the showing, not from the press or the snail's appearance. At 7.6 s
    // it is 7.6 / 31.3, about 0.243, so the snail does not start at the beginning of its path when
    // it becomes visible.
    EXPECT_NEAR(window.SnailPathFraction, 7.6 / (30 + 1.3), 1e-3);
}

// The bar starts when Continue becomes available at 2 s and ends with the next state at 12 s. At 7
// s it is (7 − 2) / 10 = 0.5. The window closes past 98 %, at 11.8 s: 11.7 is 97 % and 11.9 is 99
// %. Closing by itself is reported through Close, not as a press.
TEST_F(RoundEndedWindowTest, AfterThePartyTheBarFillsAndTheWindowClosesItself)
{
    const Party party = Online(States::PartyEnded, 3, 3, {{.Name = u"Me"_s, .PartyScore = 5}}, 12);
    window.Show(party, party.GetUser(u"Me"_s), Now);
    RunUntil(0, 2.0);
    EXPECT_FALSE(window.ButtonContinueProgressBar.Visible());
    RunUntil(2.0, 7.0);
    EXPECT_TRUE(window.ButtonContinueProgressBar.Visible());
    EXPECT_NEAR(window.ButtonContinueProgressBar.Opacity(), 0.5f, 0.01f) << "half of the span from 2 s to 12 s";
    RunUntil(7.0, 11.7);
    EXPECT_TRUE(window.Active);
    EXPECT_EQ(screen.Closes, 0);
    RunUntil(11.7, 11.9);
    EXPECT_FALSE(window.Active) << "past 98 % of the span";
    EXPECT_EQ(screen.Closes, 1);
    EXPECT_EQ(screen.ContinueReports, 0);
}

// A next state under two seconds away, or already past, leaves nothing to wait for: the bar is
// full, and the window closes as soon as Continue could be pressed.
TEST_F(RoundEndedWindowTest, AfterThePartyTheWindowClosesItselfWhenTheNextStateIsDueEarly)
{
    // With 2 the span from the two-second mark to the next state is exactly empty, with 1 it is
    // negative, and with 0 and -5 the next state is due at or before the showing. None of them may
    // divide by the span or close the window early.
    for (const int nextStateSec : {1, 2, 0, -5}) {
        SCOPED_TRACE(nextStateSec);
        GameScreen owner;
        // A window and an owner of its own for each value, so that Closes starts from zero and no
        // earlier mode is carried over.
        RoundEndedWindow shown{owner, audio, font, dictionary};
        const Party party = Online(States::PartyEnded, 3, 3, {{.Name = u"Me"_s, .PartyScore = 5}}, nextStateSec);
        shown.Show(party, party.GetUser(u"Me"_s), Now);
        for (double t = 0.1; t <= 1.9; t += 0.1)
            shown.Update(0.1f, After(t));
        EXPECT_TRUE(shown.Active) << "the winners are shown while Continue waits";
        EXPECT_TRUE(shown.ButtonContinueProgressBar.Visible());
        EXPECT_FLOAT_EQ(shown.ButtonContinueProgressBar.Opacity(), 1.0f);
        for (double t = 2.0; t <= 2.3; t += 0.1)
            shown.Update(0.1f, After(t));
        EXPECT_FALSE(shown.Active);
        EXPECT_EQ(owner.Closes, 1);
    }
}

// The colours are changed while the window is shown, so SetColors has to pick the message colour
// from the current mode: light for a winner's name, normal for an explanation. The four skin
// colours differ, so a mix-up would be noticed.
TEST_F(RoundEndedWindowTest, ANewSkinRecoloursTheHeaderAndTheMessageByTheMode)
{
    const PanelColors skin{QColor(0x10, 0x20, 0x30), QColor(0x40, 0x50, 0x60), QColor(0x70, 0x80, 0x90),
                           QColor(0xA0, 0xB0, 0xC0)};
    struct Case {
        Party party;
        Modes mode;
        QColor message;
    };
    for (const Case& c : {Case{Online(States::RoundEnded, 2, 5, {{.Name = u"Me"_s, .RoundScore = 9}}), Modes::RoundEnded,
                               skin.TextLight},
                          Case{Online(States::RoundEnded, 0, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}), Modes::StartParty,
                               skin.TextNormal},
                          Case{Offline(States::RoundEnded, 25), Modes::OfflinePractice, skin.TextNormal}}) {
        RoundEndedWindow shown{screen, audio, font, dictionary};
        shown.Show(c.party, c.party.UserList.front().get(), Now);
        // The colour expected below belongs to this mode, so a wrong mode ends the test here
        // instead of failing later as a wrong colour.
        ASSERT_EQ(shown.WindowMode(), c.mode);
        shown.SetColors(skin);
        EXPECT_EQ(QColor(shown.WinnerText.Color()), c.message) << int(c.mode);
        EXPECT_EQ(QColor(shown.HeaderText.Color()), skin.TextLight);
    }
}

// The user has already pressed Continue, so the window opens in Waiting without a click. Eight
// seconds is well past the point where the bar appears after a party.
TEST_F(RoundEndedWindowTest, WaitingShowsNoBar)
{
    const Party party = Online(States::RoundEnded, 2, 5, {{.Name = u"Me"_s, .PressedContinue = true}}, 12);
    window.Show(party, party.GetUser(u"Me"_s), Now);
    RunUntil(0, 8);
    EXPECT_EQ(window.WindowMode(), Modes::Waiting);
    EXPECT_FALSE(window.ButtonContinueProgressBar.Visible());
}

// A word counts the square of its length here: 9 + 9 + 16 + 25 = 59. The lookup goes by the
// round's letters, so the list has to be stored under ANAGRAMS for the score to be measured
// against it.
TEST_F(RoundEndedWindowTest, PracticeRoundShowsItsEfficiency)
{
    // Sub-words of lengths 3, 3, 4 and 5 are worth 59; a score of 25 is 42.37 %.
    dictionary.ByLetters.insert(u"ANAGRAMS"_s, {u"ARM"_s, u"RAM"_s, u"MANS"_s, u"GRAMS"_s});
    const Party party = Offline(States::RoundEnded, 25);
    window.Show(party, party.UserList.front().get(), Now);
    EXPECT_EQ(window.WindowMode(), Modes::OfflinePractice);
    EXPECT_EQ(window.HeaderText.Text(), u"Practice"_s);
    EXPECT_TRUE(window.WinnerText.Text().contains(u"Your efficiency: "_s + light + u"42%</color>"_s))
        << window.WinnerText.Text().toStdString();
    EXPECT_EQ(audio.Played, std::vector{GameAudio::RoundEndedAudio});
    RunUntil(0, 2.5);
    window.ButtonContinue_Clicked(2.0f);
    EXPECT_EQ(screen.ContinueReports, 1) << "the offline game starts the next round";
}

// The efficiency is the score as a percentage of what the sub-words are worth, rounded to a whole
// number. A score above zero gives at least 1 and at most 100, while a score of zero stays 0.
TEST_F(RoundEndedWindowTest, EfficiencyRoundsToEvenAndStaysWithinOneAndHundred)
{
    dictionary.ByLetters.insert(u"ANAGRAMS"_s, {u"ARM"_s, u"RAM"_s, u"MANS"_s, u"GRAMS"_s});
    const auto efficiency = [&](int score) {
        const Party party = Offline(States::RoundEnded, score);
        return window.GetUserScoreEfficiency(&party);
    };
    EXPECT_FLOAT_EQ(efficiency(0), 0.0f) << "a round without any word";
    EXPECT_FLOAT_EQ(efficiency(25), 42.0f);
    EXPECT_FLOAT_EQ(efficiency(59), 100.0f);
    EXPECT_FLOAT_EQ(efficiency(500), 100.0f);
    // Inserting under the same key replaces the earlier list, so the maximum changes from 59 to
    // 452. The 0.22 % of a single point would round to 0 and is lifted to 1.
    dictionary.ByLetters.insert(u"ANAGRAMS"_s, {u"ANAGRAMS"_s, u"ANAGRAMS"_s, u"ANAGRAMS"_s, u"ANAGRAMS"_s,
                                               u"ANAGRAM"_s, u"ANAGRAM"_s, u"ANAGRAM"_s, u"ANAGRAM"_s});
    // 4 × 64 + 4 × 49 = 452: 1 point is 0.22 %, shown as 1 %; 226 points are exactly 50 %.
    EXPECT_FLOAT_EQ(efficiency(1), 1.0f);
    EXPECT_FLOAT_EQ(efficiency(226), 50.0f);
    // Two words of ten letters make 100 + 100. Both scores lie exactly halfway, and each goes to
    // the even neighbour; rounding halves up would give 43 for the first.
    dictionary.ByLetters.insert(u"ANAGRAMS"_s, {u"AAAAAAAAAA"_s, u"AAAAAAAAAA"_s});
    // 200 in all: 85 points are 42.5 %, 87 points 43.5 %.
    EXPECT_FLOAT_EQ(efficiency(85), 42.0f);
    EXPECT_FLOAT_EQ(efficiency(87), 44.0f);
    // The maximum of 1 avoids a division by zero, and one point then counts as everything there
    // was.
    dictionary.ByLetters.clear();
    EXPECT_FLOAT_EQ(efficiency(1), 100.0f) << "no sub-words count as a maximum of 1";
    EXPECT_FLOAT_EQ(window.GetUserScoreEfficiency(nullptr), 0.0f);
}

// Each refresh gets the previous party and the new one. If the mode stays the same only the time
// may move; if the living users change the mode, the window is set up again.
TEST_F(RoundEndedWindowTest, AWarmUpLineUpChangeShowsTheWindowAgain)
{
    const Party two = Online(States::RoundEnded, 0, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}, 10);
    const Party alone = Online(States::RoundEnded, 0, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s, .Alive = false}}, 14);
    window.Show(two, two.GetUser(u"Me"_s), Now);
    ASSERT_EQ(window.WindowMode(), Modes::StartParty);

    const Party later = Online(States::RoundEnded, 0, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}, 8);
    window.RefreshRoundEndedWindowIfNeeded(&two, later, later.GetUser(u"Me"_s), After(1));
    EXPECT_EQ(window.WindowMode(), Modes::StartParty);
    EXPECT_EQ(window.SnailEndTimeUTC(), later.TimeToEnterNextStateUTC()) << "only the goal moves";

    window.RefreshRoundEndedWindowIfNeeded(&later, alone, alone.GetUser(u"Me"_s), After(2));
    EXPECT_EQ(window.WindowMode(), Modes::Round0Again);

    // The next state is now due after 3 s instead of 14, yet the snail's end keeps the earlier
    // time, because this mode repeats the warm-up instead of leading to a start.
    const Party alone2 = Online(States::RoundEnded, 0, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s, .Alive = false}}, 3);
    window.RefreshRoundEndedWindowIfNeeded(&alone, alone2, alone2.GetUser(u"Me"_s), After(3));
    EXPECT_EQ(window.SnailEndTimeUTC(), alone.TimeToEnterNextStateUTC()) << "no goal to follow in Round0Again";

    // A hidden window must not be brought back by a refresh, even when there is no previous party
    // to compare with.
    window.Hide();
    window.RefreshRoundEndedWindowIfNeeded(nullptr, two, two.GetUser(u"Me"_s), After(4));
    EXPECT_FALSE(window.Active) << "only while shown";
}

TEST_F(RoundEndedWindowTest, EachShowingOffersTheNextOfAllNineteenTips)
{
    // A fixed seed makes any shuffling repeatable, so the test gives the same result on each run.
    Quibblix::Common::CommonHelper::Seed(7);
    const Party party = Online(States::RoundEnded, 1, 5, {{.Name = u"Me"_s}, {.Name = u"Bo"_s}}, 30);
    QSet<QString> tips;
    for (int showing = 0; showing < 19; ++showing) {
        window.Show(party, party.GetUser(u"Me"_s), Now);
        RunUntil(0, 2.5);
        // The first press enters Waiting and the second brings up the tip. The same window is used
        // for all showings, since its place in the tips has to carry on from one to the next; 19
        // different texts in 19 showings mean no repeat.
        window.ButtonContinue_Clicked(2.0f);
        window.ButtonContinue_Clicked(2.0f);
        tips.insert(window.WinnerText.Text());
    }
    EXPECT_EQ(tips.size(), 19);
}

// A playing round has neither round winners nor party winners, so asking for their names and for
// their symbols fails with the same code. Hidden has no header or message, and 42 is no mode at
// all; each lookup raises a code instead of returning an empty text.
TEST_F(RoundEndedWindowTest, UnknownModesAndStatesRaiseTheirCodes)
{
    const Party playing = Online(States::RoundPlaying, 1, 5, {{.Name = u"Me"_s}});
    EXPECT_EQ(ErrorOf([] { RoundEndedWindow::GetRoundEndedHeaderText(Modes::Hidden, 1); }), u"ERROR-7721"_s);
    EXPECT_EQ(ErrorOf([&] { window.GetWinnerText(Modes::Hidden, {}, playing); }), u"ERROR-9457"_s);
    EXPECT_EQ(ErrorOf([] { RoundEndedWindow::GetButtonContinueText(Modes(42)); }), u"ERROR-3884"_s);
    EXPECT_EQ(ErrorOf([&] { RoundEndedWindow::GetRoundOrPartyWinnersName(playing); }), u"ERROR-3340"_s);
    EXPECT_EQ(ErrorOf([&] { window.GetRoundOrPartyWinnersSymbols(playing); }), u"ERROR-3340"_s);
}
