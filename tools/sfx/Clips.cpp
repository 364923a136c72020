/*
 * Builds each sound effect from code: a recipe creates a Clip of fixed length, mixes tones and
 * noise bursts into it at given times, and returns 16-bit samples scaled to a chosen peak. Recipes
 * share no changing state, so they can run in any order and give the same samples on each run.
 * Whatever reaches past the clip's length is cut off, so a note's start plus its duration should
 * stay within it. LuckyWheelLoop differs: it computes its samples directly so that the end meets
 * the start. AllClips pairs each recipe with its name.
 */
#include "tools/sfx/Clips.h"

#include "tools/sfx/Synth.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Quibblix::Sfx {

namespace {

// Quiet, frequent sounds sit lower than the events of a round.
constexpr float SOFT_DB = -9.0f;
// Peak level relative to full scale: -6 dB is a factor of about 0.50, or a highest sample near
// 16400.
constexpr float MEDIUM_DB = -6.0f;
// A factor of about 0.71, twice the peak of SOFT_DB. Finish scales the whole mix to this, so the
// levels inside a recipe set only the balance between its parts.
constexpr float LOUD_DB = -3.0f;

// Interface.

std::vector<int16_t> Button()
{
    // The pitch falls from 1500 to 1100 Hz while a 12 ms noise burst at the same start gives the
    // click. Decay 5 brings the tone down to under 1% by its end.
    Clip clip(0.05f);
    clip.Add(0.0f, Tone{.hz = 1500, .endHz = 1100, .durationSec = 0.045f, .attackSec = 0.002f, .decay = 5});
    clip.Add(0.0f, Noise{.centreHz = 3000, .resonance = 2, .durationSec = 0.012f, .decay = 4, .level = 0.3f});
    return clip.Finish(SOFT_DB);
}

// Built like Button but starts at 1100 Hz, the pitch where that one ends, so closing sounds lower
// than pressing.
std::vector<int16_t> ButtonClose()
{
    Clip clip(0.06f);
    clip.Add(0.0f, Tone{.hz = 1100, .endHz = 700, .durationSec = 0.055f, .attackSec = 0.002f, .decay = 5});
    clip.Add(0.0f, Noise{.centreHz = 2200, .resonance = 2, .durationSec = 0.012f, .decay = 4, .level = 0.3f});
    return clip.Finish(SOFT_DB);
}

// Has no glide. At 2200 Hz the triangle keeps just two partials, 2200 and 6600 Hz, as the next
// would pass the synth's 8000 Hz limit.
std::vector<int16_t> ValueChanged()
{
    Clip clip(0.03f);
    clip.Add(0.0f, Tone{.wave = Wave::Triangle, .hz = 2200, .durationSec = 0.028f, .attackSec = 0.0015f, .decay = 5});
    return clip.Finish(SOFT_DB);
}

// Two low notes a semitone apart, about 165 and 156 Hz, with 20 ms of silence between them.
std::vector<int16_t> Error()
{
    Clip clip(0.22f);
    const Tone low{.wave = Wave::Square, .hz = Note(52), .durationSec = 0.09f, .attackSec = 0.006f, .decay = 1.5f};
    clip.Add(0.0f, low);
    // Fields are given by position here, so this line depends on their order in Tone. The 0 stands
    // in the place of endHz and means that the pitch holds.
    clip.Add(0.11f, Tone{low.wave, Note(51), 0, low.durationSec, low.attackSec, low.decay});
    return clip.Finish(MEDIUM_DB);
}

// Word entry.

std::vector<int16_t> Letter()
{
    // Note(81) is 880 Hz. The noise lasts 15 ms, about a quarter of the tone, and so colours only
    // the start.
    Clip clip(0.06f);
    clip.Add(0.0f, Tone{.wave = Wave::Triangle, .hz = Note(81), .durationSec = 0.058f, .attackSec = 0.002f, .decay = 6});
    clip.Add(0.0f, Noise{.centreHz = 1800, .resonance = 3, .durationSec = 0.015f, .decay = 5, .level = 0.25f});
    return clip.Finish(SOFT_DB);
}

// The second note starts at 0.05 s and lasts 0.2 s, which fills the 0.25 s clip exactly; a longer
// step or note would be cut.
std::vector<int16_t> WordValid()
{
    Clip clip(0.25f);
    clip.Arpeggio(0.0f, 0.05f, Tone{.wave = Wave::Bell, .durationSec = 0.2f, .attackSec = 0.003f, .decay = 5}, {84, 91});
    return clip.Finish(MEDIUM_DB);
}

// One note sliding down from about 330 to 220 Hz, where WordValid steps upwards.
std::vector<int16_t> WordInvalid()
{
    Clip clip(0.16f);
    clip.Add(0.0f, Tone{.wave = Wave::Triangle, .hz = Note(64), .endHz = Note(57), .durationSec = 0.15f,
                        .attackSec = 0.005f, .decay = 3});
    return clip.Finish(MEDIUM_DB);
}

// Steps of 0.04 s with notes of 0.22 s make the four overlap into a rising major chord. The last
// one ends at 0.34 s.
std::vector<int16_t> WordFound()
{
    Clip clip(0.36f);
    clip.Arpeggio(0.0f, 0.04f, Tone{.wave = Wave::Bell, .durationSec = 0.22f, .attackSec = 0.003f, .decay = 5},
                  {84, 88, 91, 96});
    return clip.Finish(MEDIUM_DB);
}

// All three notes start together and last as long as the clip, so their own end fade closes it.
std::vector<int16_t> LongestWordFound()
{
    Clip clip(0.4f);
    clip.Chord(0.0f, Tone{.wave = Wave::Bell, .durationSec = 0.4f, .attackSec = 0.01f, .decay = 4}, {69, 76, 81});
    return clip.Finish(MEDIUM_DB);
}

// The lower note enters at 0.18 s, 40 ms before the first has ended, and runs to the end of the
// clip.
std::vector<int16_t> SomebodyWantsToPlay()
{
    Clip clip(0.4f);
    const Tone ding{.wave = Wave::Bell, .durationSec = 0.22f, .attackSec = 0.004f, .decay = 4};
    clip.Arpeggio(0.0f, 0.18f, ding, {76, 72});
    return clip.Finish(MEDIUM_DB);
}

std::vector<int16_t> Hint()
{
    Clip clip(0.3f);
    // The pitch climbs from about 1568 to 2093 Hz while the vibrato moves it 1% up and down, 14
    // times a second.
    const Tone shimmer{.hz = Note(91), .endHz = Note(96), .durationSec = 0.28f, .attackSec = 0.03f, .decay = 3,
                       .vibratoHz = 14, .vibratoDepth = 0.01f};
    clip.Add(0.0f, shimmer);
    // Starts where the first voice's glide arrives, Note(96), at half level. Its vibrato runs at
    // 11 Hz against 14, so the two wobbles do not move in step. Both voices end at 0.28 s.
    clip.Add(0.02f, Tone{Wave::Sine, Note(96), Note(100), 0.26f, 0.03f, 3, 0.5f, 11, 0.01f});
    return clip.Finish(MEDIUM_DB);
}

// Arpeggio takes its pitches from the list, so the repeated 55 makes two equal knocks, 10 ms
// apart. To change the pitch, change the list.
std::vector<int16_t> HintFailed()
{
    Clip clip(0.16f);
    const Tone thud{.wave = Wave::Triangle, .hz = Note(55), .durationSec = 0.07f, .attackSec = 0.004f, .decay = 4};
    clip.Arpeggio(0.0f, 0.08f, thud, {55, 55});
    return clip.Finish(MEDIUM_DB);
}

std::vector<int16_t> LetterMix()
{
    Clip clip(0.3f);
    // Six bursts start 45 ms apart and last 50 ms, so each runs slightly into the next. The centre
    // rises from 1200 to 2950 Hz, and the level alternates between 0.70 and 0.75.
    for (int i = 0; i < 6; ++i)
        clip.Add(0.045f * float(i), Noise{.centreHz = 1200.0f + 350.0f * float(i), .resonance = 2.5f,
                                          .durationSec = 0.05f, .decay = 4, .level = 0.7f + 0.05f * float(i % 2)});
    return clip.Finish(MEDIUM_DB);
}

// The party and its rounds.

std::vector<int16_t> LeadTake()
{
    Clip clip(0.3f);
    const Tone note{.wave = Wave::Square, .durationSec = 0.12f, .attackSec = 0.006f, .decay = 2, .level = 0.5f};
    clip.Arpeggio(0.0f, 0.07f, note, {79, 83, 86});
    // Doubles each note of the line above an octave higher (79 and 91, 83 and 95, 86 and 98), so
    // both lists and the step must change together. The first 0 is a placeholder that Arpeggio
    // overwrites; the second means no glide.
    clip.Arpeggio(0.0f, 0.07f, Tone{Wave::Sine, 0, 0, 0.16f, 0.006f, 3, 0.6f}, {91, 95, 98});
    return clip.Finish(LOUD_DB);
}

// Falls by five semitones; the second note enters 20 ms before the first ends.
std::vector<int16_t> LeadLost()
{
    Clip clip(0.3f);
    const Tone note{.wave = Wave::Triangle, .durationSec = 0.14f, .attackSec = 0.008f, .decay = 2};
    clip.Arpeggio(0.0f, 0.12f, note, {74, 69});
    return clip.Finish(MEDIUM_DB);
}

// The glide rises one octave, and the bell joins at 0.08 s, before it is finished. Glides move by
// equal ratios, so halfway the pitch is about 594 Hz, not 630.
std::vector<int16_t> PartyJoin()
{
    Clip clip(0.2f);
    clip.Add(0.0f, Tone{.hz = 420, .endHz = 840, .durationSec = 0.12f, .attackSec = 0.006f, .decay = 2});
    clip.Add(0.08f, Tone{.wave = Wave::Bell, .hz = Note(84), .durationSec = 0.12f, .attackSec = 0.003f, .decay = 4, .level = 0.6f});
    return clip.Finish(MEDIUM_DB);
}

// Starts at 840 Hz, where the glide of PartyJoin ends, and falls back a little below that one's
// start.
std::vector<int16_t> PartyLeave()
{
    Clip clip(0.2f);
    clip.Add(0.0f, Tone{.hz = 840, .endHz = 380, .durationSec = 0.18f, .attackSec = 0.006f, .decay = 2.5f});
    return clip.Finish(MEDIUM_DB);
}

// The bell lies an octave above the chord's lowest note. The chord's level is 0.4 because three
// square waves add up.
std::vector<int16_t> RoundStarted()
{
    Clip clip(0.4f);
    clip.Chord(0.0f, Tone{.wave = Wave::Square, .durationSec = 0.36f, .attackSec = 0.012f, .decay = 3, .level = 0.4f},
               {72, 76, 79});
    clip.Add(0.0f, Tone{.wave = Wave::Bell, .hz = Note(84), .durationSec = 0.38f, .attackSec = 0.004f, .decay = 4});
    return clip.Finish(LOUD_DB);
}

// The second note begins at 0.14 s and ends with the clip at 0.4 s.
std::vector<int16_t> RoundEnded()
{
    Clip clip(0.4f);
    clip.Arpeggio(0.0f, 0.14f, Tone{.wave = Wave::Bell, .durationSec = 0.26f, .attackSec = 0.004f, .decay = 4}, {79, 72});
    return clip.Finish(LOUD_DB);
}

// The last of the four notes starts at 0.18 s and ends exactly with the clip.
std::vector<int16_t> RoundHasAWinner()
{
    Clip clip(0.4f);
    clip.Arpeggio(0.0f, 0.06f, Tone{.wave = Wave::Bell, .durationSec = 0.22f, .attackSec = 0.003f, .decay = 4},
                  {72, 76, 79, 84});
    return clip.Finish(MEDIUM_DB);
}

std::vector<int16_t> PartyWon()
{
    Clip clip(0.4f);
    const Tone brass{.wave = Wave::Square, .durationSec = 0.1f, .attackSec = 0.008f, .decay = 1.5f, .level = 0.5f};
    clip.Arpeggio(0.0f, 0.07f, brass, {72, 76, 79});
    // 0.21 s is where a fourth step of 0.07 s would fall, so the chord continues the rhythm of the
    // run. With 0.19 s it ends at the clip's 0.4 s; a change of step needs both numbers adjusted.
    clip.Chord(0.21f, Tone{Wave::Square, 0, 0, 0.19f, 0.008f, 3, 0.4f}, {72, 76, 79, 84});
    clip.Add(0.21f, Tone{.wave = Wave::Bell, .hz = Note(96), .durationSec = 0.19f, .attackSec = 0.003f, .decay = 4, .level = 0.5f});
    return clip.Finish(LOUD_DB);
}

// A minor chord played downwards, the last note ending at 0.38 s.
std::vector<int16_t> PartyLost()
{
    Clip clip(0.4f);
    const Tone note{.wave = Wave::Triangle, .durationSec = 0.16f, .attackSec = 0.01f, .decay = 2};
    clip.Arpeggio(0.0f, 0.11f, note, {67, 63, 60});
    return clip.Finish(MEDIUM_DB);
}

// A single slide over almost the whole clip, falling to a third of its starting pitch.
std::vector<int16_t> Resign()
{
    Clip clip(0.35f);
    clip.Add(0.0f, Tone{.wave = Wave::Triangle, .hz = 600, .endHz = 200, .durationSec = 0.34f, .attackSec = 0.01f, .decay = 2.5f});
    return clip.Finish(MEDIUM_DB);
}

// The round clock.

std::vector<int16_t> ClockTick()
{
    // Noise and tone both fade with decay 6, down to about 0.25%, which keeps the tick dry.
    Clip clip(0.04f);
    clip.Add(0.0f, Noise{.centreHz = 2500, .resonance = 4, .durationSec = 0.03f, .decay = 6});
    clip.Add(0.0f, Tone{.wave = Wave::Triangle, .hz = 1000, .durationSec = 0.035f, .attackSec = 0.0015f, .decay = 6, .level = 0.5f});
    return clip.Finish(SOFT_DB);
}

std::vector<int16_t> ClockTimeUp()
{
    Clip clip(0.3f);
    // Decay 1 leaves over a third of the level just before the end fade, so this sounds as a held
    // beep rather than a pluck. The two beeps are 40 ms apart.
    const Tone beep{.wave = Wave::Square, .hz = Note(81), .durationSec = 0.11f, .attackSec = 0.006f, .decay = 1, .level = 0.6f};
    clip.Add(0.0f, beep);
    clip.Add(0.15f, beep);
    return clip.Finish(MEDIUM_DB);
}

// The lucky wheel.

// 0.4 s of whirring made only of whole periods of the loop (multiples of 2.5 Hz): a hum with a
// flutter and a band of noise whose every component repeats, so that the loop has no seam.
std::vector<int16_t> LuckyWheelLoop()
{
    constexpr float duration = 0.4f;
    constexpr double base = 1.0 / duration;
    Clip clip(duration);
    // The samples are written directly because Add would shape each part with an attack and an end
    // fade, and the loop would dip at its seam.
    std::vector<float>& samples = clip.Samples();
    // A fixed seed gives the same phases on each run. Components draw from it in the order they
    // are created, so inserting one changes the phases of all that follow.
    std::mt19937 random(4402u);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * std::numbers::pi);
    struct Component {
        double hz;
        double amplitude;
        double phase;
    };
    std::vector<Component> components;
    // The hum: 110 Hz fits 44 times into 0.4 s, and its multiples fit as well. Amplitudes fall as
    // 0.5, 0.25, 0.17 and so on.
    for (int k = 1; k <= 6; ++k)
        components.push_back({110.0 * k, 0.5 / k, phase(random)});
    // 721 sines, 2.5 Hz apart, stand in for filtered noise, strongest at 1300 Hz and down to 37%
    // of that at 1800 Hz. Without the random phases they would add up to one pulse per loop
    // instead of a steady rush.
    for (double hz = 600.0; hz <= 2400.0; hz += base)
        components.push_back({hz, 0.012 * std::exp(-std::pow((hz - 1300.0) / 500.0, 2.0)), phase(random)});
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / SAMPLE_RATE;
        double value = 0.0;
        for (const Component& component : components)
            value += component.amplitude * std::sin(2.0 * std::numbers::pi * component.hz * t + component.phase);
        // Swings between 0.3 and 1.0 at 20 Hz, which is 8 whole cycles per loop. A rate that is
        // not a multiple of 2.5 Hz would bring back a jump at the seam.
        const double flutter = 0.65 + 0.35 * std::cos(2.0 * std::numbers::pi * 20.0 * t);
        samples[i] = float(value * flutter);
    }
    // FinishLoop leaves out the fades at the clip's edges, which would be heard as a gap every 0.4
    // s. The peak is a quarter of full scale, below the other clips.
    return clip.FinishLoop(-12.0f);
}

// Shorter and higher than ClockTick, and 3 dB louder.
std::vector<int16_t> LuckyWheelTick()
{
    Clip clip(0.03f);
    clip.Add(0.0f, Noise{.centreHz = 3500, .resonance = 3, .durationSec = 0.02f, .decay = 6});
    clip.Add(0.0f, Tone{.wave = Wave::Triangle, .hz = 1800, .durationSec = 0.025f, .attackSec = 0.001f, .decay = 6, .level = 0.5f});
    return clip.Finish(MEDIUM_DB);
}

// The noise gives the impact; the bell chord follows 10 ms later and lasts to the end of the clip.
std::vector<int16_t> LuckyWheelHit()
{
    Clip clip(0.4f);
    clip.Add(0.0f, Noise{.centreHz = 900, .resonance = 1.5f, .durationSec = 0.04f, .decay = 5, .level = 0.6f});
    clip.Chord(0.01f, Tone{.wave = Wave::Bell, .durationSec = 0.39f, .attackSec = 0.003f, .decay = 4}, {84, 88, 91});
    return clip.Finish(LOUD_DB);
}

// Popups.

std::vector<int16_t> AchievementPopup()
{
    Clip clip(0.38f);
    clip.Arpeggio(0.0f, 0.045f, Tone{.wave = Wave::Bell, .durationSec = 0.24f, .attackSec = 0.003f, .decay = 5},
                  {79, 84, 88, 91});
    // A faint high tone of about 3136 Hz over the arpeggio. Its 50 ms attack lets the first bell
    // note be heard before it.
    clip.Add(0.0f, Tone{.hz = Note(103), .durationSec = 0.36f, .attackSec = 0.05f, .decay = 3, .level = 0.2f,
                        .vibratoHz = 9, .vibratoDepth = 0.006f});
    return clip.Finish(MEDIUM_DB);
}

// Plain sine notes without overtones; the second ends at 0.19 s.
std::vector<int16_t> NewsPopup()
{
    Clip clip(0.2f);
    clip.Arpeggio(0.0f, 0.07f, Tone{.wave = Wave::Sine, .durationSec = 0.12f, .attackSec = 0.005f, .decay = 4}, {81, 88});
    return clip.Finish(SOFT_DB);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. It stores functions, and no sound is computed until a caller runs make. A new
// recipe needs a row here to be found.
const std::vector<ClipRecipe>& AllClips()
{
    static const std::vector<ClipRecipe> clips = {
        {"ButtonAudio", Button},
        {"ButtonCloseAudio", ButtonClose},
        {"ValueChangedAudio", ValueChanged},
        {"ErrorAudio", Error},
        {"LetterAudio", Letter},
        {"WordValidAudio", WordValid},
        {"WordInvalidAudio", WordInvalid},
        {"WordFoundAudio", WordFound},
        {"WordSomebodyFoundTheLongestWordAudio", LongestWordFound},
        {"SomebodyWantsToPlayWithYouAudio", SomebodyWantsToPlay},
        {"HintAudio", Hint},
        {"HintFailedAudio", HintFailed},
        {"LetterMixAudio", LetterMix},
        {"LeadTakeAudio", LeadTake},
        {"LeadLostAudio", LeadLost},
        {"PartyJoinAudio", PartyJoin},
        {"PartyLeaveAudio", PartyLeave},
        {"RoundStartedAudio", RoundStarted},
        {"RoundEndedAudio", RoundEnded},
        {"RoundHasAWinnerAudio", RoundHasAWinner},
        {"PartyWonAudio", PartyWon},
        {"PartyLostAudio", PartyLost},
        {"ResignAudio", Resign},
        {"ClockTickAudio", ClockTick},
        {"ClockTimeUpAudio", ClockTimeUp},
        {"LuckyWheelLoopAudio", LuckyWheelLoop},
        {"LuckyWheelTickAudio", LuckyWheelTick},
        {"LuckyWheelHitAudio", LuckyWheelHit},
        {"AchievementPopupAudio", AchievementPopup},
        {"NewsPopupAudio", NewsPopup},
    };
    return clips;
}

} // namespace Quibblix::Sfx
