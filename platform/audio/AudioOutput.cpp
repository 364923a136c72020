#include "platform/audio/AudioOutput.h"

#include "common/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform {

AudioOutput::AudioOutput(const QString& deviceName)
{
    const QByteArray name = deviceName.toUtf8();
    device = alcOpenDevice(deviceName.isEmpty() ? nullptr : name.constData());
    if (device == nullptr) {
        Common::Log::Info(u"No audio device%1: the game runs without sound."_s
                              .arg(deviceName.isEmpty() ? QString() : u" '%1'"_s.arg(deviceName)));
        return;
    }
    CreateContext(nullptr);
}

AudioOutput::AudioOutput(LoopbackTag, int sampleRate) : loopback(true)
{
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (device == nullptr) {
        Common::Log::Info(u"No loopback audio device: nothing is mixed."_s);
        return;
    }
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    CreateContext(attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int sampleRate)
{
    return std::unique_ptr<AudioOutput>(new AudioOutput(LoopbackTag{}, sampleRate));
}

void AudioOutput::CreateContext(const int* attributes)
{
    context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        Common::Log::Info(u"The audio device '%1' gives no mixing context: the game runs without sound."_s.arg(DeviceName()));
        if (context != nullptr)
            alcDestroyContext(context);
        context = nullptr;
        alcCloseDevice(device);
        device = nullptr;
        return;
    }
    alListenerf(AL_GAIN, masterVolume);
}

AudioOutput::~AudioOutput()
{
    if (context != nullptr) {
        if (alcGetCurrentContext() == context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device != nullptr)
        alcCloseDevice(device);
}

QString AudioOutput::DeviceName() const
{
    if (device == nullptr)
        return {};
    const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    if (name == nullptr)
        name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name == nullptr ? QString() : QString::fromUtf8(name);
}

void AudioOutput::SetMasterVolume(float volume)
{
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (IsAvailable())
        alListenerf(AL_GAIN, masterVolume);
}

std::vector<float> AudioOutput::RenderStereo(int frames)
{
    std::vector<float> samples(size_t(frames) * 2);
    if (loopback && IsAvailable())
        alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

} // namespace Quibblix::Platform
