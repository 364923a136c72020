/*
 * Runs the game screen on a party kept on the device. Both ways of showing it meet in Open, which
 * resets the screen, opens the offline game and schedules the first poll; after that each frame
 * updates the screen and then moves the game on by the device's clock.
 */
#include "game/screen/OfflineGameController.h"

#include "app/root/Session.h"

namespace Quibblix::GameScreen {

// The base is built before offlineServer, so its constructor may keep the reference but not call
// through it. The base's dictionary and sounds already exist when offlineServer takes them.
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
    Open(caller, std::nullopt);
}

void OfflineGameController::Show(EscHandlerWindow* caller, const Game::WordsToPractise& practice)
{
    Open(caller, practice);
}

void OfflineGameController::Open(EscHandlerWindow* caller, const std::optional<Game::WordsToPractise>& practice)
{
    // The reset comes before the game opens, so whatever the game reports while opening meets a
    // cleared screen.
    Handle("Show", [&] {
        EscHandlerWindow::Show(caller);
        ResetForNewParty();
        sounds.Play(Game::GameAudio::PartyJoinAudio);
        offlineServer.Game().Open(Root::Session::UserName(), UtcNow(), practice);
        SchedulePoll();
    });
    SyncParts();
}

bool OfflineGameController::CanPracticeWords() const
{
    return Visible() && party;
}

void OfflineGameController::PracticeWords(const QString& lettersInOriginalOrder, const QStringList& words)
{
    Handle("PracticeWords", [&] {
        if (!CanPracticeWords())
            return;
        // Letters and words that make no practice leave the current round running.
        if (const std::optional<Game::WordsToPractise> practice = PracticeOf(lettersInOriginalOrder, words))
            offlineServer.Game().StartPracticeRound(*practice, UtcNow());
    });
    SyncParts();
}

void OfflineGameController::UpdateScreen(const Ui::Frame& frame)
{
    GameController::UpdateScreen(frame);
    // Asked after the base update, so a screen closed during it no longer moves its party.
    if (Visible())
        offlineServer.AnimatePartyManually(frame.FrameCount, UtcNow());
}

} // namespace Quibblix::GameScreen
