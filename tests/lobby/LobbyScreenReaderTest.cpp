/*
 * Walks the lobby's windows with a screen reader present and checks that the controls on show
 * carry a name. The windows are reached through the real scene and then searched from the window's
 * root item, so whatever lies over them is walked too. Beyond the names, a party row must also
 * tell in words whether it can be joined, and the menu's corner button must have a spoken name in
 * the languages tried.
 */
#include "app/root/Session.h"
#include "i18n/Trans.h"
#include "lobby/MenuSceneTest.h"
#include "support/AccessibleNames.h"
#include "support/QStringPrinting.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Common::Party;
using Root::Session;

// The lobby's windows in the real scene with a screen reader present: the party browser with its
// rows, the password reset and the blocker of a share, each walked as it is shown.
class LobbyScreenReaderTest : public MenuSceneTest {
protected:
    // The language is fixed to English, so the names do not depend on the machine that runs the
    // test.
    void SetUp() override
    {
        MenuSceneTest::SetUp();
        Common::UserProfile player;
        player.UserName = u"Tester"_s;
        player.Language = Languages::English;
        LogIn(player);
    }
    ::testing::AssertionResult Named(const std::string& what)
    {
        // Gives the window time to be laid out. The tooltip is then hidden, so the walk judges the
        // window and not a passing message over it.
        Frames(0.2);
        scene->ServerTooltip().HideImmediatelly();
        return EveryControlIsNamed(fixture->Window()->contentItem(), what);
    }
    // The users are one text of name and number pairs, so "Bruno,1,Carla,2" holds two users. The
    // state is the same for each party; the round alone separates the open one, at 0, from the
    // closed one, at 2.
    static Common::PartyInfo PartyIn(int id, int round, const QString& users)
    {
        Common::PartyInfo party;
        party.ID = id;
        party.RoundIndex = round;
        party.State = Party::States::RoundPlaying;
        party.UserListData = users;
        return party;
    }

    // A member of the fixture is built before SetUp runs and destroyed after the test, so the
    // scene is made with the reader already there.
    const ScreenReaderPresent screenReader;
};

TEST_F(LobbyScreenReaderTest, ThePartyBrowserNamesEachPartyWithWhetherItCanBeJoined)
{
    Lobby::PartyBrowserWindow& browser = scene->PartyBrowserWindow();
    Click(ItemOf(scene->MainMenu().ButtonPartyBrowser()));
    ASSERT_TRUE(browser.Visible());
    Common::Responses::PartyInfoListResponse answer;
    answer.Hash = 7;
    answer.PartyInfoList = QList{PartyIn(1, 0, u"Anna,3"_s), PartyIn(2, 2, u"Bruno,1,Carla,2"_s)};
    // The answer is handed straight to the browser, so the rows do not depend on a request or its
    // timing.
    browser.OnPartyInfoListAnswer(&answer);
    ASSERT_EQ(browser.Rows().size(), 2);
    EXPECT_TRUE(Named("the party browser"));

    const QQuickItem* open = Item(u"PartyInfoListItem0"_s);
    const QQuickItem* closed = Item(u"PartyInfoListItem1"_s);
    // Both rows are needed below, and a missing one would be a null pointer.
    ASSERT_TRUE(open && closed);
    EXPECT_EQ(AccessibleRole(open), QAccessible::Button);
    EXPECT_TRUE(AccessibleName(open).contains(u"Anna"_s)) << AccessibleName(open).toStdString();
    EXPECT_TRUE(AccessibleName(closed).contains(u"Carla"_s)) << AccessibleName(closed).toStdString();
    // The name says who plays; whether the row can be joined is looked for in its description.
    const auto state = [](const QQuickItem* row) { return AccessibleOf(row)->property("description").toString(); };
    EXPECT_FALSE(state(open).isEmpty());
    EXPECT_FALSE(state(closed).isEmpty());
    EXPECT_NE(state(open), state(closed)) << "an open party is told from a closed one by more than its colour";
}

TEST_F(LobbyScreenReaderTest, TheResetWindowAndTheShareBlockerNameTheirControls)
{
    // The reset window is reached from the login window, so the menu is hidden and the user logged
    // out first.
    scene->MainMenu().Hide();
    Session::Logout();
    scene->LoginWindow().Show(nullptr);
    Frame();
    Click(ItemOf(scene->LoginWindow().ButtonResetPassword()));
    ASSERT_TRUE(scene->ResetPasswordWindow().Visible());
    EXPECT_TRUE(Named("the password reset"));
    // Closes the reset window before the share begins, so the second walk sees the blocker over
    // the login window alone.
    Press(Qt::Key_Escape);
    Frames(0.1);

    // The picture and the two callbacks are empty because only the blocker's own controls matter
    // here.
    scene->ShareHelper().Share(&scene->LoginWindow(), u"Play with me"_s, u"Quibblix"_s, u"Share"_s, QImage(), [] {}, [] {});
    EXPECT_TRUE(Named("the share's blocker"));
    // A touch ends the share, so the blocker is not left over the scene.
    scene->ShareHelper().Blocker_Clicked();
}

// The menu's corner button shows a sign only; a reader says a word of the player's language.
TEST_F(LobbyScreenReaderTest, TheCornerMenuButtonIsNamedInEveryLanguage)
{
    const QQuickItem* corner = ItemOf(scene->MainMenu().ButtonCornerMenu());
    ASSERT_NE(corner, nullptr);
    QStringList names;
    // The order matters: English comes second, which is why names[1] is compared with Menu below.
    for (Languages language : {Languages::Magyar, Languages::English, Languages::Deutsch, Languages::Espanol}) {
        Session::SetLanguage(language);
        Frame();
        names.append(AccessibleName(corner));
        // The sign itself would be a name of sorts, but not a word that a reader can say.
        EXPECT_NE(names.last(), u"☰"_s);
        EXPECT_FALSE(names.last().isEmpty());
    }
    // The session's language is static and would otherwise stay Spanish for the tests that follow.
    Session::SetLanguage(Languages::English);
    EXPECT_EQ(names[1], u"Menu"_s);
}

} // namespace
} // namespace Quibblix::Test
