#pragma once

#include "platform/audio/AudioClip.h"

#include <QString>
#include <cmath>
#include <memory>
#include <numbers>

namespace Quibblix::Test {

// A mono sine of the given length at half of full scale, for measuring what a player makes of it.
inline std::shared_ptr<Platform::AudioClip> SineClip(Platform::AudioOutput& output, const QString& name, float seconds,
                                                     float hz = 440.0f, int sampleRate = 44100)
{
    std::vector<int16_t> samples(size_t(seconds * float(sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(16384.0 * std::sin(2.0 * std::numbers::pi * hz * double(i) / sampleRate));
    return std::make_shared<Platform::AudioClip>(output, name, sampleRate, 1, samples);
}

} // namespace Quibblix::Test
