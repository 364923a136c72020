#pragma once

#include "platform/audio/IMasterVolume.h"

#include <AL/alc.h>
#include <QString>
#include <future>
#include <memory>
#include <vector>

namespace Quibblix::Platform {

// The sound card (or whatever the audio library's driver list leads to) with its one mixing
// context. When no device opens, the output stays silent: clips and players made for it keep
// their settings and play nothing, and that is said once in the log, not on every sound.
// One output at a time; clips and players made for it must go before it does. Main thread only;
// opening a device by name happens on a worker, so that the first frames need not wait for the
// audio library: the first question that needs the device waits for it.
class AudioOutput : public IMasterVolume {
public:
    // Now: the worker starts opening at once. Asked: it starts when StartOpening is called, and
    // a question that needs the device before then opens it on the spot.
    enum class Opening { Now, Asked };

    // The empty name opens the system's default device.
    explicit AudioOutput(const QString& deviceName = {}, Opening opening = Opening::Now);
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // An output that mixes only when asked to (RenderStereo), into memory: for measuring what
    // the players make of their clips.
    static std::unique_ptr<AudioOutput> OpenLoopback(int sampleRate);

    // Nothing when the device is opening or open already.
    void StartOpening();

    bool IsAvailable() const { return Opened().context != nullptr; }
    QString DeviceName() const;

    float MasterVolume() const override { return masterVolume; }
    // Clamped to 0..1.
    void SetMasterVolume(float volume) override;

    // Loopback outputs only: mixes the next frames, interleaved left and right.
    std::vector<float> RenderStereo(int frames);

private:
    struct LoopbackTag {};
    AudioOutput(LoopbackTag, int sampleRate);

    // A device with its context, or neither and what to log about it.
    struct Device {
        ALCdevice* device = nullptr;
        ALCcontext* context = nullptr;
        QString failure;
    };
    static Device Open(const QString& deviceName);
    static Device CreateContext(ALCdevice* device, const int* attributes);
    // Waits for the worker the first time (or opens the device itself when none was started),
    // then logs its failure or applies the volume.
    const Device& Opened() const;

    QString deviceName;
    mutable std::future<Device> opening;
    mutable Device opened;
    mutable bool settled = false;
    bool loopback = false;
    float masterVolume = 1.0f;
};

} // namespace Quibblix::Platform
