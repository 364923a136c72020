#pragma once

#include "game/screen/GameController.h"
#include "game/screen/OfflineGameServer.h"

namespace Quibblix::GameScreen {

// Practice alone against the clock, without an account or the server: the game screen with its
// party made and played on the device.
class OfflineGameController : public GameController {
    Q_OBJECT
public:
    OfflineGameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor,
                          GameSounds::ClipPlayer clips, QObject* parent = nullptr);

    using GameController::Show;
    void Show(EscHandlerWindow* caller) override;

    Game::OfflineGame& PracticeGame() { return offlineServer.Game(); }

protected:
    void UpdateScreen(const Ui::Frame& frame) override;

private:
    OfflineGameServer offlineServer;
};

} // namespace Quibblix::GameScreen
