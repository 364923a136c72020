/*
 * Exercises the friend list's rules on plain string lists, then the friend-party window in the
 * real menu scene with scripted server answers. The window tests log in as Tester, open the window
 * from the main menu, script an answer for a path, click, and pump frames until the request or its
 * effect is seen. Settings::The().CustomParty is the state they share with the window: it is
 * filled before the window opens or refreshes, and read back to see what was kept. The later tests
 * follow the way from this window into the game screen and back, including the play-with-you
 * notification and the rematch offer.
 */
#include "support/AccessibleNames.h"
#include "app/Settings.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "game/GameRecords.h"
#include "lobby/FriendList.h"
#include "lobby/MainMenuTexts.h"
#include "lobby/MenuSceneTest.h"
#include "net/session/ServerInfo.h"
#include "net/session/ServerTooltip.h"
#include "net/wire/WireCodec.h"
#include "platform/UtcClock.h"
#include "ui/ColorX.h"
#include "ui/Skin.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using App::Settings;
using Common::Responses::ErrorCodes;
using Common::Responses::JoinPartyFriendResponse;
using Common::Responses::JoinPartyResponse;
using Lobby::FriendList;
using Lobby::FriendPartyWindow;
using Root::Session;
using States = Common::Party::States;

// Numbers run from 0, so Names("n", 3) gives n0, n1, n2. In a friend list that makes n0 the newest
// and the highest number the oldest.
QStringList Names(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// Each row applies one operation to a copy of its starting list and compares the whole result,
// order included. Add leaves a name that is already listed where it stands, while MoveToTop brings
// it to the front; a name that is not yet listed goes to the front with both.
TEST(FriendListTest, NewestFirstAtMostTenOnEveryPath)
{
    enum class Op { Add, MoveToTop };
    // A full list. Putting x in front leaves room for n0 to n8, which is ten.mid(0, 9), so n9
    // falls off the end.
    const QStringList ten = Names(u"n"_s, 10);
    const struct {
        const char* what;
        QStringList before;
        Op op;
        QString name;
        QStringList after;
    } cases[] = {
        {"added to an empty list", {}, Op::Add, u"Anna"_s, {u"Anna"_s}},
        {"added goes to the top", {u"Anna"_s, u"Bob"_s}, Op::Add, u"Cleo"_s, {u"Cleo"_s, u"Anna"_s, u"Bob"_s}},
        {"added again keeps its place", {u"Anna"_s, u"Bob"_s, u"Cleo"_s}, Op::Add, u"Bob"_s, {u"Anna"_s, u"Bob"_s, u"Cleo"_s}},
        {"added to ten drops the oldest", ten, Op::Add, u"x"_s, QStringList{u"x"_s} + ten.mid(0, 9)},
        {"moved from below", {u"Anna"_s, u"Bob"_s, u"Cleo"_s}, Op::MoveToTop, u"Cleo"_s, {u"Cleo"_s, u"Anna"_s, u"Bob"_s}},
        {"moved from the top stays", {u"Anna"_s, u"Bob"_s}, Op::MoveToTop, u"Anna"_s, {u"Anna"_s, u"Bob"_s}},
        {"moved in from outside a full list", ten, Op::MoveToTop, u"x"_s, QStringList{u"x"_s} + ten.mid(0, 9)},
        {"moved in a list of twelve from an older file", Names(u"n"_s, 12), Op::MoveToTop, u"n5"_s,
         {u"n5"_s, u"n0"_s, u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s, u"n6"_s, u"n7"_s, u"n8"_s, u"n9"_s}},
        {"case matters", {u"anna"_s}, Op::Add, u"Anna"_s, {u"Anna"_s, u"anna"_s}},
    };
    // The row with twelve names shows that the limit also repairs a list that was too long before:
    // n5 goes to the front, n0 to n4 and n6 to n9 follow, and n10 and n11 are cut.
    for (const auto& c : cases) {
        QStringList friends = c.before;
        if (c.op == Op::Add)
            FriendList::Add(friends, c.name);
        else
            FriendList::MoveToTop(friends, c.name);
        EXPECT_EQ(friends, c.after) << c.what;
        // Checked apart from the exact list, so that a row whose expected list is itself too long
        // fails here.
        EXPECT_LE(friends.size(), FriendList::MAX_FRIENDS) << c.what;
    }
    // An empty name is refused by both operations with an exception. The last comparison proves
    // that the refusal comes before any change, so a caller that catches the error still holds its
    // old list.
    QStringList friends{u"Anna"_s};
    EXPECT_THROW(FriendList::Add(friends, QString()), Common::Error);
    EXPECT_THROW(FriendList::MoveToTop(friends, QString()), Common::Error);
    EXPECT_EQ(friends, QStringList{u"Anna"_s});
}

// The friend-party window on the real scene, opened from the main menu, against scripted answers.
class FriendPartyWindowTest : public MenuSceneTest {
protected:
    // The scene has to exist before the two pointers can be taken from it, so the base class runs
    // first. The server info is reached through static calls and would outlive a single test, so
    // it is reset here and a clock estimate set by one test does not reach the next.
    void SetUp() override
    {
        MenuSceneTest::SetUp();
        Net::ServerInfo::Reset();
        friends = &scene->FriendPartyWindow();
        game = &scene->GameController();
    }

    // Goes through the menu's button rather than showing the window directly, so the window gets
    // the menu as the place it returns to. The helper returns void because the ASSERT macros leave
    // a function without a value.
    void Open()
    {
        Common::UserProfile profile;
        // The same name appears in the greeting and in the scripted parties, where GetUser looks
        // it up, so these have to stay equal.
        profile.UserName = u"Tester"_s;
        LogIn(profile);
        ASSERT_TRUE(ItemOf(scene->MainMenu().ButtonJoinPartyFriend())->isVisible());
        Click(ItemOf(scene->MainMenu().ButtonJoinPartyFriend()));
        ASSERT_TRUE(friends->Visible());
    }

    // The logged-in user's friends, as a start of the window shows them.
    void SetFriends(const QStringList& names)
    {
        // The rows are built from the settings, so the list is written there first and RefreshUI
        // is called after it.
        Settings::The().CustomParty.FriendList() = names;
        friends->RefreshUI();
        // The new rows are laid out when the window next draws.
        FramesAndEvents(3);
    }

    // Takes the name as it must appear on the wire, already percent-encoded by the caller.
    // Encoding it here would hide a mistake in the window's own encoding.
    QString JoinPath(const QString& encodedName) const { return u"JoinPartyFriend/S-1/"_s + encodedName; }

    // Types the name, presses Join and waits for the answer to be handled.
    ::testing::AssertionResult Join(const QString& name, const QString& encodedName, const JoinPartyFriendResponse& answer)
    {
        // The answer is scripted before the click, so it is ready whenever the request arrives.
        server.Script(JoinPath(encodedName), {200, Wire::Encode(answer)});
        // Some tests join with the same name several times. Counting before the click makes the
        // wait below end on a new request, not on one from an earlier call.
        const int asked = server.RequestCount(JoinPath(encodedName));
        // Clears what an earlier join or a picked friend left in the field, so the request carries
        // the typed name and nothing else.
        friends->UserNameInputField()->SetText(QString());
        Click(ItemOf(friends->UserNameInputField()));
        Type(name);
        Click(ItemOf(friends->ButtonJoinParty()));
        // Frames are pumped inside the wait, since the scene has to go on running for the click to
        // become a request. A timeout is returned as a failure, which the caller's ASSERT_TRUE
        // turns into the end of the test.
        if (!WaitUntil([&] {
                Frame();
                return server.RequestCount(JoinPath(encodedName)) > asked;
            }, "the join request"))
            return ::testing::AssertionFailure() << "no join request for " << encodedName.toStdString();
        // The count rises when the server is asked, which is before the window has dealt with the
        // answer. These rounds give the answer time to arrive and be shown; what it did is left
        // for the caller to check.
        FramesAndEvents(10);
        return ::testing::AssertionSuccess();
    }

    // Sets the code and no party, so even with OK there is no game to open.
    static JoinPartyFriendResponse Answer(ErrorCodes code)
    {
        JoinPartyFriendResponse answer;
        answer.ErrorCode = code;
        return answer;
    }
    // A successful answer: a running party of Tester and Zoe at round 0 of 3, with a fixed server
    // time that a test can compare with the estimated clock afterwards.
    static JoinPartyFriendResponse Joined()
    {
        JoinPartyFriendResponse answer;
        answer.Party = GameRecords::Online(States::RoundPlaying, 0, 3, {GameRecords::UserSpec{u"Tester"_s}, GameRecords::UserSpec{u"Zoe"_s}});
        answer.ServerTimeUTC = QDateTime(QDate(2026, 12, 26), QTime(10, 0, 30), Qt::UTC);
        return answer;
    }
    // The window's refusal messages in one place. A message added to the window has to be added
    // here too, or VisibleMessages will not notice it.
    std::vector<I18n::TranslatedText*> Messages() const
    {
        return {friends->ErrorMessageUserNotExists(), friends->ErrorMessageUserNotOnline(), friends->ErrorMessageUserNotInParty(),
                friends->ErrorMessageCantJoinPartyAnymore()};
    }
    // Returns the object names of the shown messages in the order of Messages(). Comparing with a
    // list of one name therefore proves two things at once: that message is shown and the others
    // are hidden.
    QStringList VisibleMessages() const
    {
        QStringList shown;
        for (const I18n::TranslatedText* message : Messages())
            if (message->Visible())
                shown << message->objectName();
        return shown;
    }

    FriendPartyWindow* friends = nullptr;
    GameScreen::OnlineGameController* game = nullptr;
};

// Creates a party twice over the same path. The first answer is a maintenance refusal, which shows
// what is kept although no party came about; the second succeeds and opens the game screen.
TEST_F(FriendPartyWindowTest, GreetsTheUserAndCreatesAPartyWithTheSlidersKeptInTheSettings)
{
    // Between stops, as a file of another build may hold them: the nearest stops are taken.
    Settings::The().CustomParty.RoundTimeSec = 125;
    // Both values are set before Open, because the sliders take their positions from the settings
    // when the window starts.
    Settings::The().CustomParty.MaxRound = 9;
    Open();
    EXPECT_EQ(scene->MainMenu().ButtonJoinPartyFriend()->Label()->Text(),
              Lobby::MainMenuTranslations(u"ButtonJoinPartyFriend"_s).at(int(I18n::Trans::CurrentLanguage())))
        << "the menu's button speaks the menu's language";
    // The name's colour belongs to the current skin, so the expected tag is built from the skin
    // and not written out. The comma stands inside the coloured part.
    const QColor nameColor = Ui::Skins::Skin::Current()->GetColor(Ui::Skins::Source::BackgroundColorI2);
    EXPECT_TRUE(friends->TextStartPartyInfo()->Text().contains(Ui::ColorX(nameColor).ToTextColorTag() + u"Tester,</color>"_s))
        << friends->TextStartPartyInfo()->Text().toStdString();
    // 125 seconds lie 5 from the stop at 120 and 25 from the one at 150, so the slider shows 2:00.
    EXPECT_EQ(friends->RoundTimeSecText()->Text(), u"2:00"_s);
    EXPECT_EQ(friends->MaxRoundText()->Text(), u"8"_s) << "9 lies as near to 8 as to 10; the first stop wins";

    // As the views report the user's moves: one stop up for the round, the last stop for the count.
    friends->RoundTimeSecSlider()->Move(friends->RoundTimeSecSlider()->Value() + 1);
    // Moving to Maximum() selects the last stop whatever the number of stops is; the text below
    // shows that it stands for 10 rounds.
    friends->MaxRoundSlider()->Move(friends->MaxRoundSlider()->Maximum());
    Frame();
    EXPECT_EQ(friends->RoundTimeSecText()->Text(), u"2:30"_s);
    EXPECT_EQ(friends->MaxRoundText()->Text(), u"10"_s);
    EXPECT_EQ(Settings::The().CustomParty.RoundTimeSec, 125) << "kept only with a party";

    // After the language come the rounds and then the seconds: 10 rounds and 2:30, which is 150
    // seconds. The values are those the sliders now show, not the 125 and 9 still in the settings.
    const QString path = u"CreatePartyFriend/S-1/%1/10/150"_s.arg(int(I18n::Trans::CurrentLanguage()));
    JoinPartyResponse maintenance;
    maintenance.ErrorCode = ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled;
    server.Script(path, {200, Wire::Encode(maintenance)});
    Click(ItemOf(friends->ButtonCreateParty()));
    ASSERT_TRUE(FramesUntilAsked(server, server.Requests().size() + 1, "the create request"));
    // The tooltip names JoinPartyAny as its cause although a create was asked for. The join table
    // further down expects the same cause for this code.
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return scene->ServerTooltip().CausedbyFunctionUrlWithParameters() == u"JoinPartyAny"_s;
    }, "the maintenance message"));
    EXPECT_TRUE(friends->Visible());
    // The sliders' values are kept even though the server refused the party, so saving does not
    // depend on a successful answer.
    EXPECT_EQ(Settings::The().CustomParty.RoundTimeSec, 150);
    EXPECT_EQ(Settings::The().CustomParty.MaxRound, 10);
    // Reads the file from disk, since the values in memory would look right even if they had never
    // been written.
    QFile file(fixture->Device().DataFile(u"Settings.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(saved.contains(u"RoundTimeSec=\"150\""_s) && saved.contains(u"MaxRound=\"10\""_s)) << saved.toStdString();

    JoinPartyResponse created = Joined();
    server.Script(path, {200, Wire::Encode(created)});
    Click(ItemOf(friends->ButtonCreateParty()));
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return game->Visible();
    }, "the game screen"));
    EXPECT_FALSE(friends->Visible());
    // Opening the game also sets the server clock from the answer. The estimate goes on running
    // from the scripted time, so a difference of one whole second is allowed for the time the test
    // itself takes.
    EXPECT_LT(qAbs(Net::ServerInfo::GetServerTimeUTCEstimated().secsTo(created.ServerTimeUTC)), 2);
}

TEST_F(FriendPartyWindowTest, AScreenReaderNamesEveryControl)
{
    // Created before the window opens and kept until the end of the test, so the controls are
    // built and walked with a reader present.
    const ScreenReaderPresent screenReader;
    Open();
    SetFriends({u"Anna"_s, u"Bob"_s});
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
    // Rows count from 0, so RemoveFriend1 belongs to the second friend, Bob.
    EXPECT_EQ(AccessibleName(Item(u"RemoveFriend1"_s)), u"Remove Bob"_s) << "each row's button says whom it removes";
}

TEST_F(FriendPartyWindowTest, EveryAnswerToAJoinHasItsMessageAndTheNameTravelsAsOneSegment)
{
    Open();
    // With nothing typed the window answers by itself: it shows the message, marks the field and
    // sends no request.
    Click(ItemOf(friends->ButtonJoinParty()));
    EXPECT_EQ(VisibleMessages(), QStringList{u"ErrorMessageUserNotExists"_s}) << "an empty name";
    EXPECT_TRUE(friends->UserNameInputField()->IsMarked());
    EXPECT_EQ(server.Requests().size(), 0);

    // One row for each code. An empty message means that none may be shown, listed tells whether
    // the name enters the friend list, and an empty tooltip means that the tooltip is not checked.
    // Refusals about a user who exists, such as UserNotOnline, still list the name; UserNotExists
    // does not.
    const struct {
        ErrorCodes code;
        QString message;
        bool listed;
        QString tooltip;
    } cases[] = {
        {ErrorCodes::UserNotExists, u"ErrorMessageUserNotExists"_s, false, {}},
        {ErrorCodes::UserNotOnline, u"ErrorMessageUserNotOnline"_s, true, {}},
        {ErrorCodes::UserNotInParty, u"ErrorMessageUserNotInParty"_s, true, {}},
        {ErrorCodes::CantJoinParty, u"ErrorMessageCantJoinPartyAnymore"_s, true, {}},
        {ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled, {}, false, u"JoinPartyAny"_s},
        {ErrorCodes::OK, {}, true, u"JoinPartyFriend"_s},
        {ErrorCodes::InvalidOperation, {}, false, {}},
    };
    for (const auto& c : cases) {
        const std::string what = Common::Responses::ErrorCodeName(c.code).toStdString();
        // Each row starts from Anna alone. Without this, a name listed by an earlier row would
        // still be there when a row expects it to be missing.
        SetFriends({u"Anna"_s});
        // Takes away the tooltip of the row before.
        scene->ServerTooltip().HideImmediatelly();
        // The name holds the characters that would break a path: the slash becomes %2F and does
        // not start a new segment, the blank becomes %20, and Ö becomes its two UTF-8 bytes,
        // %C3%96.
        ASSERT_TRUE(Join(u"Zoe/Max Ö"_s, u"Zoe%2FMax%20%C3%96"_s, Answer(c.code))) << what;
        EXPECT_EQ(VisibleMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << what;
        // The field is marked only when the name itself is at fault; for the other codes the name
        // was right and stays unmarked.
        EXPECT_EQ(friends->UserNameInputField()->IsMarked(), c.code == ErrorCodes::UserNotExists) << what;
        const QStringList expected = c.listed ? QStringList{u"Zoe/Max Ö"_s, u"Anna"_s} : QStringList{u"Anna"_s};
        // The settings and the rows on screen are compared separately, since a change could reach
        // one and miss the other.
        EXPECT_EQ(Settings::The().CustomParty.FriendList(), expected) << what;
        EXPECT_EQ(friends->FriendsMultiList()->Items(), expected) << what;
        if (!c.tooltip.isEmpty()) {
            EXPECT_EQ(scene->ServerTooltip().CausedbyFunctionUrlWithParameters(), c.tooltip) << what;
        }
        EXPECT_TRUE(friends->Visible()) << what;
        // This holds for the OK row too: the answer carries no party, so the window stays and the
        // tooltip reports JoinPartyFriend.
        EXPECT_FALSE(game->Visible()) << what;
    }
    Type(u"x"_s);
    EXPECT_TRUE(VisibleMessages().isEmpty()) << "typing takes the message back";
}

TEST_F(FriendPartyWindowTest, AJoinedFriendGoesToTheTopOfTenAndTheListIsPickedFromAndPruned)
{
    Open();
    SetFriends(Names(u"n"_s, 10));
    ASSERT_EQ(friends->FriendsMultiList()->Items().size(), 10);

    // A tap on a friend only fills the name field; nothing is joined until the button is pressed.
    Click(u"Friend2"_s);
    EXPECT_EQ(friends->UserNameInputField()->Text(), u"n2"_s);
    // Removing a friend puts the name into the field as well, so a friend removed by mistake can
    // be joined again without typing. The list keeps n1 to n9.
    Click(u"RemoveFriend0"_s);
    EXPECT_EQ(friends->UserNameInputField()->Text(), u"n0"_s);
    EXPECT_EQ(Settings::The().CustomParty.FriendList(), Names(u"n"_s, 10).mid(1));
    // Back to a full list, so that the join below has to push a name out.
    SetFriends(Names(u"n"_s, 10));

    ASSERT_TRUE(Join(u"Zoe"_s, u"Zoe"_s, Joined()));
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return game->Visible();
    }, "the game screen"));
    // Zoe is new, so she goes on top, n0 to n8 move down and n9 is dropped.
    EXPECT_EQ(Settings::The().CustomParty.FriendList(), QStringList{u"Zoe"_s} + Names(u"n"_s, 9));
}

TEST_F(FriendPartyWindowTest, TheCountdownOfTheFriendsPartyRunsOnTheServersClockAndStopsAtZero)
{
    Open();
    // The device's clock is an hour behind the server's; the estimate knows the difference.
    Net::ServerInfo::SyncServerTimeUTC(Platform::UtcClock::Now().addSecs(3600), 0);
    // The refusal carries the seconds left, and the window counts them down by itself without
    // asking again.
    JoinPartyFriendResponse running = Answer(ErrorCodes::CantJoinParty);
    running.ExpectedPartyTimeLeftSec = 3;
    ASSERT_TRUE(Join(u"Zoe"_s, u"Zoe"_s, running));
    I18n::TranslatedText& message = *friends->ErrorMessageCantJoinPartyAnymore();
    ASSERT_TRUE(message.Visible());
    // Two values are accepted because part of a second may pass between the answer and this check.
    EXPECT_TRUE(message.Text().endsWith(u"0:02"_s) || message.Text().endsWith(u"0:03"_s)) << message.Text().toStdString();
    // 3 seconds less 1.5 leaves about 1.5, shown as 0:01 or 0:02 depending on the time already
    // gone.
    Frames(1.5);
    EXPECT_TRUE(message.Text().endsWith(u"0:01"_s) || message.Text().endsWith(u"0:02"_s)) << message.Text().toStdString();
    // 5.5 seconds have now passed for a countdown of 3, so it must have reached zero.
    Frames(4);
    EXPECT_TRUE(message.Text().endsWith(u"0:00"_s)) << message.Text().toStdString();
    Frames(5);
    EXPECT_TRUE(message.Text().endsWith(u"0:00"_s)) << "never below zero: " << message.Text().toStdString();
}

TEST_F(FriendPartyWindowTest, SomebodyWhoWantsToPlayIsAnnouncedAndTheTapLeadsToTheFriendPartyWindow)
{
    Open();
    ASSERT_TRUE(Join(u"Anna"_s, u"Anna"_s, Joined()));
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return game->Visible();
    }, "the game screen"));
    I18n::TranslatedText& notification = *game->SomebodyWantsToPlayWithYouNotification();
    EXPECT_FALSE(notification.Visible());
    // Empties the field that the join filled with Anna, so that the Zoe found later can only come
    // from the notification.
    friends->UserNameInputField()->SetText(QString());

    // A new Party object is made from the current one and differs from it by the wish alone;
    // RefreshPartyUIFrom then receives it as an update of the running game.
    auto asked = std::make_shared<Common::Party>(*game->GetParty());
    asked->GetUser(u"Tester"_s)->SetUserNameWantsToPlayWithYou(u"Zoe"_s);
    game->RefreshPartyUIFrom(asked);
    // Hidden after 1.4 seconds and shown after 1.6, so the delay lies between the two. Changing
    // the delay means changing these numbers and the 1.6 in announce.
    Frames(1.4);
    EXPECT_FALSE(notification.Visible()) << "it waits a moment";
    Frames(0.2);
    ASSERT_TRUE(notification.Visible());
    EXPECT_TRUE(notification.Text().contains(u"Zoe"_s)) << notification.Text().toStdString();
    // The name is put into the friend-party window while that window is still closed, ready for
    // the tap.
    EXPECT_EQ(friends->UserNameInputField()->Text(), u"Zoe"_s);
    ASSERT_TRUE(Item(u"SomebodyWantsToPlayWithYouNotification"_s)->isVisible());
    Screenshot(u"somebody-wants-to-play"_s);

    // The same wish again is no news.
    auto same = std::make_shared<Common::Party>(*asked);
    // A refresh with an unchanged wish must neither hide the notification nor start its delay
    // again.
    game->RefreshPartyUIFrom(same);
    Frames(2);
    EXPECT_TRUE(notification.Visible());

    // In the warm-up the tap leaves at once; the friend-party window opens with the name.
    Click(u"SomebodyWantsToPlayWithYouNotification"_s);
    Frame();
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(friends->Visible());
    EXPECT_FALSE(notification.Visible());
    EXPECT_EQ(friends->UserNameInputField()->Text(), u"Zoe"_s);
    friends->Close();
    Frame();
    EXPECT_TRUE(scene->MainMenu().Visible()) << "the friend-party window returns to the menu";

    // In a round under way, opened from the menu: the tap asks first, and staying stays.
    JoinPartyResponse running;
    // The same players as before, but at round 1 and not 0. That is what makes the tap ask before
    // it leaves.
    running.Party = GameRecords::Online(States::RoundPlaying, 1, 3, {GameRecords::UserSpec{u"Tester"_s}, GameRecords::UserSpec{u"Zoe"_s}});
    game->Show(&scene->MainMenu(), running, QString());
    // Sends a wish from the given name and waits 1.6 seconds, just past the delay, so the
    // notification can be tapped right after the call.
    const auto announce = [&](const QString& name) {
        auto wish = std::make_shared<Common::Party>(*game->GetParty());
        wish->GetUser(u"Tester"_s)->SetUserNameWantsToPlayWithYou(name);
        game->RefreshPartyUIFrom(wish);
        Frames(1.6);
    };
    announce(u"Max"_s);
    ASSERT_TRUE(notification.Visible());
    Click(u"SomebodyWantsToPlayWithYouNotification"_s);
    ASSERT_TRUE(game->LeavePartyPopup().Shown());
    game->ButtonStayElement()->Click();
    EXPECT_TRUE(game->Visible());
    // Staying must also drop the way to Max's window. Leaving by the back button afterwards shows
    // whether it was forgotten.
    game->ButtonBack_Clicked();
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        // Pressed again on every frame until the game is hidden, so the test does not depend on
        // the frame in which the popup begins to take clicks.
        game->ButtonLeavePartyElement()->Click();
        return !game->Visible();
    }, "the leave"));
    EXPECT_FALSE(friends->Visible()) << "a plain leave after staying goes back to the menu";
    EXPECT_TRUE(scene->MainMenu().Visible());

    // The same start as with Max, but this time the popup is answered with leave at once, and the
    // friend-party window opens with Ben in its field.
    game->Show(&scene->MainMenu(), running, QString());
    announce(u"Ben"_s);
    Click(u"SomebodyWantsToPlayWithYouNotification"_s);
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        game->ButtonLeavePartyElement()->Click();
        return !game->Visible();
    }, "the leave"));
    EXPECT_TRUE(friends->Visible());
    EXPECT_EQ(friends->UserNameInputField()->Text(), u"Ben"_s);
    friends->Close();
    Frame();
    EXPECT_TRUE(scene->MainMenu().Visible());
}

// Only a friend party made in this window knows its round length, so only it offers a rematch
// when it ends; a party opened any other way after it does not inherit the offer.
TEST_F(FriendPartyWindowTest, OnlyAFriendPartyMadeHereOffersARematchAtItsEnd)
{
    // Set before Open, so that the sliders start on them and the create path below ends in /3/60.
    Settings::The().CustomParty.RoundTimeSec = 60;
    Settings::The().CustomParty.MaxRound = 3;
    Open();
    const std::vector<GameRecords::UserSpec> players{GameRecords::UserSpec{u"Tester"_s}, GameRecords::UserSpec{u"Zoe"_s}};
    // Ends whatever party the game shows by handing it a party in the ended state, draws one frame
    // and reports whether the rematch button is there. Each way of opening a game is judged by
    // this same step.
    const auto offeredAtTheEnd = [&] {
        game->RefreshPartyUIFrom(std::make_shared<Common::Party>(GameRecords::Online(States::PartyEnded, 3, 3, players)));
        Frame();
        return game->Rematch()->Button()->Visible();
    };
    const auto opened = [&] {
        return WaitUntil([&] {
            Frame();
            return game->Visible();
        }, "the game screen");
    };

    server.Script(u"CreatePartyFriend/S-1/%1/3/60"_s.arg(int(I18n::Trans::CurrentLanguage())), {200, Wire::Encode(Joined())});
    Click(ItemOf(friends->ButtonCreateParty()));
    ASSERT_TRUE(opened());
    EXPECT_FALSE(game->Rematch()->Button()->Visible()) << "not while it plays";
    // The language changes while the button is hidden: it speaks the new one when it shows.
    const Common::Languages language = I18n::Trans::CurrentLanguage();
    I18n::Trans::SetCurrentLanguage(Common::Languages::Deutsch);
    EXPECT_TRUE(offeredAtTheEnd()) << "made here";
    EXPECT_EQ(game->Rematch()->Button()->Label()->Text(), u"Revanche"_s);
    // The language is shared state, so it goes back before the next requests and the other tests.
    I18n::Trans::SetCurrentLanguage(language);

    // The game was opened from the friend-party window, so back leads there and the next join
    // starts from the same window.
    game->ButtonBack_Clicked();
    ASSERT_TRUE(friends->Visible());
    // A join by name says nothing of the round length, and the length from the party made before
    // must not be used in its place.
    ASSERT_TRUE(Join(u"Zoe"_s, u"Zoe"_s, Joined()));
    ASSERT_TRUE(opened());
    EXPECT_FALSE(offeredAtTheEnd()) << "a friend's party joined by name after it";

    JoinPartyResponse open;
    open.Party = GameRecords::Online(States::RoundPlaying, 0, 3, players);
    // Shown with the menu as its parent, passing by the friend-party window altogether.
    game->Show(&scene->MainMenu(), open, QString());
    EXPECT_FALSE(offeredAtTheEnd()) << "an open party";
}

TEST_F(FriendPartyWindowTest, ScreenshotsInEverySkin)
{
    Open();
    SetFriends({u"Anna"_s, u"Bob"_s, u"Cleo"_s});
    // 135 seconds left keeps a countdown message in view, so each picture shows the window with a
    // message and with its friends.
    JoinPartyFriendResponse running = Answer(ErrorCodes::CantJoinParty);
    running.ExpectedPartyTimeLeftSec = 135;
    ASSERT_TRUE(Join(u"Anna"_s, u"Anna"_s, running));
    // The last skin stays in force after the loop, and the colour below is read from it. A
    // greeting built once, under the first skin, would still hold the old colour tag.
    for (int skin = 0; skin < int(Ui::Skins::Skin::All().size()); ++skin) {
        Ui::Skins::Skin::SetCurrentSkin(skin);
        Frame();
        Screenshot(u"friend-party-"_s + Ui::Skins::SkinNameText(Ui::Skins::SkinName(skin)));
    }
    EXPECT_TRUE(friends->TextStartPartyInfo()->Text().contains(
        Ui::ColorX(Ui::Skins::Skin::Current()->GetColor(Ui::Skins::Source::BackgroundColorI2)).ToTextColorTag()))
        << "the greeting follows the skin";
    EXPECT_TRUE(friends->ErrorMessageCantJoinPartyAnymore()->Visible()) << "a new skin keeps what the window says";
}

} // namespace
} // namespace Quibblix::Test
