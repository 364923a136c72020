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
    // Opens with a round on the practice's letters, where only its words count.
    void Show(EscHandlerWindow* caller, const Game::WordsToPractise& practice);
    // Restarts the practice shown in that mode; nothing while closed.
    void PracticeWords(const QString& lettersInOriginalOrder, const QStringList& words) override;
    bool CanPracticeWords() const override;

    Game::OfflineGame& PracticeGame() { return offlineServer.Game(); }

protected:
    void UpdateScreen(const Ui::Frame& frame) override;

private:
    void Open(EscHandlerWindow* caller, const std::optional<Game::WordsToPractise>& practice);

    OfflineGameServer offlineServer;
};

} // namespace Quibblix::GameScreen
