// The round clock: counting down to the party's next state in the skin's colours.
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

void GameController::StartClock(const QDateTime& endTimeUTC)
{
    clock.StartCountDown(endTimeUTC, UtcNow(), ServerUtcNow());
    clock.ClockText.Visible = true;
    clock.Update(UtcNow());
}

void GameController::StopClock()
{
    clock.Stop();
    clock.ClockText.Visible = false;
}

} // namespace Quibblix::GameScreen
