/*
 * Tests the password reset window in the lobby scene, with scripted server answers and time that
 * passes in hand-run frames. BeforeStart plants a remembered login, SetUp opens the window from
 * the login window and waits for the puzzle, and Send fills in and submits the form. Sounds are
 * checked through the clips list, which has to be emptied before a click whose sound matters. The
 * longest test follows the lock that an accepted reset puts on the buttons.
 */
#include "lobby/OnlineLobbyTest.h"
#include "lobby/ResetPasswordWindow.h"
#include "net/session/ServerTooltip.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Responses::ErrorCodes;
using Lobby::ResetPasswordWindow;
using Root::Session;

const QString RESET = u"ResetPassword"_s;
const QString PUZZLE_CALL = u"GetIAmNotRobotPuzzle"_s;

class ResetPasswordWindowViewTest : public OnlineLobbyTest {
protected:
    // Gives the session a stored hash, so that its disappearance after the click in SetUp can be
    // observed.
    void BeforeStart(App::Settings& file) override
    {
        file.SavePassword = true;
        Session::SetUserNamePasswordHashLanguage(u"Anna"_s, u"HASH-OLD"_s, Common::Languages::English);
    }
    void SetUp() override
    {
        OnlineLobbyTest::SetUp();
        reset = &scene->ResetPasswordWindow();
        // Has to precede the click, since opening the window fetches a puzzle at once.
        ScriptPuzzle();
        Click(ItemOf(scene->LoginWindow().ButtonResetPassword()));
        ASSERT_TRUE(reset->Visible());
        ASSERT_TRUE(RequestsReach(PUZZLE_CALL, 1));
        ASSERT_TRUE(FramesUntil([this] { return reset->Puzzle()->IAmNotRobotPuzzleImage()->Visible(); }, "the puzzle picture"));
    }
    void Send(const QString& email, const QString& answer)
    {
        reset->EmailInputField()->SetText(email);
        reset->IAmNotRobotSolutionInputField()->SetText(answer);
        // Emptied just before the click, so that clips afterwards holds the sounds of this attempt
        // only.
        clips.clear();
        Click(ItemOf(reset->ButtonSendEmail()));
    }
    // Sends a reset that the server accepts, and waits for the lock.
    ::testing::AssertionResult ResetAccepted()
    {
        AnswerCode(RESET, ErrorCodes::OK);
        Send(u"anna@example.org"_s, u"4719"_s);
        // The button turning disabled is the sign that the accepting answer has arrived.
        return FramesUntil([this] { return !reset->IsButtonSendEmailEnabled(); }, "the lock after the reset");
    }

    ResetPasswordWindow* reset = nullptr;
};

TEST_F(ResetPasswordWindowViewTest, AskingForAResetForgetsTheStoredHashAndFocusesTheEmail)
{
    EXPECT_TRUE(Session::PasswordHash().isEmpty());
    EXPECT_TRUE(ItemOf(reset->EmailInputField())->hasActiveFocus());
    EXPECT_FALSE(reset->TextInfoRetry()->Visible());
    Screenshot(u"reset-password"_s);
}

TEST_F(ResetPasswordWindowViewTest, AMalformedAnswerOrAddressIsRefusedWithTheErrorSound)
{
    // Only the answer is malformed here; in the second attempt only the address is. The first
    // message must then go away, so old errors do not pile up.
    Send(u"anna@example.org"_s, u"47"_s);
    EXPECT_TRUE(reset->ErrorMessageIAmNotRobotSolution()->Visible());
    EXPECT_TRUE(reset->IAmNotRobotSolutionInputField()->IsMarked());
    EXPECT_EQ(clips, QStringList{u"ErrorAudio"_s});

    Send(u"anna-at-example"_s, u"4719"_s);
    EXPECT_FALSE(reset->ErrorMessageIAmNotRobotSolution()->Visible());
    EXPECT_TRUE(reset->ErrorMessageEmailBad()->Visible());
    EXPECT_TRUE(ItemOf(reset->EmailInputField())->hasActiveFocus());
    EXPECT_EQ(clips, QStringList{u"ErrorAudio"_s});
    Frames(0.5);
    EXPECT_TRUE(RequestsOf(RESET).isEmpty());
}

TEST_F(ResetPasswordWindowViewTest, EachRefusalOfTheServerMarksItsField)
{
    struct Case {
        ErrorCodes code;
        I18n::TranslatedText* (ResetPasswordWindow::*message)();
        Ui::InputFieldElement* (ResetPasswordWindow::*field)();
    };
    // Two codes mark the email field but show different messages, so the messages tell them apart.
    const Case cases[] = {
        {ErrorCodes::IAmNotRobotSolutionBad, &ResetPasswordWindow::ErrorMessageIAmNotRobotBadSolution,
         &ResetPasswordWindow::IAmNotRobotSolutionInputField},
        {ErrorCodes::EmailBad, &ResetPasswordWindow::ErrorMessageEmailBad, &ResetPasswordWindow::EmailInputField},
        {ErrorCodes::EmailNotRegistered, &ResetPasswordWindow::ErrorMessageEmailNotRegistered, &ResetPasswordWindow::EmailInputField},
    };
    for (const Case& c : cases) {
        AnswerCode(RESET, c.code);
        Send(u"anna@example.org"_s, u"4719"_s);
        const std::string name = Common::Responses::ErrorCodeName(c.code).toStdString();
        ASSERT_TRUE(FramesUntil([&] { return (reset->*c.message)()->Visible(); }, name));
        EXPECT_TRUE((reset->*c.field)()->IsMarked()) << name;
        // A refusal must not start the lock; the next case could not be sent otherwise.
        EXPECT_TRUE(reset->IsButtonSendEmailEnabled()) << name;
    }
    const QJsonObject sent = Json(RequestsOf(RESET).constLast().Body);
    EXPECT_EQ(sent.value(u"M"_s).toString(), u"anna@example.org"_s);
    EXPECT_EQ(sent.value(u"I"_s).toString(), u"4719"_s);
}

TEST_F(ResetPasswordWindowViewTest, AResetLocksSendingForTwoMinutesAcrossReopeningThenANewPuzzleFollows)
{
    ASSERT_TRUE(ResetAccepted());
    EXPECT_EQ(Net::ServerTooltip::The()->CausedbyFunctionUrlWithParameters(), u"ResetPassword"_s);
    EXPECT_TRUE(reset->TextInfoRetry()->Visible());
    EXPECT_FALSE(reset->Puzzle()->IAmNotRobotPuzzleImage()->Visible());
    Frame();
    EXPECT_TRUE(reset->ButtonSendEmailProgressBar()->Visible());
    // Progress runs down from 1 to 0 over the lock's 120 s, so after 60 s it stands near 0.5.
    EXPECT_NEAR(reset->SendEmailProgress(), 1.0, 0.01);
    EXPECT_TRUE(Item(u"ButtonSendEmailProgressBar"_s)->isVisible());
    Screenshot(u"reset-password-locked"_s);

    // Locked: the buttons only sound an error.
    Send(u"anna@example.org"_s, u"4719"_s);
    EXPECT_EQ(clips, QStringList{u"ErrorAudio"_s});
    // This click does not go through Send, so the sound of the attempt before must be removed by
    // hand.
    clips.clear();
    Click(ItemOf(reset->ButtonGetIAmNotRobotPuzzle()));
    EXPECT_EQ(clips, QStringList{u"ErrorAudio"_s});

    Frames(60);
    EXPECT_NEAR(reset->SendEmailProgress(), 0.5, 0.02);

    // Closed and opened again, the window is still locked and asks for no puzzle.
    const qsizetype puzzles = RequestsOf(PUZZLE_CALL).size();
    reset->Close();
    Frames(0.1);
    Click(ItemOf(scene->LoginWindow().ButtonResetPassword()));
    ASSERT_TRUE(reset->Visible());
    EXPECT_TRUE(reset->TextInfoRetry()->Visible());
    // 60 + 0.1 + 59 = 119.1 s of the 120 have passed, so reopening has neither ended nor restarted
    // the lock.
    Frames(59);
    EXPECT_FALSE(reset->IsButtonSendEmailEnabled());
    EXPECT_EQ(RequestsOf(PUZZLE_CALL).size(), puzzles);

    // Now at 120.3 s, past the lock. The new puzzle does not come with the unlocking but within
    // the following second.
    Frames(1.2);
    EXPECT_TRUE(reset->IsButtonSendEmailEnabled());
    EXPECT_FALSE(reset->ButtonSendEmailProgressBar()->Visible());
    EXPECT_EQ(RequestsOf(PUZZLE_CALL).size(), puzzles);
    Frames(1.0);
    ASSERT_TRUE(RequestsReach(PUZZLE_CALL, puzzles + 1));
    // The attempt made while locked sent nothing, so the accepted reset remains the only request.
    EXPECT_EQ(RequestsOf(RESET).size(), 1);
}

} // namespace
} // namespace Quibblix::Test
