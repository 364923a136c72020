#pragma once

#include "app/Settings.h"
#include "app/root/Session.h"
#include "net/session/ServerInfo.h"
#include "net/wire/WireCodec.h"
#include "platform/http/CertificatePin.h"
#include "support/SceneFixture.h"
#include "support/ScriptedHttpsServer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace Quibblix::Test {

// Stands in for the main menu, which the lobby windows open after a login or a registration.
class MainMenuStandIn : public Ui::EscHandlerWindow {
public:
    using EscHandlerWindow::EscHandlerWindow;
};

struct OnlineLobbyPictures {
    // A real JPEG picture of a puzzle, in Base64.
    static QString Jpeg(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(QFont().family(), size.height() / 3));
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("4 7 1 9"));
        painter.end();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return QString::fromLatin1(buffer.data().toBase64());
    }
};

// The real scene against a scripted HTTPS server on 127.0.0.1, started from a settings file that
// a test may fill first; once it runs, the settings name the server and pin its certificate, and
// the login window asks that server for its info. The main menu is a stand-in; the account
// settings are the scene's.
class OnlineLobbyTest : public SceneTest {
protected:
    static constexpr const char* APP_VERSION = "1.9";

    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.Device.AppVersion = QString::fromLatin1(APP_VERSION);
        setup.ScreenshotFolder = QStringLiteral("lobby");
        return setup;
    }

    // The settings file the scene starts from, bound to the session as the scene's are.
    virtual void BeforeStart(App::Settings&) {}

    void SetUp() override
    {
        Net::ServerInfo::Reset();
        fixture = std::make_unique<SceneFixture>(Setup());
        {
            App::Settings file(Root::Session::SettingsValues(), Root::ProgramGlobal::SoundControlStandIn());
            BeforeStart(file);
            file.Save(fixture->Device().DataFile(QStringLiteral("Settings.xml")));
        }
        ASSERT_TRUE(fixture->Start());
        scene = &fixture->Scene();
        window = fixture->Window();
        App::Settings& settings = App::Settings::The();
        settings.ServerUrl = server.BaseUrl();
        settings.ServerHttpsSSLCertificateThumbprint = Platform::Http::Thumbprint(server.Certificate());
        scene->Root().Configured.MainMenu = &mainMenu;
        scene->Root().SetClipPlayer([this](const QString& clip) { clips.append(clip); });
        scene->LoginWindow().ReShow(nullptr);
    }
    void TearDown() override
    {
        mainMenu.Hide();
        SceneTest::TearDown();
    }

    // Runs frames until the condition holds (the server's answers arrive between them).
    template <class Condition>
    ::testing::AssertionResult FramesUntil(Condition condition, const std::string& what)
    {
        return WaitUntil([&] {
            Frame();
            return condition();
        }, what);
    }
    // Runs frames until the server has read the given number of requests of the path, and then
    // one more frame for the answer.
    ::testing::AssertionResult RequestsReach(const QString& path, qsizetype count)
    {
        return FramesUntil([&] { return RequestsOf(path).size() >= count; }, "request " + path.toStdString());
    }
    QList<ScriptedHttpsServer::Received> RequestsOf(const QString& path) const
    {
        QList<ScriptedHttpsServer::Received> found;
        for (const ScriptedHttpsServer::Received& request : server.Requests())
            if (request.Target == "/" + path.toUtf8())
                found.append(request);
        return found;
    }
    static QJsonObject Json(const QByteArray& body) { return QJsonDocument::fromJson(body).object(); }

    template <class Record>
    void Answer(const QString& path, const Record& record)
    {
        server.Script(path, {200, Wire::Encode(record)});
    }
    void AnswerCode(const QString& path, Common::Responses::ErrorCodes code)
    {
        Common::Responses::BaseServerResponse response;
        response.ErrorCode = code;
        Answer(path, response);
    }

    void ScriptPuzzle(qint32 timeoutSec = 60)
    {
        Common::Responses::IAmNotRobotPuzzleResponse puzzle;
        puzzle.JpgFileBase64 = OnlineLobbyPictures::Jpeg({160, 60});
        puzzle.TimeoutSec = timeoutSec;
        Answer(QStringLiteral("GetIAmNotRobotPuzzle"), puzzle);
    }

    ScriptedHttpsServer server;
    QStringList clips;
    Ui::FrameLoop standInLoop;
    MainMenuStandIn mainMenu{standInLoop};
};

} // namespace Quibblix::Test
