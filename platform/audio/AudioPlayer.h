#pragma once

#include "platform/audio/IAudioPlayer.h"

#include <vector>

namespace Quibblix::Platform {

class AudioOutput;

// A player on the audio output: one voice for the main clip and a few more for one-shots, all
// placed on a half circle in front of the listener by the pan. Voices exist only while the
// player is active, from its first play on; its settings survive deactivation.
class AudioPlayer : public IAudioPlayer {
public:
    // Enough for quick typing to overlap; a one-shot beyond that is dropped.
    static constexpr int MAX_ONE_SHOT_VOICES = 8;

    explicit AudioPlayer(AudioOutput& output, QString name = {});
    ~AudioPlayer() override;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    QString Name() const override { return name; }
    void SetName(const QString& value) override { name = value; }

    AudioClipPtr Clip() const override { return clip; }
    void SetClip(AudioClipPtr value) override;
    float Volume() const override { return volume; }
    void SetVolume(float value) override;
    bool Loop() const override { return loop; }
    void SetLoop(bool value) override;
    float Pan() const override { return pan; }
    void SetPan(float value) override;
    float Pitch() const override { return pitch; }
    void SetPitch(float value) override;
    float Time() const override;
    void SetTime(float seconds) override;

    bool IsActive() const override { return active; }
    void SetActive(bool value) override;
    bool IsPlaying() const override;

    void Play() override;
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale, float startTime) override;
    void Pause() override;
    void UnPause() override;
    void Stop() override;

    std::unique_ptr<IAudioPlayer> Clone() const override;

private:
    struct Voice {
        unsigned source;
        AudioClipPtr clip;
        float volumeScale;
    };

    bool HasVoices() const;
    bool MakeVoices();
    bool MainIsStarted() const;
    unsigned NewSource() const;
    void Place(unsigned source) const;
    void ReleaseVoices();

    AudioOutput& output;
    QString name;
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    float pan = 0.0f;
    float pitch = 1.0f;
    // Where the main clip stands while it is neither playing nor paused.
    float time = 0.0f;
    bool active = true;
    unsigned mainSource = 0;
    std::vector<Voice> oneShots;
};

} // namespace Quibblix::Platform
