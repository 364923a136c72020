#pragma once

#include "platform/audio/AudioClip.h"

#include <QString>
#include <memory>

namespace Quibblix::Platform {

// One player of sound clips: a main clip that plays, pauses and loops, plus any number of
// one-shots mixed on top of it, all sharing the player's volume, pan and pitch.
// An inactive player keeps its settings but holds no voices, and plays nothing.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual QString Name() const = 0;
    virtual void SetName(const QString& name) = 0;

    virtual AudioClipPtr Clip() const = 0;
    virtual void SetClip(AudioClipPtr clip) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    // -1 full left .. 1 full right.
    virtual float Pan() const = 0;
    virtual void SetPan(float pan) = 0;
    // Speed factor: 2 plays an octave higher and twice as fast.
    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    // Position of the main clip in seconds; set while stopped, it is where the next Play starts.
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;

    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    // True while the main clip or any one-shot sounds.
    virtual bool IsPlaying() const = 0;

    virtual void Play() = 0;
    virtual void PlayOneShot(const AudioClipPtr& clip, float volumeScale, float startTime) = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    // Silences the main clip and the one-shots; the position goes back to 0.
    virtual void Stop() = 0;

    // A new, stopped player with the same settings (not the name).
    virtual std::unique_ptr<IAudioPlayer> Clone() const = 0;
};

} // namespace Quibblix::Platform
