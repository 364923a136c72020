#pragma once

namespace Quibblix::Game {

// What the round-ended window asks of the game screen that owns it.
class IRoundEndedWindowOwner {
public:
    virtual ~IRoundEndedWindowOwner() = default;
    // Online it reports Continue to the server; offline it starts the next round.
    virtual void ButtonRoundEndedWindow_ButtonContinue_Clicked() = 0;
    // Leaves the party and closes the screen.
    virtual void Close() = 0;
};

} // namespace Quibblix::Game
