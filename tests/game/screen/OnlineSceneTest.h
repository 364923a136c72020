#pragma once

#include "app/Settings.h"
#include "app/root/Session.h"
#include "net/session/ServerInfo.h"
#include "net/wire/Endpoints.h"
#include "platform/DeviceInfo.h"
#include "support/SceneFixture.h"

#include <functional>
#include <optional>

namespace Quibblix::Test {

// The real scene whose online game screen talks to a server on 127.0.0.1, its frames run by hand
// while the network's answers come in between them.
class OnlineSceneTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup = SceneSetup();
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = QStringLiteral("game");
        return setup;
    }
    // The device of the test: its clock and its dictionaries.
    virtual SceneFixture::Setup SceneSetup() const { return {}; }

    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(fixture->WaitForDictionary());
        Net::ServerInfo::Reset();
        game = &scene->GameController();
    }

    static void UseServer(const QString& baseUrl, const QString& thumbprint)
    {
        App::Settings::The().ServerUrl = baseUrl;
        App::Settings::The().ServerHttpsSSLCertificateThumbprint = thumbprint;
    }

    // Frames until the condition holds.
    ::testing::AssertionResult Until(const std::function<bool()>& condition, const std::string& what,
                                     std::chrono::milliseconds limit = WAIT_LIMIT)
    {
        return WaitUntil([&] {
            Frame();
            return condition();
        }, what, limit);
    }

    // Frames until the call's answer has come; none after a transport failure.
    template <class Response>
    std::optional<Response> Await(const std::function<void(Net::WordServiceAgent::Callback<Response>)>& call)
    {
        std::optional<Response> answer;
        bool answered = false;
        call([&](const Response* response) {
            answered = true;
            if (response)
                answer = *response;
        });
        EXPECT_TRUE(Until([&] { return answered; }, "the server's answer"));
        return answer;
    }

    static Common::Requests::LoginRequest EnglishLogin(const QString& name, const QString& password)
    {
        return Common::Requests::LoginRequest(name, password, {}, Common::Languages::English, Common::ClientOSs::Windows,
                                              Platform::DeviceInfo::AppVersion());
    }

    // The session from the server's answer to a login through the scene's agent, as the login window takes it.
    void LogIn(const QString& name, const QString& password)
    {
        const auto login = Await<Common::Responses::LoginResponse>([&](auto callback) {
            scene->ServiceAgent().Call<Wire::Endpoints::Login>({}, &scene->LoginWindow(), EnglishLogin(name, password),
                                                               callback);
        });
        ASSERT_TRUE(login && login->ErrorCode == Common::Responses::ErrorCodes::OK) << (login ? int(login->ErrorCode) : -1);
        Root::Session::RefreshFrom(*login);
    }

    // Logged in, on the main menu.
    void LogInAs(const QString& name, const QString& password)
    {
        ASSERT_NO_FATAL_FAILURE(LogIn(name, password));
        scene->LoginWindow().Hide();
        scene->MainMenu().Show(&scene->LoginWindow());
        Frame();
    }

    // Logged in, on the game screen of the English party it joins, as the main menu's Play does.
    void LogInAndJoinAnyParty(const QString& name, const QString& password)
    {
        namespace Responses = Common::Responses;
        using Root::Session;
        ASSERT_NO_FATAL_FAILURE(LogIn(name, password));
        Net::WordServiceAgent& agent = scene->ServiceAgent();
        const auto joined = Await<Responses::JoinPartyResponse>([&](auto callback) {
            agent.Call<Wire::Endpoints::JoinPartyAny>({}, &scene->LoginWindow(), callback, Session::ID(),
                                                      Common::Languages::English);
        });
        ASSERT_TRUE(joined && joined->ErrorCode == Responses::ErrorCodes::OK && joined->Party);
        Net::ServerInfo::SyncServerTimeUTC(joined->ServerTimeUTC, agent.LastCallRoundTripTimeSec);
        game->Show(&scene->LoginWindow(), *joined, Session::UserProfile().ExtraLetter);
        ASSERT_TRUE(game->Visible());
    }

    GameScreen::OnlineGameController* game = nullptr;
};

} // namespace Quibblix::Test
