#pragma once

namespace Quibblix::Game {

// The clips of play itself: letters, words, hints, mixing, round starts and resigning. The rules
// only name the clip; the screen's sound layer plays it.
enum class GameplayAudio {
    LetterAudio,
    WordValidAudio,
    WordInvalidAudio,
    WordFoundAudio,
    LetterMixAudio,
    HintAudio,
    HintFailedAudio,
    RoundStartedAudio,
    ResignAudio,
};

class IGameplayAudio {
public:
    virtual ~IGameplayAudio() = default;
    // pitch 1 plays the clip as recorded; 2 an octave higher.
    virtual void Play(GameplayAudio clip, float pitch = 1.0f) = 0;
};

} // namespace Quibblix::Game
