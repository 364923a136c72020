#pragma once

#include <optional>

namespace Quibblix::Game {

// How a practice of given words went: Found of the Count words that counted.
struct PractisedWords {
    int Found = 0;
    int Count = 0;
};

// What the round-ended window asks of the game screen that owns it.
class IRoundEndedWindowOwner {
public:
    virtual ~IRoundEndedWindowOwner() = default;
    // Online it reports Continue to the server; offline it starts the next round.
    virtual void ButtonRoundEndedWindow_ButtonContinue_Clicked() = 0;
    // Leaves the party and closes the screen.
    virtual void Close() = 0;
    // After a practice round of given words, how many the player found; nothing after any other round.
    virtual std::optional<PractisedWords> PractisedWordsFound() const { return std::nullopt; }
};

} // namespace Quibblix::Game
