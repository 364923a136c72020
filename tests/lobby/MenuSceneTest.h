#pragma once

#include "app/Settings.h"
#include "app/root/Session.h"
#include "platform/UrlOpener.h"
#include "platform/http/CertificatePin.h"
#include "support/ScriptedHttpsServer.h"
#include "support/SceneFixture.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace Quibblix::Test {

// The real scene with the scripted server behind its service agent and the links it opens caught
// before any program opens them. LogIn shows the main menu for a user as a login would.
class MenuSceneTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.UtcNow = QDateTime(QDate(2026, 12, 26), QTime(10, 0), Qt::UTC);
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = QStringLiteral("menu");
        return setup;
    }

    void SetUp() override
    {
        SceneTest::SetUp();
        UseServer(server);
        Platform::UrlOpener::SetHandler([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        Platform::UrlOpener::UseSystem();
        SceneTest::TearDown();
    }

    static void UseServer(const ScriptedHttpsServer& target)
    {
        App::Settings::The().ServerUrl = target.BaseUrl();
        App::Settings::The().ServerHttpsSSLCertificateThumbprint = Platform::Http::Thumbprint(target.Certificate());
    }

    // The login window is out of the way first: one shown asks for the server's info again on a
    // session refresh, which these tests do not count.
    void LogIn(Common::UserProfile profile)
    {
        scene->LoginWindow().Hide();
        Root::Session::SetID(QStringLiteral("S-1"));
        Root::Session::RefreshFrom(std::optional<Common::UserProfile>(std::move(profile)));
        scene->MainMenu().Show(&scene->LoginWindow());
        Frame();
    }

    // Frames until the server has read that many requests in all.
    ::testing::AssertionResult FramesUntilAsked(const ScriptedHttpsServer& target, qsizetype count, const std::string& what,
                                                std::chrono::milliseconds limit = WAIT_LIMIT)
    {
        return WaitUntil([&] {
            Frame();
            return target.Requests().size() >= count;
        }, what, limit);
    }
    ::testing::AssertionResult FramesUntilAsked(qsizetype count, const std::string& what)
    {
        return FramesUntilAsked(server, count, what);
    }
    // Runs frames for a while, for what must not happen.
    void FramesAndEvents(int count)
    {
        for (int i = 0; i < count; ++i) {
            QTest::qWait(5);
            Frame();
        }
    }

    ScriptedHttpsServer server;
    QList<QUrl> opened;
};

} // namespace Quibblix::Test
