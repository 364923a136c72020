#pragma once

#include "game/screen/GameController.h"
#include "game/screen/OnlineGameServer.h"

namespace Quibblix::GameScreen {

// The game screen of a party on the game server, opened with the answer that joined it
// (GameController::Show with the join answer and the profile's extra letter). Its hints are the
// session profile's; quitting the application leaves the party.
class OnlineGameController : public GameController {
    Q_OBJECT
public:
    // How long quitting waits for the server to take the leave.
    static constexpr int LEAVE_ON_QUIT_WAIT_MSEC = 2000;

    OnlineGameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor,
                         GameSounds::ClipPlayer clips, QObject* parent = nullptr);

    int SessionHintCount() const override;
    void SetSessionHintCount(int count) override;
    // The session profile's, which the watched-words window changes as soon as the server agrees.
    QString WatchedWords() const override;

    // The application is about to quit: a party still shown is left, and the leave is given a
    // moment to reach the server before the event loop is gone.
    void OnApplicationQuit();

protected:
    void AfterLeaving(std::function<void()> then) override { onlineServer.WhenLeft(std::move(then)); }

private:
    OnlineGameServer onlineServer;
};

} // namespace Quibblix::GameScreen
