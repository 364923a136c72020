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

    // As the login window does: the session from the server's answer, then the main menu.
    void LogInAs(const QString& name, const QString& password)
    {
        const auto login = Await<Common::Responses::LoginResponse>([&](auto callback) {
            scene->ServiceAgent().Call<Wire::Endpoints::Login>(
                {}, &scene->LoginWindow(),
                Common::Requests::LoginRequest(name, password, {}, Common::Languages::English, scene->Root().ClientOS(),
                                               Platform::DeviceInfo::AppVersion()),
                callback);
        });
        ASSERT_TRUE(login && login->ErrorCode == Common::Responses::ErrorCodes::OK);
        Root::Session::RefreshFrom(*login);
        scene->LoginWindow().Hide();
        scene->MainMenu().Show(&scene->LoginWindow());
        Frame();
    }

    GameScreen::OnlineGameController* game = nullptr;
};

} // namespace Quibblix::Test
