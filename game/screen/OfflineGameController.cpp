#include "game/screen/OfflineGameController.h"

#include "app/root/Session.h"

namespace Quibblix::GameScreen {

OfflineGameController::OfflineGameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop,
                                             Ui::FPSController* governor, GameSounds::ClipPlayer clips, QObject* parent)
    : GameController(root, loop, governor, std::move(clips), offlineServer, parent),
      offlineServer(*this, currentDictionary, sounds)
{
    // The platform's menu key opens no settings window over a practice round.
    menuButtonEnabled = false;
}

void OfflineGameController::Show(EscHandlerWindow* caller)
{
    Handle("Show", [&] {
        EscHandlerWindow::Show(caller);
        ResetForNewParty();
        sounds.Play(Game::GameAudio::PartyJoinAudio);
        offlineServer.Open(Root::Session::UserName(), UtcNow());
        SchedulePoll();
    });
    SyncParts();
}

void OfflineGameController::UpdateScreen(const Ui::Frame& frame)
{
    GameController::UpdateScreen(frame);
    if (Visible())
        offlineServer.AnimatePartyManually(frame.FrameCount, UtcNow());
}

} // namespace Quibblix::GameScreen
