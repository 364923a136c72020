/*
 * Ties the game screen to the online server, and hints and watched words to the session profile.
 * When the application quits with a party shown, it leaves the party and holds the quit until the
 * leave is done or 2000 ms have passed.
 */
#include "game/screen/OnlineGameController.h"

#include "app/root/Session.h"
#include "game/screen/SessionProfileEdit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace Quibblix::GameScreen {

OnlineGameController::OnlineGameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor,
                                           GameSounds::ClipPlayer clips, QObject* parent)
    : GameController(root, loop, governor, std::move(clips), onlineServer, parent), onlineServer(this)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &OnlineGameController::OnApplicationQuit);
}

int OnlineGameController::SessionHintCount() const
{
    return Root::Session::UserProfile().HintCount;
}

void OnlineGameController::SetSessionHintCount(int count)
{
    EditSessionProfile([count](Common::UserProfile& profile) { profile.HintCount = count; });
}

QString OnlineGameController::WatchedWords() const
{
    return Root::Session::UserProfile().WatchedWords;
}

void OnlineGameController::OnApplicationQuit()
{
    if (!Visible())
        return;
    Handle("OnApplicationQuit", [this] { LeavePartyNowAndClose(); });
    // WhenLeft may call back at once, and a quit sent to a loop not yet running is lost. The flag
    // remembers it; otherwise exec would sit out the whole timeout.
    bool left = false;
    QEventLoop waiting;
    QTimer::singleShot(LEAVE_ON_QUIT_WAIT_MSEC, &waiting, &QEventLoop::quit);
    onlineServer.WhenLeft([&] {
        left = true;
        waiting.quit();
    });
    if (!left)
        waiting.exec();
    // The callback must not outlive the loop it ends.
    onlineServer.WhenLeft([] {});
}

} // namespace Quibblix::GameScreen
