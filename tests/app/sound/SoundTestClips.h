#pragma once

#include "common/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

#include <QString>
#include <memory>
#include <vector>

namespace Quibblix::Test {

// Clips with a name and a length but no sound: made for an output without a device.
class SoundTestClips {
public:
    SoundTestClips()
    {
        // The output says once that it is silent; these tests know.
        Common::Log::SetEnabled(false);
        output = std::make_unique<Platform::AudioOutput>(QStringLiteral("No Such Device"));
        Common::Log::SetEnabled(true);
    }

    Platform::AudioClipPtr Make(const QString& name, float seconds)
    {
        const std::vector<int16_t> samples(size_t(seconds * 1000.0f), 0);
        return std::make_shared<Platform::AudioClip>(*output, name, 1000, 1, samples);
    }

private:
    std::unique_ptr<Platform::AudioOutput> output;
};

} // namespace Quibblix::Test
