#pragma once

#include "game/IOfflineGameScreen.h"
#include "game/OfflineGame.h"
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

// Practice alone against the clock, without an account or the server: the game screen with a
// party made on the device. Every server call of the screen is answered here at once.
class OfflineGameController : public GameController, public Game::IOfflineGameScreen {
    Q_OBJECT
public:
    OfflineGameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor,
                          GameSounds::ClipPlayer clips, QObject* parent = nullptr);

    using GameController::Show;
    void Show(EscHandlerWindow* caller) override;
    void Close() override;
    void ButtonBack_Clicked() override;

    void GetAllFoundWords(std::function<void(const Common::Responses::AllFoundWordsResponse*)> callback) override;
    void PollParty() override;
    void AddFoundWord() override;
    void UseHint(std::function<void(const Game::HintGrant& grant)> callback) override;
    void ButtonRoundEndedWindow_ButtonContinue_Clicked() override;

    // What the practice game tells its screen.
    using GameController::RefreshPartyUIFrom;
    using GameController::RefreshUIBecauseNewPartyState;
    void RefreshUIBecauseNewPartyState(Party& practice, User& me) override;
    void RefreshPartyUIFrom(Party& practice) override;
    void SetHintCount(int count) override;

    Game::OfflineGame& PracticeGame() { return game; }

protected:
    void UpdateScreen(const Ui::Frame& frame) override;

private:
    Game::OfflineGame game;
};

} // namespace Quibblix::GameScreen
