#include "app/root/Session.h"
#include "game/screen/ServerSceneTest.h"
#include "i18n/Trans.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using I18n::Trans;
using Root::Session;
using States = Party::States;

// The real scene against the real game server, from the login window on: what a player sees when
// the client or the server goes away in the middle of a round. A round of 24 s outlasts what a
// test does in it; the warm-up takes 12.
class OnlineFaultsWithServerTest : public ServerSceneTest {
protected:
    OnlineFaultsWithServerTest() : ServerSceneTest(24, 2, 12) {}

    // A new client process, as far as one process can be: a new scene with a new session, whose
    // first frame is drawn before anything else happens.
    void RestartClient()
    {
        scene = nullptr;
        window = nullptr;
        fixture.reset();
        fixture = std::make_unique<SceneFixture>(Setup());
        ASSERT_TRUE(fixture->Start());
        scene = &fixture->Scene();
        window = fixture->Window();
        ASSERT_TRUE(fixture->WaitForDictionary());
        game = &scene->GameController();
        UseTheServer();
    }

    // Types the name and the password into the login window and presses its button.
    void TryToLogIn()
    {
        Lobby::LoginWindow& login = scene->LoginWindow();
        login.UserNameInputField()->SetText(u"Anna"_s);
        login.PasswordInputField()->SetText(PASSWORD);
        Click(ItemOf(login.ButtonLogin()));
    }
    ::testing::AssertionResult LogIn()
    {
        TryToLogIn();
        if (auto menu = Until([&] { return scene->MainMenu().Visible(); }, "the main menu"); !menu)
            return menu;
        return CloseFirstLoginWindows();
    }
    // From the main menu into a party, and on until it plays its first real round.
    ::testing::AssertionResult PlayFromTheMenu()
    {
        Click(ItemOf(scene->MainMenu().ButtonJoinPartyAny()));
        if (auto opened = Until([&] { return game->Visible(); }, "the game screen"); !opened)
            return opened;
        return Until([&] { return Shows(States::RoundPlaying, 1); }, "the first round", 30s);
    }

    // Enters words of the round's letters by keyboard until the server has recorded them.
    QStringList FindWords(int count)
    {
        QStringList words;
        for (const QString& word : scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(game->GetParty()->Letters()))
            if (word.size() >= 3 && words.size() < count)
                words.append(word);
        for (const QString& word : words) {
            Type(word.toLower());
            Press(Qt::Key_Return);
        }
        EXPECT_TRUE(Until([&] { return game->MyFoundWords().size() == words.size(); }, "my words recorded"));
        return words;
    }

    QString StatusLine() { return scene->ServerTooltip().TooltipText()->Text(); }
    bool StatusLineShown() { return scene->ServerTooltip().TooltipBackground()->Visible(); }
    ::testing::AssertionResult StatusLineSays(Trans::Network key)
    {
        return Until([&] { return StatusLineShown() && StatusLine() == Trans::Get(key); }, Trans::Get(key).toStdString());
    }
};

TEST_F(OnlineFaultsWithServerTest, AClientRestartedInARoundRejoinsItWithItsWordsAndLogsOutAndInAgain)
{
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(PlayFromTheMenu());
    const QString letters = game->GetParty()->Letters();
    const QStringList words = FindWords(2);
    ASSERT_FALSE(words.isEmpty());

    RestartClient();
    ASSERT_TRUE(LogIn());
    Click(ItemOf(scene->MainMenu().ButtonJoinPartyAny()));
    ASSERT_TRUE(Until([&] { return Shows(States::RoundPlaying, 1); }, "the round rejoined"));
    EXPECT_EQ(game->GetParty()->Letters(), letters) << "the same round";
    ASSERT_TRUE(Until([&] { return game->MyFoundWords() == words; }, "my words of the round"));
    const QStringList more = FindWords(words.size() + 1);
    EXPECT_EQ(game->MyFoundWords(), more) << "play goes on where it was";
    Screenshot(u"online-round-rejoined"_s);

    // Out of the party and the account, and in again.
    game->ButtonBack_Clicked();
    Frame();
    Click(u"ButtonLeaveParty"_s);
    ASSERT_TRUE(Until([&] { return scene->MainMenu().Visible(); }, "the menu after the party"));
    Click(ItemOf(scene->MainMenu().ButtonLogout()));
    ASSERT_TRUE(Until([&] { return scene->LoginWindow().Visible() && !Session::IsLoggedIn(); }, "the login window"));
    ASSERT_TRUE(Until([&] { return server.Output().contains(u" GET Logout/{session} OK "_s); }, "the logout"));
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(Session::IsLoggedIn());
    ASSERT_TRUE(PlayFromTheMenu());
    EXPECT_TRUE(game->MyFoundWords().isEmpty()) << "a new party, not the one left";
}

// Killed as by a power cut, and started again on the same port and data: while it is away every
// poll says so in the status line and the round's screen stays; once it is back, the sessions of
// the old process are gone, so the player is sent to log in again, and the account is all there.
TEST_F(OnlineFaultsWithServerTest, TheServerKilledInARoundAndStartedAgain)
{
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(PlayFromTheMenu());
    FindWords(1);
    server.Kill();
    ASSERT_TRUE(StatusLineSays(Trans::Network::NoInternetConnection));
    EXPECT_TRUE(scene->ServerTooltip().CausedbyFunctionUrlWithParameters().startsWith(u"PP/"_s));
    Frames(3.0);
    EXPECT_TRUE(Shows(States::RoundPlaying, 1)) << "the screen stays while the server is away";
    Screenshot(u"online-server-away"_s);

    ASSERT_TRUE(server.Start()) << server.Output().toStdString();
    ASSERT_TRUE(StatusLineSays(Trans::Network::ConnectionLost));
    EXPECT_TRUE(scene->LoginWindow().Visible());
    EXPECT_FALSE(Session::IsLoggedIn());
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Until([&] { return !StatusLineShown(); }, "the status line cleared", 30s));
    ASSERT_TRUE(PlayFromTheMenu());
    FindWords(1);
}

// Each way of not reaching the server says its text at the login window, and the login goes
// through once the server is reachable again.
TEST_F(OnlineFaultsWithServerTest, UnreachableServersSayWhyAndTheLoginGoesThroughOnceTheServerIsReachable)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    const QString url = u"https://127.0.0.1:%1/"_s.arg(server.Port());
    const struct {
        const char* what;
        QString url;
        QString pin;
        Trans::Network says;
    } cases[] = {
        {"a wrong pin", url, QString(40, u'A'), Trans::Network::HttpsCertificateError},
        {"no pin and a certificate the system does not trust", url, QString(), Trans::Network::HttpsCertificateError},
        {"a refused connection", u"https://127.0.0.1:%1/"_s.arg(closedPort), server.Thumbprint(),
         Trans::Network::NoInternetConnection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseServer(c.url, c.pin);
        scene->ServerTooltip().HideImmediatelly();
        TryToLogIn();
        EXPECT_TRUE(StatusLineSays(c.says));
        Frames(1.0);
        EXPECT_TRUE(scene->LoginWindow().Visible());
        EXPECT_FALSE(Session::IsLoggedIn());
    }
    UseTheServer();
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(PlayFromTheMenu());
}

} // namespace
} // namespace Quibblix::Test
