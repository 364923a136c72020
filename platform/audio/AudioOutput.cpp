/*
 * Owns an OpenAL device and its context, opened in the background, on first need, or as a loopback
 * that mixes into memory. Opened is where the first two ways meet: it waits for or performs the
 * opening, keeps the result, logs a failure once and applies the stored volume. The loopback
 * constructor marks the output as settled itself, so it bypasses that step. After a failure the
 * pointers are null and the game goes on silently.
 */
#include "platform/audio/AudioOutput.h"

#include "common/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform {

namespace {

QString NameOf(ALCdevice* device)
{
    if (device == nullptr)
        return {};
    const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    if (name == nullptr)
        name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name == nullptr ? QString() : QString::fromUtf8(name);
}

} // namespace

AudioOutput::AudioOutput(const QString& deviceName, Opening opening) : deviceName(deviceName)
{
    if (opening == Opening::Now)
        StartOpening();
}

AudioOutput::AudioOutput(LoopbackTag, int sampleRate) : settled(true), loopback(true)
{
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (device == nullptr) {
        Common::Log::Info(u"No loopback audio device: nothing is mixed."_s);
        return;
    }
    // Pairs of key and value, ended by 0. Stereo floats match the two samples per frame that
    // RenderStereo allots.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    opened = CreateContext(device, attributes);
    if (!opened.failure.isEmpty())
        Common::Log::Info(opened.failure);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int sampleRate)
{
    return std::unique_ptr<AudioOutput>(new AudioOutput(LoopbackTag{}, sampleRate));
}

AudioOutput::Device AudioOutput::Open(const QString& deviceName)
{
    const QByteArray name = deviceName.toUtf8();
    // A null name asks OpenAL for the default device.
    ALCdevice* device = alcOpenDevice(deviceName.isEmpty() ? nullptr : name.constData());
    if (device == nullptr)
        return {nullptr, nullptr, u"No audio device%1: the game runs without sound."_s
                                      .arg(deviceName.isEmpty() ? QString() : u" '%1'"_s.arg(deviceName))};
    return CreateContext(device, nullptr);
}

AudioOutput::Device AudioOutput::CreateContext(ALCdevice* device, const int* attributes)
{
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        const QString failure =
            u"The audio device '%1' gives no mixing context: the game runs without sound."_s.arg(NameOf(device));
        // The context can exist and still fail to become current; it must go before its device is
        // closed.
        if (context != nullptr)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return {nullptr, nullptr, failure};
    }
    return {device, context, {}};
}

void AudioOutput::StartOpening()
{
    // Repeated calls do nothing while an opening is pending or done.
    if (settled || opening.valid())
        return;
    // async copies the name, and Open returns its failure as text, so the background thread uses
    // no member of this object.
    opening = std::async(std::launch::async, &AudioOutput::Open, deviceName);
}

const AudioOutput::Device& AudioOutput::Opened() const
{
    if (!settled) {
        // get waits for the background thread and empties the future, so the result is stored and
        // settled is set to prevent a second get.
        opened = opening.valid() ? opening.get() : Open(deviceName);
        settled = true;
        if (!opened.failure.isEmpty())
            Common::Log::Info(opened.failure);
        if (opened.context != nullptr)
            alListenerf(AL_GAIN, masterVolume);
    }
    return opened;
}

AudioOutput::~AudioOutput()
{
    // A device never asked for is not opened only to be closed.
    if (!settled && !opening.valid())
        return;
    // Waits for an opening still under way, so that its device is closed too.
    const Device& own = Opened();
    if (own.context != nullptr) {
        // A current context must be released before it is destroyed; one that belongs to another
        // output stays current.
        if (alcGetCurrentContext() == own.context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(own.context);
    }
    if (own.device != nullptr)
        alcCloseDevice(own.device);
}

QString AudioOutput::DeviceName() const
{
    return NameOf(Opened().device);
}

void AudioOutput::SetMasterVolume(float volume)
{
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    // Until the device is open the volume is only kept; opening applies it.
    if (settled && opened.context != nullptr)
        alListenerf(AL_GAIN, masterVolume);
}

std::vector<float> AudioOutput::RenderStereo(int frames)
{
    // Starts as zeros, so without a loopback device the caller gets silence of the requested
    // length.
    std::vector<float> samples(size_t(frames) * 2);
    if (loopback && IsAvailable())
        alcRenderSamplesSOFT(opened.device, samples.data(), frames);
    return samples;
}

} // namespace Quibblix::Platform
