#pragma once

#include "app/root/InterfaceScaler.h"
#include "app/root/ProgramGlobal.h"
#include "app/sound/SoundClips.h"
#include "app/sound/SoundControl.h"
#include "app/sound/SoundManager.h"
#include "game/screen/OfflineGameController.h"
#include "game/screen/OnlineGameController.h"
#include "lobby/FriendPartyWindow.h"
#include "lobby/LinksOut.h"
#include "lobby/LoginWindow.h"
#include "lobby/RegistrationWindow.h"
#include "lobby/ResetPasswordWindow.h"
#include "lobby/SettingsWindow.h"
#include "lobby/MainMenu.h"
#include "lobby/PartyBrowserWindow.h"
#include "lobby/ShareHelper.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerTooltip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/text/TextFonts.h"
#include "ui/FPSController.h"
#include "ui/FrameLoop.h"
#include "ui/WindowHost.h"
#include "windows/ranking/RankingWindow.h"
#include "windows/unknownwords/UnknownWordsWindow.h"
#include "windows/watchedwords/WatchedWordsWindow.h"
#include "windows/info/AboutWindow.h"
#include "windows/info/HintsWindow.h"
#include "windows/info/LanguagePopupWindow.h"
#include "windows/marathon/MarathonRunnerWindow.h"
#include "windows/news/NewsPopupWindow.h"
#include "windows/achievements/AchievementWindow.h"
#include "windows/achievements/NewAchievementPopupWindow.h"
#include "windows/wheel/LuckyWheelAudio.h"
#include "windows/wheel/LuckyWheelWindow.h"

#include <QObject>
#include <memory>

class QQuickWindow;

namespace Quibblix::Scene {

// The whole game, built in the order the engine builds a scene: the frame loop and its governor,
// the skins, the sound, the windows with their views, the root; Start then runs the root's
// start-up and shows the window. The game and the tests build the same scene.
class GameScene : public QObject {
    Q_OBJECT
public:
    explicit GameScene(QObject* parent = nullptr);
    ~GameScene() override;

    void Start();

    Ui::FrameLoop& FrameLoop() { return frameLoop; }
    Ui::FPSController& FPSController() { return fpsController; }
    Root::ProgramGlobal& Root() { return programGlobal; }
    Lobby::LoginWindow& LoginWindow() { return loginWindow; }
    Lobby::RegistrationWindow& RegistrationWindow() { return registrationWindow; }
    Lobby::ResetPasswordWindow& ResetPasswordWindow() { return resetPasswordWindow; }
    Lobby::MainMenu& MainMenu() { return mainMenu; }
    Lobby::PartyBrowserWindow& PartyBrowserWindow() { return partyBrowserWindow; }
    Lobby::FriendPartyWindow& FriendPartyWindow() { return friendPartyWindow; }
    Windows::News::NewsPopupWindow& NewsPopupWindow() { return newsPopupWindow; }
    Windows::Marathon::MarathonRunnerWindow& MarathonRunnerWindow() { return marathonRunnerWindow; }
    Windows::Info::HintsWindow& HintsWindow() { return hintsWindow; }
    Windows::Info::AboutWindow& AboutWindow() { return aboutWindow; }
    Windows::Info::LanguagePopupWindow& LanguagePopupWindow() { return languagePopupWindow; }
    Lobby::SettingsWindow& SettingsWindow() { return settingsWindow; }
    Lobby::LinksOut& LinksOut() { return linksOut; }
    Lobby::ShareHelper& ShareHelper() { return shareHelper; }
    Net::ServerTooltip& ServerTooltip() { return serverTooltip; }
    Net::WordServiceAgent& ServiceAgent() { return serviceAgent; }
    GameScreen::OfflineGameController& OfflineGameController() { return offlineGameController; }
    GameScreen::OnlineGameController& GameController() { return gameController; }
    Windows::Ranking::RankingWindow& RankingWindow() { return rankingWindow; }
    Windows::UnknownWords::UnknownWordsWindow& UnknownWordsWindow() { return unknownWordsWindow; }
    Windows::WatchedWords::WatchedWordsWindow& WatchedWordsWindow() { return watchedWordsWindow; }
    Windows::Wheel::LuckyWheelWindow& LuckyWheelWindow() { return luckyWheelWindow; }
    Windows::Achievements::AchievementWindow& AchievementWindow() { return achievementWindow; }
    Windows::Achievements::NewAchievementPopupWindow& NewAchievementPopupWindow() { return newAchievementPopupWindow; }
    Ui::WindowHost& Host() { return host; }
    QQuickWindow* Window() { return &host.Window(); }

private:
    void PlayClip(const QString& clip, float pitch);
    QImage ScreenPicture();

    Net::AgentEnvironment AgentEnvironment();

    static Ui::ViewEngine StartViews();
    static bool LoadFonts();

    // First of all: the first window's view compiles on the engine's loader thread while the rest
    // of the scene is built; the host takes the engine over.
    Ui::ViewEngine viewEngine;
    // Before the window: a window that exists when fonts are added lays out all its texts again,
    // with fresh font engines, before its first frame.
    [[maybe_unused]] bool fontsLoaded;
    Ui::FrameLoop frameLoop;
    Ui::FPSController fpsController{frameLoop};
    QObject skinOwner;
    // Opened after the first frame, which its worker would otherwise compete with.
    Platform::AudioOutput audioOutput{QString(), Platform::AudioOutput::Opening::Asked};
    App::SoundManager soundManager;
    App::SoundClips soundClips;
    App::SoundControl soundControl{audioOutput, soundManager};
    Root::InterfaceScaler scaler;
    Root::ProgramGlobal programGlobal{frameLoop};
    Lobby::LoginWindow loginWindow{programGlobal, frameLoop};
    Lobby::RegistrationWindow registrationWindow{programGlobal, frameLoop};
    Lobby::ResetPasswordWindow resetPasswordWindow{programGlobal, frameLoop};
    Lobby::ShareHelper shareHelper{frameLoop};
    // The app is shared with a picture of the screen as it is when the share starts.
    Lobby::LinksOut linksOut{programGlobal, shareHelper, [this] { return ScreenPicture(); }};
    Lobby::MainMenu mainMenu{programGlobal, linksOut, frameLoop};
    Lobby::PartyBrowserWindow partyBrowserWindow{programGlobal, frameLoop};
    Lobby::FriendPartyWindow friendPartyWindow{programGlobal, frameLoop};
    // After the main menu: both hear a session refresh, and the about window, which may lie over
    // the menu, must be the last to place the achievements popup.
    Windows::News::NewsPopupWindow newsPopupWindow{programGlobal, frameLoop};
    Windows::Marathon::MarathonRunnerWindow marathonRunnerWindow{programGlobal, frameLoop};
    Windows::Info::HintsWindow hintsWindow{frameLoop};
    Windows::Info::AboutWindow aboutWindow{programGlobal, frameLoop};
    Windows::Info::LanguagePopupWindow languagePopupWindow{programGlobal, frameLoop};
    Lobby::SettingsWindow settingsWindow{programGlobal, Platform::Text::TextFonts::Symbols(48), frameLoop};
    Net::ServerTooltip serverTooltip{frameLoop};
    Net::WordServiceAgent serviceAgent{frameLoop, AgentEnvironment()};
    GameScreen::OfflineGameController offlineGameController{programGlobal, frameLoop, &fpsController,
                                                            [this](const QString& clip, float pitch) { PlayClip(clip, pitch); }};
    GameScreen::OnlineGameController gameController{programGlobal, frameLoop, &fpsController,
                                                    [this](const QString& clip, float pitch) { PlayClip(clip, pitch); }};
    Windows::Ranking::RankingWindow rankingWindow{programGlobal, frameLoop, &fpsController};
    Windows::UnknownWords::UnknownWordsWindow unknownWordsWindow{programGlobal, frameLoop};
    Windows::WatchedWords::WatchedWordsWindow watchedWordsWindow{programGlobal, frameLoop};
    Windows::Wheel::LuckyWheelAudio wheelAudio{soundManager, soundClips};
    Windows::Wheel::LuckyWheelWindow luckyWheelWindow{programGlobal, frameLoop, &fpsController, &wheelAudio};
    Windows::Achievements::AchievementWindow achievementWindow{programGlobal, frameLoop};
    Windows::Achievements::NewAchievementPopupWindow newAchievementPopupWindow{
        programGlobal, frameLoop, achievementWindow, [this](const QString& clip) { PlayClip(clip, 1.0f); }};
    Ui::WindowHost host{frameLoop, &fpsController, std::move(viewEngine)};
};

} // namespace Quibblix::Scene
