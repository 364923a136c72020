/*
 * Mixes tones and filtered noise into a buffer of floating-point samples and turns it into 16-bit
 * audio. A Clip gets its length when constructed; the Add methods sum into it, and Chord and
 * Arpeggio call Add once per note. Sums may go beyond 1.0, because Finish and FinishLoop scale a
 * copy to the wanted peak and leave the buffer unchanged.
 */
#include "tools/sfx/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Quibblix::Sfx {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Overtones at or above this are left out, as those beyond half the sample rate would fold back as
// false pitches.
constexpr double HARMONIC_LIMIT_HZ = 8000.0;
constexpr float END_FADE_SEC = 0.008f;
constexpr float CLIP_EDGE_FADE_SEC = 0.002f;

// extraDecay multiplies the note's own decay: 1.0 fades with the note, 3.0 three times as fast.
struct Partial {
    double ratio;
    double amplitude;
    double extraDecay;
};

constexpr Partial BELL_PARTIALS[] = {{1.0, 1.0, 1.0}, {2.0, 0.4, 1.6}, {3.0, 0.2, 2.2}, {4.16, 0.1, 3.0}};

// A smooth step from 0 to 1 that stays at 0 or 1 outside that range, so callers need not limit x.
double RaisedCosine(double x)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

// Level at t of a note of the given length: attack, decay, and a fade into its end.
double Envelope(double t, double durationSec, double attackSec, double decay)
{
    const double attack = attackSec > 0.0 ? RaisedCosine(t / attackSec) : 1.0;
    // The fade takes at most a quarter of the note: a 12 ms note gets 3 ms instead of 8.
    const double fade = std::min<double>(END_FADE_SEC, durationSec / 4.0);
    const double release = RaisedCosine((durationSec - t) / fade);
    // Decay is relative to the note's length, so a value of 5 ends near 0.7% for short and long
    // notes alike.
    return attack * release * std::exp(-decay * t / durationSec);
}

// At 880 Hz this adds harmonics 1, 3, 5, 7 and 9, the last at 7920 Hz. The triangle's signs
// alternate and its amplitudes fall with the square of k, which makes it softer than the square
// wave.
double OddHarmonics(double phase, double hz, bool triangle)
{
    double value = 0.0;
    for (int k = 1; k * hz < HARMONIC_LIMIT_HZ && k < 40; k += 2) {
        if (triangle)
            value += ((k / 2) % 2 == 0 ? 1.0 : -1.0) * std::sin(k * phase) / (k * k);
        else
            value += std::sin(k * phase) / k;
    }
    return value;
}

double Bell(double phase, double t, double durationSec, double decay)
{
    double value = 0.0;
    for (const Partial& partial : BELL_PARTIALS)
        value += partial.amplitude * std::sin(partial.ratio * phase) *
                 std::exp(-decay * (partial.extraDecay - 1.0) * t / durationSec);
    // Envelope applies the common decay afterwards, which is why 1.0 is subtracted from extraDecay
    // above.
    return value;
}

} // namespace

// 69 gives 440 Hz, and each 12 steps double it, so 81 gives 880 Hz.
float Note(float midi)
{
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

Clip::Clip(float durationSec) : samples(size_t(std::lround(durationSec * SAMPLE_RATE)), 0.0f) {}

void Clip::Add(float atSec, const Tone& tone)
{
    const auto first = size_t(std::lround(atSec * SAMPLE_RATE));
    const auto count = size_t(std::lround(tone.durationSec * SAMPLE_RATE));
    // The logarithm makes the glide even in musical steps: from 600 to 200 Hz, the midpoint is
    // about 346 Hz. An endHz of 0 keeps the pitch.
    const double glide = tone.endHz > 0.0f ? std::log(double(tone.endHz) / tone.hz) : 0.0;
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = double(i) / SAMPLE_RATE;
        double hz = tone.hz * std::exp(glide * t / tone.durationSec);
        if (tone.vibratoDepth > 0.0f)
            hz *= 1.0 + tone.vibratoDepth * std::sin(TWO_PI * tone.vibratoHz * t);
        double value = 0.0;
        switch (tone.wave) {
        case Wave::Sine: value = std::sin(phase); break;
        case Wave::Triangle: value = OddHarmonics(phase, hz, true); break;
        case Wave::Square: value = OddHarmonics(phase, hz, false); break;
        case Wave::Bell: value = Bell(phase, t, tone.durationSec, tone.decay); break;
        }
        samples[first + i] += float(tone.level * value * Envelope(t, tone.durationSec, tone.attackSec, tone.decay));
        // The phase grows by the current pitch at each sample; computing it from hz times t would
        // overshoot during a glide.
        phase = std::fmod(phase + TWO_PI * hz / SAMPLE_RATE, TWO_PI);
    }
}

void Clip::Add(float atSec, const Noise& noise)
{
    // The same seed every time: the build writes the same files.
    std::mt19937 random(20260101u);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    const auto first = size_t(std::lround(atSec * SAMPLE_RATE));
    const auto count = size_t(std::lround(noise.durationSec * SAMPLE_RATE));
    const double glide = noise.endCentreHz > 0.0f ? std::log(double(noise.endCentreHz) / noise.centreHz) : 0.0;
    // The lower limit of 0.1 prevents a division by zero; a resonance of 2 gives a damping of 0.5.
    const double damping = 1.0 / std::max(noise.resonance, 0.1f);
    double low = 0.0;
    double band = 0.0;
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = double(i) / SAMPLE_RATE;
        // The cap keeps f at or below about 0.87, as this kind of filter becomes unstable when f
        // grows.
        const double centre = std::min(noise.centreHz * std::exp(glide * t / noise.durationSec), SAMPLE_RATE / 7.0);
        const double f = 2.0 * std::sin(std::numbers::pi * centre / SAMPLE_RATE);
        // Uses low and band from the previous sample, so it must come before both updates.
        const double high = white(random) - low - damping * band;
        band += f * high;
        low += f * band;
        samples[first + i] += float(noise.level * band * Envelope(t, noise.durationSec, noise.attackSec, noise.decay));
    }
}

// The tone is a copy, so overwriting its pitch does not affect the caller's. Other fields, endHz
// included, are the same for each note.
void Clip::Chord(float atSec, Tone tone, const std::vector<float>& notes)
{
    for (float note : notes) {
        tone.hz = Note(note);
        Add(atSec, tone);
    }
}

void Clip::Arpeggio(float atSec, float stepSec, Tone tone, const std::vector<float>& notes)
{
    for (float note : notes) {
        tone.hz = Note(note);
        Add(atSec, tone);
        atSec += stepSec;
    }
}

std::vector<int16_t> Clip::Finish(float peakDb) const
{
    return Finished(peakDb, true);
}

std::vector<int16_t> Clip::FinishLoop(float peakDb) const
{
    return Finished(peakDb, false);
}

// The order matters: the mean is removed before the fades so that the ends reach zero, and the
// peak is measured after both.
std::vector<int16_t> Clip::Finished(float peakDb, bool fadeEnds) const
{
    std::vector<double> signal(samples.begin(), samples.end());
    double mean = 0.0;
    for (double value : signal)
        mean += value;
    mean /= double(std::max<size_t>(signal.size(), 1));
    const auto edge = size_t(CLIP_EDGE_FADE_SEC * SAMPLE_RATE);
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] -= mean;
        if (fadeEnds)
            signal[i] *= RaisedCosine(double(i) / edge) * RaisedCosine(double(signal.size() - 1 - i) / edge);
    }
    double peak = 0.0;
    for (double value : signal)
        peak = std::max(peak, std::fabs(value));
    // A silent clip gets gain 0 instead of a division by zero.
    const double gain = peak > 0.0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
    // Triangular dither of one step: the rounding error becomes a faint hiss instead of
    // overtones that follow the notes.
    std::mt19937 random(16u);
    std::uniform_real_distribution<double> half(-0.5, 0.5);
    std::vector<int16_t> result(signal.size());
    std::transform(signal.begin(), signal.end(), result.begin(), [&](double value) {
        const double dither = half(random) + half(random);
        return int16_t(std::clamp(std::lround(value * gain * 32767.0 + dither), -32767L, 32767L));
    });
    return result;
}

} // namespace Quibblix::Sfx
