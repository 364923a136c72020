// The Rematch button at the end of a friend party: the same party again with the same players.
#include "game/screen/GameController.h"

#include "app/root/Session.h"

namespace Quibblix::GameScreen {

void GameController::ButtonRematch_Clicked()
{
    Handle("ButtonRematch_Clicked", [this] {
        if (!party || !user || !rematch.Button()->Visible())
            return;
        QStringList others;
        for (const auto& player : party->UserList) {
            if (player->UserName != user->UserName)
                others << player->UserName;
        }
        const QPointer<EscHandlerWindow> returnedTo = Parent();
        roundEndedWindow.Hide();
        // The leave must reach the server before the new party exists, or it would take the player
        // out of the new party instead.
        LeavePartyNowAndClose();
        AfterLeaving([this, guard = QPointer(this), returnedTo, others] {
            if (!guard)
                return;
            rematch.Start(returnedTo, others, [this](EscHandlerWindow* caller, const auto& joined) {
                Show(caller, joined, Root::Session::UserProfile().ExtraLetter);
            });
        });
    });
    SyncParts();
}

} // namespace Quibblix::GameScreen
