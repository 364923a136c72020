#pragma once

#include <limits>

namespace Quibblix::Game {

// The pitch of an accepted word's sound: a semitone higher for each word that follows the
// previous one quickly, back to 1 after a pause.
class WordValidPitch {
public:
    static constexpr double SEMITONE = 1.0594630943592953;
    // Seconds per letter within which the next word counts as quick.
    static constexpr double QUICK_SEC_PER_LETTER = 1.3;

    // nowSec: seconds since the application started.
    float GetPitchForWordValidAudio(int wordLength, double nowSec);

private:
    // The first word of a run always sounds at pitch 1, however soon after the start it comes.
    double getpitch_lastGetPitch = std::numeric_limits<double>::lowest();
    int getpitch_lastn = 0;
};

} // namespace Quibblix::Game
