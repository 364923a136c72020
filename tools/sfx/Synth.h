#pragma once

#include <cstdint>
#include <vector>

namespace Quibblix::Sfx {

inline constexpr int SAMPLE_RATE = 44100;

// Frequency of a note by its MIDI number (69 = A4 = 440 Hz).
float Note(float midi);

enum class Wave {
    Sine,
    // Odd harmonics falling off with their square: soft and woody.
    Triangle,
    // Odd harmonics up to 8 kHz: hollow and reedy, never harsh.
    Square,
    // A few partials whose upper ones die away first: chimes and bells.
    Bell,
};

// One note: a waveform whose pitch may glide, shaped by a soft attack, an exponential decay and
// a short fade at its end, so that it never starts or stops with a click.
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440.0f;
    // A glide (exponential) from hz to endHz over the note; 0 keeps the pitch.
    float endHz = 0.0f;
    float durationSec = 0.1f;
    float attackSec = 0.004f;
    // Time constants of decay over the note: 0 holds the level, 5 ends below 1 %.
    float decay = 4.0f;
    float level = 1.0f;
    float vibratoHz = 0.0f;
    // Fraction of the frequency.
    float vibratoDepth = 0.0f;
};

// A burst of band-passed noise, the centre gliding like a tone's pitch.
struct Noise {
    float centreHz = 2000.0f;
    float endCentreHz = 0.0f;
    // Width of the band: higher is narrower.
    float resonance = 1.0f;
    float durationSec = 0.05f;
    float attackSec = 0.002f;
    float decay = 4.0f;
    float level = 1.0f;
};

// A mono clip being composed: notes and noises are mixed in at their start times, then Finish
// makes it a clean 16-bit signal.
class Clip {
public:
    explicit Clip(float durationSec);

    void Add(float atSec, const Tone& tone);
    void Add(float atSec, const Noise& noise);
    // The tone at each of the given MIDI notes, all together.
    void Chord(float atSec, Tone tone, const std::vector<float>& notes);
    // The tone at each of the given MIDI notes, one after another, stepSec apart.
    void Arpeggio(float atSec, float stepSec, Tone tone, const std::vector<float>& notes);

    // Removes any offset, fades the very ends and scales the loudest sample to peakDb (dBFS).
    std::vector<int16_t> Finish(float peakDb) const;
    // For a loop that was composed of whole periods: the same without the fades, so that its
    // end runs on into its start.
    std::vector<int16_t> FinishLoop(float peakDb) const;

    std::vector<float>& Samples() { return samples; }

private:
    std::vector<int16_t> Finished(float peakDb, bool fadeEnds) const;

    std::vector<float> samples;
};

} // namespace Quibblix::Sfx
