#include "client/scene/GameScene.h"

#include "app/Settings.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/text/TextFonts.h"
#include "ui/DefaultSkins.h"
#include "ui/EngineObjects.h"

#include <QGuiApplication>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Quibblix::Scene {

namespace {

const QUrl LOGIN_VIEW(u"qrc:/lobby/LoginWindow.qml"_s);
const QUrl REGISTRATION_VIEW(u"qrc:/lobby/RegistrationWindow.qml"_s);
const QUrl RESET_PASSWORD_VIEW(u"qrc:/lobby/ResetPasswordWindow.qml"_s);
const QUrl MAIN_MENU_VIEW(u"qrc:/lobby/MainMenu.qml"_s);
const QUrl CORNER_MENU_VIEW(u"qrc:/lobby/CornerMenu.qml"_s);
const QUrl SHARE_BLOCKER_VIEW(u"qrc:/lobby/ShareHelper.qml"_s);
const QUrl DIALOG_VIEW(u"qrc:/qml/Quibblix/Toolkit/DialogPopupWindow.qml"_s);
const QUrl SETTINGS_VIEW(u"qrc:/lobby/SettingsWindow.qml"_s);
const QUrl GAME_VIEW(u"qrc:/game/GameWindow.qml"_s);
const QUrl TOOLTIP_VIEW(u"qrc:/net/session/ServerTooltip.qml"_s);

} // namespace

Ui::ViewEngine GameScene::StartViews()
{
    Ui::ViewEngine engine;
    // The first window's alone: the loader thread works on all its views at once, and the others
    // would hold this one back.
    engine.Preload(LOGIN_VIEW);
    return engine;
}

bool GameScene::LoadFonts()
{
    // Plain texts of the views draw in the game's font too, with its signs.
    const bool loaded = Platform::Text::TextFonts::Load();
    if (loaded) {
        QGuiApplication::setFont(Platform::Text::TextFonts::Interface(17));
        // While the first view compiles on the loader thread.
        Platform::Text::TextFonts::PrepareEngines(QGuiApplication::font());
    }
    return loaded;
}

GameScene::GameScene(QObject* parent)
    : QObject(parent),
      viewEngine(StartViews()),
      fontsLoaded(LoadFonts()),
      soundManager(std::make_unique<Platform::AudioPlayer>(audioOutput), audioOutput),
      soundClips(audioOutput, App::SoundClips::DefaultFolder())
{
    Ui::Skins::CreateDefaultSkins(&skinOwner);

    Root::ProgramGlobal::References& configured = programGlobal.Configured;
    configured.LoginWindow = &loginWindow;
    configured.RegistrationWindow = &registrationWindow;
    configured.ResetPasswordWindow = &resetPasswordWindow;
    configured.MainMenu = &mainMenu;
    configured.SettingsWindow = &settingsWindow;
    configured.WordServiceAgent = &serviceAgent;
    configured.FPSController = &fpsController;
    configured.Scaler = &scaler;
    configured.ButtonAudio = u"ButtonAudio"_s;
    configured.ButtonCloseAudio = u"ButtonCloseAudio"_s;
    configured.ValueChangedAudio = u"ValueChangedAudio"_s;
    configured.ErrorAudio = u"ErrorAudio"_s;
    programGlobal.SetSoundControl(&soundControl);
    configured.OfflineGameController = &offlineGameController;
    configured.GameController = &gameController;
    programGlobal.SetClipPlayer([this](const QString& clip) { PlayClip(clip, 1.0f); });

    Ui::EngineObjects::Provide(host.Engine(), scaler);
    host.AddWindow(loginWindow, LOGIN_VIEW);
    host.AddWindow(loginWindow.QuitGamePopupWindow(), DIALOG_VIEW);
    host.AddWindow(registrationWindow, REGISTRATION_VIEW);
    host.AddWindow(resetPasswordWindow, RESET_PASSWORD_VIEW);
    host.AddWindow(offlineGameController, GAME_VIEW);
    host.AddWindow(gameController, GAME_VIEW);
    host.AddWindow(mainMenu, MAIN_MENU_VIEW);
    host.AddWindow(mainMenu.CornerMenu(), CORNER_MENU_VIEW);
    host.AddWindow(mainMenu.RateAppPopupWindow(), DIALOG_VIEW);
    host.AddWindow(mainMenu.ShareAppPopupWindow(), DIALOG_VIEW);
    host.AddWindow(shareHelper, SHARE_BLOCKER_VIEW);
    host.AddWindow(settingsWindow, SETTINGS_VIEW);
    host.AddOverlay(serverTooltip, TOOLTIP_VIEW);
    connect(&loginWindow, &Lobby::LoginWindow::OfflineGameRequested, &offlineGameController,
            [this] { offlineGameController.Show(&loginWindow); });

    QQuickWindow& window = host.Window();
    const auto followSize = [this, &window] { programGlobal.OnScreenResized(window.width(), window.height()); };
    connect(&window, &QWindow::widthChanged, this, followSize);
    connect(&window, &QWindow::heightChanged, this, followSize);
    connect(&programGlobal, &Root::ProgramGlobal::QuitRequested, &window, &QQuickWindow::close);
}

Net::AgentEnvironment GameScene::AgentEnvironment()
{
    return {[] { return App::Settings::The().ServerUrl; },
            [] { return App::Settings::The().ServerHttpsSSLCertificateThumbprint; },
            [this] { return programGlobal.IsDebug(); },
            [this](const QObject* window) { return window == &loginWindow; },
            [this](QObject* callingWindow) { loginWindow.Show(qobject_cast<Ui::EscHandlerWindow*>(callingWindow)); }};
}

void GameScene::PlayClip(const QString& clip, float pitch)
{
    if (const Platform::AudioClipPtr found = soundClips.Get(clip))
        soundManager.Play(found, 1.0f, 0.0f, pitch);
}

QImage GameScene::ScreenPicture()
{
    return host.Window().grabWindow();
}

GameScene::~GameScene()
{
    frameLoop.Stop();
}

void GameScene::Start()
{
    QQuickWindow& window = host.Window();
    // The dictionary's load and the audio device wait for the first frame: on two cores they
    // would otherwise take one from the start-up. The signal comes from the render thread; the
    // gate may be opened there, the audio output is asked on this one.
    programGlobal.HoldBackgroundLoads();
    connect(&window, &QQuickWindow::frameSwapped, &programGlobal, [this] { programGlobal.ReleaseBackgroundLoads(); },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { audioOutput.StartOpening(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    programGlobal.Start();
    window.setTitle(programGlobal.AppName());
    programGlobal.OnScreenResized(window.width(), window.height());
    window.show();
    frameLoop.Start();
}

} // namespace Quibblix::Scene
