/*
 * Plays a user in the registration window of a running lobby scene, with the server's answers
 * scripted per call name and the outgoing requests read back. SetUp opens the window from the
 * login window and waits for the first puzzle picture, so the fixture's tests start with one
 * puzzle request already made. Fill and Register then enter and submit a form, after which the
 * tests check messages, marks, focus and the sent JSON. An answer has to be scripted before the
 * click that triggers its request. The last test needs no scene and tries the picture decoder
 * alone.
 */
#include "lobby/OnlineLobbyTest.h"
#include "lobby/RegistrationWindow.h"
#include "support/AccessibleNames.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Responses::ErrorCodes;
using Common::Responses::LoginResponse;
using Lobby::RegistrationWindow;
using Root::Session;

// Call names serve twice: to script the answer to a call and to look up the requests made to it.
const QString REGISTER = u"RegisterUser"_s;
const QString PUZZLE = u"GetIAmNotRobotPuzzle"_s;

class RegistrationWindowViewTest : public OnlineLobbyTest {
protected:
    // The puzzle is scripted before the click because opening the window already requests one. A
    // failed ASSERT here keeps the test body from running, so tests may rely on the window and
    // picture being there.
    void SetUp() override
    {
        OnlineLobbyTest::SetUp();
        registration = &scene->RegistrationWindow();
        ScriptPuzzle();
        Click(ItemOf(scene->LoginWindow().ButtonRegister()));
        ASSERT_TRUE(registration->Visible());
        ASSERT_TRUE(FramesUntil([this] { return PictureShown(); }, "the puzzle picture"));
    }

    // Visible() is asked first, so the item's status is read only once the element shows.
    bool PictureShown() const
    {
        // The view's own decoding of the picture is done too (Image.Ready).
        return registration->Puzzle()->IAmNotRobotPuzzleImage()->Visible()
            && Item(u"IAmNotRobotPuzzleImage"_s)->property("status").toInt() == 1;
    }
    // Overwrites all four inputs, so that no case inherits text from the one before. Nothing is
    // submitted until Register.
    void Fill(const QString& name, const QString& password, const QString& email, const QString& answer) const
    {
        registration->UserNameInputField()->SetText(name);
        registration->PasswordInputField()->SetText(password);
        registration->EmailInputField()->SetText(email);
        registration->IAmNotRobotSolutionInputField()->SetText(answer);
    }
    void Register() const
    {
        Click(ItemOf(registration->ButtonRegisterUser()));
    }

    RegistrationWindow* registration = nullptr;
};

TEST_F(RegistrationWindowViewTest, OpensEmptyWithTheUserNameFocusedThePasswordHiddenAndAPuzzleShown)
{
    EXPECT_TRUE(registration->UserNameInputField()->Text().isEmpty());
    EXPECT_TRUE(registration->PasswordMasked());
    // Exactly one: opening the window must not ask twice.
    EXPECT_EQ(RequestsOf(PUZZLE).size(), 1);
    EXPECT_TRUE(ItemOf(registration->UserNameInputField())->hasActiveFocus());

    // The click moves the focus away from the user name before typing. Masking affects only the
    // display, so Text() must return the plain characters.
    Click(ItemOf(registration->PasswordInputField()));
    Type(u"Abc-123-xyz"_s);
    EXPECT_EQ(registration->PasswordInputField()->Text(), u"Abc-123-xyz"_s);
    Screenshot(u"registration"_s);
}

TEST_F(RegistrationWindowViewTest, AScreenReaderNamesEveryFieldAndButton)
{
    // A named local lives until the test ends; a temporary would be gone before the check.
    const ScreenReaderPresent screenReader;
    Frame();
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
}

TEST_F(RegistrationWindowViewTest, EveryCheckMarksItsFieldAndNothingIsSentUntilAllPass)
{
    // Each value breaks the check of its own field, so four messages after one click prove that
    // checking goes on past the first failure.
    Fill(u"ab"_s, u"weak"_s, u"not-an-address"_s, u"12x"_s);
    Register();
    EXPECT_TRUE(registration->ErrorMessageUserNameBad()->Visible());
    EXPECT_TRUE(registration->ErrorMessagePasswordWeak()->Visible());
    EXPECT_TRUE(registration->ErrorMessageEmailBad()->Visible());
    EXPECT_TRUE(registration->ErrorMessageIAmNotRobotSolution()->Visible());
    for (Ui::InputFieldElement* field : {registration->UserNameInputField(), registration->PasswordInputField(),
                                         registration->EmailInputField(), registration->IAmNotRobotSolutionInputField()})
        EXPECT_TRUE(field->IsMarked()) << field->objectName().toStdString();
    Screenshot(u"registration-every-check"_s);
    // An absent request cannot be waited for, so half a second of frames gives a wrongly sent one
    // time to appear.
    Frames(0.5);
    EXPECT_TRUE(RequestsOf(REGISTER).isEmpty());
}

TEST_F(RegistrationWindowViewTest, TheEmailIsOptionalAndOnlyBlanksCountAsNone)
{
    // A refusal leaves the window open, which lets this test register three times in a row.
    AnswerCode(REGISTER, ErrorCodes::InvalidOperation);
    for (const QString& email : {u""_s, u"   "_s}) {
        // Counted before the click, so the wait below is for this pass's own request: the first,
        // then the second.
        const qsizetype sent = RequestsOf(REGISTER).size();
        Fill(u"Zsofia"_s, u"Hosszu-Jelszo-77"_s, email, u"4719"_s);
        Register();
        EXPECT_EQ(registration->EmailInputField()->Text(), u""_s);
        EXPECT_FALSE(registration->EmailInputField()->IsMarked());
        ASSERT_TRUE(RequestsReach(REGISTER, sent + 1));
        // A missing M would read as empty too, so either form of "no address" passes.
        EXPECT_EQ(Json(RequestsOf(REGISTER).constLast().Body).value(u"M"_s).toString(), u""_s);
    }
    // Blanks around an address go too.
    Fill(u"Zsofia"_s, u"Hosszu-Jelszo-77"_s, u"  zs@example.org "_s, u"4719"_s);
    Register();
    // Two requests came from the loop and this is the third.
    ASSERT_TRUE(RequestsReach(REGISTER, 3));
    const QJsonObject sent = Json(RequestsOf(REGISTER).constLast().Body);
    EXPECT_EQ(sent.value(u"M"_s).toString(), u"zs@example.org"_s);
    EXPECT_EQ(sent.value(u"N"_s).toString(), u"Zsofia"_s);
    EXPECT_EQ(sent.value(u"I"_s).toString(), u"4719"_s);
}

TEST_F(RegistrationWindowViewTest, EachRefusalOfTheServerMarksItsField)
{
    // Accessors are kept as member pointers, so one loop body can check a different message and
    // field for each code.
    struct Case {
        ErrorCodes code;
        I18n::TranslatedText* (RegistrationWindow::*message)();
        Ui::InputFieldElement* (RegistrationWindow::*field)();
    };
    const Case cases[] = {
        {ErrorCodes::IAmNotRobotSolutionBad, &RegistrationWindow::ErrorMessageIAmNotRobotBadSolution,
         &RegistrationWindow::IAmNotRobotSolutionInputField},
        {ErrorCodes::UserNameAlreadyRegistered, &RegistrationWindow::ErrorMessageUserNameExists, &RegistrationWindow::UserNameInputField},
        {ErrorCodes::UserNameBad, &RegistrationWindow::ErrorMessageUserNameBad, &RegistrationWindow::UserNameInputField},
        {ErrorCodes::PasswordNotStrongEnough, &RegistrationWindow::ErrorMessagePasswordWeak, &RegistrationWindow::PasswordInputField},
        {ErrorCodes::EmailBad, &RegistrationWindow::ErrorMessageEmailBad, &RegistrationWindow::EmailInputField},
    };
    for (const Case& c : cases) {
        AnswerCode(REGISTER, c.code);
        // The values pass the client's own checks, so the request goes out and the scripted code
        // alone decides the outcome.
        Fill(u"Zsofia"_s, u"Hosszu-Jelszo-77"_s, u"zs@example.org"_s, u"4719"_s);
        Register();
        const std::string name = Common::Responses::ErrorCodeName(c.code).toStdString();
        // The messages of the five cases all differ, so the one waited for cannot be left over
        // from the case before.
        ASSERT_TRUE(FramesUntil([&] { return (registration->*c.message)()->Visible(); }, name));
        EXPECT_TRUE((registration->*c.field)()->IsMarked()) << name;
        EXPECT_TRUE(ItemOf((registration->*c.field)())->hasActiveFocus()) << name;
        // This message belongs to the client's check of the answer's form; a solution refused by
        // the server has another.
        EXPECT_FALSE(registration->ErrorMessageIAmNotRobotSolution()->Visible()) << name;
    }

    // This refusal concerns no field, so only its message is checked. Without a new Fill, the
    // click submits what the fields hold after the last case.
    AnswerCode(REGISTER, ErrorCodes::ClientVersionTooOld);
    Register();
    ASSERT_TRUE(FramesUntil([&] { return registration->ErrorMessageClientVersionTooOld()->Visible(); }, "the old-client message"));
    EXPECT_TRUE(registration->Visible());
    EXPECT_FALSE(Session::IsLoggedIn());
}

TEST_F(RegistrationWindowViewTest, ARegisteredUserGoesToTheMenuWhichReturnsToTheLoginAndChoosesASymbol)
{
    LoginResponse response;
    response.SessionID = u"S-7"_s;
    response.PasswordHash = u"HASH-7"_s;
    Common::UserProfile profile(QDateTime(QDate(2026, 12, 26), QTime(4, 0), Qt::UTC));
    profile.UserName = u"Zsofia"_s;
    response.UserProfile = profile;
    Answer(REGISTER, response);
    Fill(u"Zsofia"_s, u"Hosszu-Jelszo-77"_s, QString(), u"4719"_s);
    Register();
    ASSERT_TRUE(FramesUntil([&] { return mainMenu.Visible(); }, "the main menu"));

    EXPECT_EQ(Session::ID(), u"S-7"_s);
    EXPECT_EQ(Session::UserName(), u"Zsofia"_s);
    EXPECT_FALSE(registration->Visible());
    // The menu's parent is the login window, not the registration window that led here.
    EXPECT_EQ(mainMenu.Parent(), &scene->LoginWindow());
    // The scripted profile sets a user name but no symbol, and the settings open over the menu on
    // the symbol tab.
    EXPECT_TRUE(scene->SettingsWindow().Visible());
    EXPECT_EQ(scene->SettingsWindow().Active(), Lobby::SettingsWindow::Tabs::Symbol);
    EXPECT_EQ(scene->SettingsWindow().Parent(), &mainMenu);
}

TEST_F(RegistrationWindowViewTest, APuzzleIsReplacedWhenItsTimeRunsOutAndOnRequest)
{
    ASSERT_EQ(RequestsOf(PUZZLE).size(), 1);
    // Brackets the timeout: nothing new after 59 s, a second request by 59 + 1.1 = 60.1 s.
    Frames(59.0);
    EXPECT_EQ(RequestsOf(PUZZLE).size(), 1);
    Frames(1.1);
    ASSERT_TRUE(RequestsReach(PUZZLE, 2));
    ASSERT_TRUE(FramesUntil([this] { return PictureShown(); }, "the second picture"));

    // An answer to the old picture is worthless for the next, so the click must empty the field
    // and focus it.
    registration->IAmNotRobotSolutionInputField()->SetText(u"1234"_s);
    Click(ItemOf(registration->ButtonGetIAmNotRobotPuzzle()));
    EXPECT_TRUE(registration->IAmNotRobotSolutionInputField()->Text().isEmpty());
    EXPECT_TRUE(ItemOf(registration->IAmNotRobotSolutionInputField())->hasActiveFocus());
    ASSERT_TRUE(RequestsReach(PUZZLE, 3));
}

TEST_F(RegistrationWindowViewTest, APictureThatIsNoJpegOrTooLargeIsNotShown)
{
    // The text is valid Base64, but its content is no JPEG, so it is the picture check that must
    // refuse it. The earlier picture was showing, so it must also disappear.
    Common::Responses::IAmNotRobotPuzzleResponse bad;
    bad.TimeoutSec = 60;
    bad.JpgFileBase64 = QString::fromLatin1(QByteArray("GIF89a not a picture").toBase64());
    Answer(PUZZLE, bad);
    Click(ItemOf(registration->ButtonGetIAmNotRobotPuzzle()));
    ASSERT_TRUE(RequestsReach(PUZZLE, 2));
    Frames(0.5);
    EXPECT_FALSE(registration->Puzzle()->IAmNotRobotPuzzleImage()->Visible());
}

// The limits of the picture, without a window.
TEST(IAmNotRobotPuzzleTest, DecodesOnlyJpegPicturesWithinTheLimits)
{
    using Lobby::IAmNotRobotPuzzle;
    struct Case {
        const char* what;
        QString base64;
        bool shown;
    };
    // Four Base64 characters carry three bytes, so the extra 400 stand for 300 bytes, far more
    // than the two at most that the integer division drops. The text is therefore over the limit
    // whatever its value.
    QString oversizedText(IAmNotRobotPuzzle::MAX_JPEG_BYTES / 3 * 4 + 400, u'A');
    // The small picture has 160 x 60 = 9,600 pixels, the refused one 2049 x 2048 = 4,196,352.
    const Case cases[] = {
        {"a small JPEG", OnlineLobbyPictures::Jpeg({160, 60}), true},
        {"a JPEG of too many pixels", OnlineLobbyPictures::Jpeg({2049, 2048}), false},
        {"text that is no Base64", u"%%%not base64%%%"_s, false},
        {"Base64 of no picture", QString::fromLatin1(QByteArray("hello").toBase64()), false},
        {"too much text", oversizedText, false},
        {"nothing", QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IAmNotRobotPuzzle::DecodePicture(c.base64).has_value(), c.shown) << c.what;
}

} // namespace
} // namespace Quibblix::Test
