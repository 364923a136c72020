/*
 * Builds the game from its parts and starts it. The constructor lets the first view compile while
 * the members are built, then gives the root the addresses of windows and controllers, pairs the
 * windows with their views in the host and connects the signals that cross between parts. Start
 * holds back the background loads, runs the root's start-up and shows the window; the first frame
 * lets the loads go on. The members share one frame loop, which runs from Start until the
 * destructor stops it.
 */
#include "client/scene/GameScene.h"

#include "app/Settings.h"
#include "app/root/Session.h"
#include "net/agent/LanguageChangeCall.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/text/TextFonts.h"
#include "ui/DefaultSkins.h"
#include "ui/EngineObjects.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace Quibblix::Scene {

namespace {

const QUrl LOGIN_VIEW(u"qrc:/lobby/LoginWindow.qml"_s);
const QUrl REGISTRATION_VIEW(u"qrc:/lobby/RegistrationWindow.qml"_s);
const QUrl RESET_PASSWORD_VIEW(u"qrc:/lobby/ResetPasswordWindow.qml"_s);
const QUrl MAIN_MENU_VIEW(u"qrc:/lobby/MainMenu.qml"_s);
const QUrl PARTY_BROWSER_VIEW(u"qrc:/lobby/PartyBrowserWindow.qml"_s);
const QUrl FRIEND_PARTY_VIEW(u"qrc:/lobby/FriendPartyWindow.qml"_s);
const QUrl CORNER_MENU_VIEW(u"qrc:/lobby/CornerMenu.qml"_s);
const QUrl SHARE_BLOCKER_VIEW(u"qrc:/lobby/ShareHelper.qml"_s);
// One dialog view serves four windows: quitting, rating, sharing and deleting a watched word.
const QUrl DIALOG_VIEW(u"qrc:/qml/Quibblix/Toolkit/DialogPopupWindow.qml"_s);
const QUrl SETTINGS_VIEW(u"qrc:/lobby/SettingsWindow.qml"_s);
// Shared by the online and the offline game screen.
const QUrl GAME_VIEW(u"qrc:/game/GameWindow.qml"_s);
const QUrl RANKING_VIEW(u"qrc:/windows/ranking/RankingWindow.qml"_s);
const QUrl RANKING_PROFILE_VIEW(u"qrc:/windows/ranking/ProfilePopup.qml"_s);
const QUrl UNKNOWN_WORDS_VIEW(u"qrc:/windows/unknownwords/UnknownWordsWindow.qml"_s);
const QUrl SUBMIT_UNKNOWN_WORD_VIEW(u"qrc:/windows/unknownwords/SubmitUnknownWordPopupWindow.qml"_s);
const QUrl WATCHED_WORDS_VIEW(u"qrc:/windows/watchedwords/WatchedWordsWindow.qml"_s);
const QUrl LUCKY_WHEEL_VIEW(u"qrc:/windows/wheel/LuckyWheelWindow.qml"_s);
const QUrl ACHIEVEMENT_VIEW(u"qrc:/windows/achievements/AchievementWindow.qml"_s);
const QUrl NEW_ACHIEVEMENT_VIEW(u"qrc:/windows/achievements/NewAchievementPopupWindow.qml"_s);
const QUrl TOOLTIP_VIEW(u"qrc:/net/session/ServerTooltip.qml"_s);
const QUrl NEWS_VIEW(u"qrc:/windows/news/NewsPopupWindow.qml"_s);
const QUrl MARATHON_RUNNER_VIEW(u"qrc:/windows/marathon/MarathonRunnerWindow.qml"_s);
const QUrl HINTS_VIEW(u"qrc:/windows/info/HintsWindow.qml"_s);
const QUrl ABOUT_VIEW(u"qrc:/windows/info/AboutWindow.qml"_s);
const QUrl LANGUAGE_VIEW(u"qrc:/windows/info/LanguagePopupWindow.qml"_s);
// After the menu has appeared, whose own view is made at its first showing.
constexpr int GAME_VIEW_AHEAD_MSEC = 1000;

} // namespace

// Runs before any other member exists, so it is static and can touch none of them. The engine then
// waits in viewEngine until the host, built last, takes it over.
Ui::ViewEngine GameScene::StartViews()
{
    Ui::ViewEngine engine;
    // The first window's alone: the loader thread works on all its views at once, and the others
    // would hold this one back.
    engine.Preload(LOGIN_VIEW);
    return engine;
}

// A failed load does not stop the scene: the application font stays as it was and the building
// goes on.
bool GameScene::LoadFonts()
{
    // Plain texts of the views draw in the game's font too, with its signs.
    const bool loaded = Platform::Text::TextFonts::Load();
    if (loaded) {
        // Set first, because the next call prepares engines for whatever the application font is
        // by then.
        QGuiApplication::setFont(Platform::Text::TextFonts::Interface(17));
        // While the first view compiles on the loader thread.
        Platform::Text::TextFonts::PrepareEngines(QGuiApplication::font());
    }
    return loaded;
}

// Members are built in the order the header declares them, so each can use only those above it
// while it is built. Callbacks handed out on the way capture this and may reach members further
// down, as the one for the screen picture does; they must not be called until those exist.
GameScene::GameScene(QObject* parent)
    : QObject(parent),
      viewEngine(StartViews()),
      fontsLoaded(LoadFonts()),
      soundManager(std::make_unique<Platform::AudioPlayer>(audioOutput), audioOutput),
      soundClips(audioOutput, App::SoundClips::DefaultFolder())
{
    Ui::Skins::CreateDefaultSkins(&skinOwner);

    // The root gets addresses of members and the scene stays their owner. All of them must be
    // filled in before Start runs the root's start-up.
    Root::ProgramGlobal::References& configured = programGlobal.Configured;
    configured.LoginWindow = &loginWindow;
    configured.RegistrationWindow = &registrationWindow;
    configured.ResetPasswordWindow = &resetPasswordWindow;
    configured.MainMenu = &mainMenu;
    configured.PartyBrowserWindow = &partyBrowserWindow;
    configured.FriendPartyWindow = &friendPartyWindow;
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
    configured.LuckyWheelWindow = &luckyWheelWindow;
    configured.AchievementWindow = &achievementWindow;
    mainMenu.NewlyCompletedAchievementsPopupWindow = &newAchievementPopupWindow;
    gameController.SetFriendPartyWindow_UserNameInputField(friendPartyWindow.UserNameInputField());
    // The casts give both pointers one type, without which the braced list could not be looped
    // over.
    for (GameScreen::GameController* screen : {static_cast<GameScreen::GameController*>(&gameController),
                                               static_cast<GameScreen::GameController*>(&offlineGameController)})
        screen->SetWordPageOpener([this](const QString& word) { linksOut.OpenWordPage(word); });
    configured.RankingWindow = &rankingWindow;
    configured.UnknownWordsWindow = &unknownWordsWindow;
    configured.WatchedWordsWindow = &watchedWordsWindow;
    configured.MarathonRunnerWindow = &marathonRunnerWindow;
    configured.HintsWindow = &hintsWindow;
    configured.AboutWindow = &aboutWindow;
    configured.LanguagePopupWindow = &languagePopupWindow;
    mainMenu.NewsPopupWindow = &newsPopupWindow;
    aboutWindow.NewlyCompletedAchievementsPopupWindow = &newAchievementPopupWindow;
    friendPartyWindow.NewlyCompletedAchievementsPopupWindow = &newAchievementPopupWindow;
    programGlobal.SetClipPlayer([this](const QString& clip) { PlayClip(clip, 1.0f); });

    // Provided before any window is added, so that the host makes no view without these objects.
    Ui::EngineObjects::Provide(host.Engine(), scaler);
    host.AddWindow(loginWindow, LOGIN_VIEW);
    // A popup that belongs to another window gets an entry and a view of its own.
    host.AddWindow(loginWindow.QuitGamePopupWindow(), DIALOG_VIEW);
    host.AddWindow(registrationWindow, REGISTRATION_VIEW);
    host.AddWindow(resetPasswordWindow, RESET_PASSWORD_VIEW);
    host.AddWindow(offlineGameController, GAME_VIEW);
    host.AddWindow(gameController, GAME_VIEW);
    host.AddWindow(mainMenu, MAIN_MENU_VIEW);
    host.AddWindow(friendPartyWindow, FRIEND_PARTY_VIEW);
    host.AddWindow(mainMenu.CornerMenu(), CORNER_MENU_VIEW);
    host.AddWindow(mainMenu.RateAppPopupWindow(), DIALOG_VIEW);
    host.AddWindow(mainMenu.ShareAppPopupWindow(), DIALOG_VIEW);
    host.AddWindow(shareHelper, SHARE_BLOCKER_VIEW);
    host.AddWindow(partyBrowserWindow, PARTY_BROWSER_VIEW);
    host.AddWindow(rankingWindow, RANKING_VIEW);
    host.AddWindow(rankingWindow.ProfileAlphaPopupWindow(), RANKING_PROFILE_VIEW);
    host.AddWindow(unknownWordsWindow, UNKNOWN_WORDS_VIEW);
    host.AddWindow(unknownWordsWindow.SubmitPopupWindow(), SUBMIT_UNKNOWN_WORD_VIEW);
    host.AddWindow(watchedWordsWindow, WATCHED_WORDS_VIEW);
    host.AddWindow(watchedWordsWindow.DeleteWatchedWordPopupWindow(), DIALOG_VIEW);
    host.AddWindow(luckyWheelWindow, LUCKY_WHEEL_VIEW);
    host.AddWindow(achievementWindow, ACHIEVEMENT_VIEW);
    host.AddWindow(newAchievementPopupWindow, NEW_ACHIEVEMENT_VIEW);
    host.AddWindow(settingsWindow, SETTINGS_VIEW);
    host.AddOverlay(serverTooltip, TOOLTIP_VIEW);
    // The words the dictionary refused in a round, in the language the round is played in; those
    // of a practice round can be proposed after a login.
    for (GameScreen::GameController* screen : {static_cast<GameScreen::GameController*>(&gameController),
                                               static_cast<GameScreen::GameController*>(&offlineGameController)})
        connect(screen, &GameScreen::GameController::UnknownWordEntered, &unknownWordsWindow,
                [this](const QString& word) { unknownWordsWindow.AddUnknownWord(Root::Session::Language(), word); });
    host.AddWindow(newsPopupWindow, NEWS_VIEW);
    host.AddWindow(marathonRunnerWindow, MARATHON_RUNNER_VIEW);
    host.AddWindow(hintsWindow, HINTS_VIEW);
    host.AddWindow(aboutWindow, ABOUT_VIEW);
    host.AddWindow(languagePopupWindow, LANGUAGE_VIEW);
    host.AddOverlay(serverTooltip, TOOLTIP_VIEW);
    // The root only announces the change; the call to the server is made here, where the agent is
    // at hand.
    connect(&programGlobal, &Root::ProgramGlobal::LanguageChangeForServer, this,
            [this](QObject* callerWindow, Common::Languages language) { Net::SendLanguageChange(serviceAgent, callerWindow, language); });
    connect(&loginWindow, &Lobby::LoginWindow::OfflineGameRequested, &offlineGameController,
            [this] { offlineGameController.Show(&loginWindow); });
    // The online game screen's view is made while the menu waits for the player, so that joining
    // a party does not make it on the spot (some 45 ms of the main thread).
    connect(&mainMenu, &Ui::EscHandlerWindow::visibleChanged, this, [this] {
        // The signal also comes when the menu hides, which must not start the timer. A wait
        // already begun is not cancelled by hiding the menu; it is dropped only if the scene is
        // destroyed.
        if (mainMenu.Visible())
            QTimer::singleShot(GAME_VIEW_AHEAD_MSEC, this, [this] { host.ViewOf(gameController); });
    });

    QQuickWindow& window = host.Window();
    // Both signals lead to one handler that reads the whole size anew, so a change of either side
    // reports width and height together.
    const auto followSize = [this, &window] { programGlobal.OnScreenResized(window.width(), window.height()); };
    connect(&window, &QWindow::widthChanged, this, followSize);
    connect(&window, &QWindow::heightChanged, this, followSize);
    // Quitting goes by way of closing the window: by default Qt ends the event loop after the last
    // window has closed, and aboutToQuit follows.
    connect(&programGlobal, &Root::ProgramGlobal::QuitRequested, &window, &QQuickWindow::close);
}

// Called while the members are still being built, to initialize serviceAgent, so it relies on the
// root and the login window being declared above that. The entries are functions, not values:
// address, thumbprint and debug state are read when the agent asks, so a later change to them is
// seen.
Net::AgentEnvironment GameScene::AgentEnvironment()
{
    return {[] { return App::Settings::The().ServerUrl; },
            [] { return App::Settings::The().ServerHttpsSSLCertificateThumbprint; },
            [this] { return programGlobal.IsDebug(); },
            [this](const QObject* window) { return window == &loginWindow; },
            [this](QObject* callingWindow) { loginWindow.Show(qobject_cast<Ui::EscHandlerWindow*>(callingWindow)); }};
}

// Plays a clip by name for the game screens, the root and the achievement popup; the screens
// choose the pitch, the other two use 1.0. A name for which no clip is found plays nothing and
// reports nothing.
void GameScene::PlayClip(const QString& clip, float pitch)
{
    if (const Platform::AudioClipPtr found = soundClips.Get(clip))
        soundManager.Play(found, 1.0f, 0.0f, pitch);
}

// Reads the host, the last member to be built, so linksOut can ask for a picture only after that.
// grabWindow renders the window and reads it back, which has to happen on the GUI thread.
QImage GameScene::ScreenPicture()
{
    return host.Window().grabWindow();
}

// This body runs before the members are destroyed. The windows go before the frame loop, which is
// declared above them, so a loop still running could reach windows that are already gone.
GameScene::~GameScene()
{
    frameLoop.Stop();
}

// The order counts: the loads are held before the root's start-up can begin them, both frame
// connections exist before the window can swap a frame, and the frame loop starts last, when root
// and window are ready.
void GameScene::Start()
{
    QQuickWindow& window = host.Window();
    // The dictionary's load and the audio device wait for the first frame: on two cores they
    // would otherwise take one from the start-up. The signal comes from the render thread; the
    // gate may be opened there, the audio output is asked on this one.
    programGlobal.HoldBackgroundLoads();
    // Only the first frame opens the gate, and until a frame is swapped it stays shut.
    connect(&window, &QQuickWindow::frameSwapped, &programGlobal, [this] { programGlobal.ReleaseBackgroundLoads(); },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { audioOutput.StartOpening(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    programGlobal.Start();
    window.setTitle(programGlobal.AppName());
    // The size signals tell only of changes, so the size the window already has is reported once
    // by hand.
    programGlobal.OnScreenResized(window.width(), window.height());
    window.show();
    frameLoop.Start();
}

} // namespace Quibblix::Scene
