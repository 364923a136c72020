#pragma once

namespace Quibblix::Game {

// The sound clips of the game screen, named as the screen configures them. The rules only name
// the clip; the screen's sound layer plays it.
enum class GameAudio {
    LeadTakeAudio,
    LeadLostAudio,
    PartyJoinAudio,
    PartyLeaveAudio,
    WordSomebodyFoundTheLongestWordAudio,
    SomebodyWantsToPlayWithYouAudio,
    RoundEndedAudio,
    RoundHasAWinnerAudio,
    PartyWonAudio,
    PartyLostAudio,
    ButtonAudio,
    ClockTickAudio,
    ClockTickUrgentAudio,
};

class IGameAudio {
public:
    virtual ~IGameAudio() = default;
    virtual void Play(GameAudio clip) = 0;
};

} // namespace Quibblix::Game
