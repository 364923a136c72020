/*
 * Counts how many quick words follow one another and turns that count into a pitch factor.
 */
#include "game/WordValidPitch.h"

namespace Quibblix::Game {

float WordValidPitch::GetPitchForWordValidAudio(int wordLength, double nowSec)
{
    // Five letters allow 6.5 seconds; a longer gap restarts at 0.
    const int n = nowSec - getpitch_lastGetPitch < wordLength * QUICK_SEC_PER_LETTER ? getpitch_lastn + 1 : 0;
    getpitch_lastn = n;
    getpitch_lastGetPitch = nowSec;
    double pitch = 1.0;
    for (int i = 0; i < n; ++i)
        pitch *= SEMITONE;
    return static_cast<float>(pitch);
}

} // namespace Quibblix::Game
