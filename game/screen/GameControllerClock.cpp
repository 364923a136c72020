// The round clock: counting down to the party's next state in the skin's colours.
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

void GameController::StartClock(const QDateTime& endTimeUTC)
{
    clock.StartCountDown(endTimeUTC, UtcNow(), ServerUtcNow());
    clock.Update(UtcNow());
}

void GameController::StopClock()
{
    // Stopped, it stays on show: 0:00, with the flash of the time that ran out.
    clock.Stop();
    clock.Update(UtcNow());
}

} // namespace Quibblix::GameScreen
