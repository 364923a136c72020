#pragma once

#include "platform/audio/IAudioPlayer.h"
#include "platform/audio/IMasterVolume.h"

#include <QList>
#include <memory>
#include <optional>
#include <vector>

namespace Quibblix::App {

using Platform::AudioClipPtr;
using Platform::IAudioPlayer;

// Plays every sound effect through a small pool of players that grows on demand. One-shots with
// the same pan and pitch mix on one player; dedicated sounds (loops) get a player of their own
// and are then changed and stopped by their clip. One instance, SoundManager::The.
class SoundManager {
public:
    // Tolerance for comparing pans and pitches, and the volumes that count as silence.
    static constexpr float EPSILON = 0.0012f;
    static constexpr float MIN_MASTER_VOLUME = 0.001f;
    // A paused dedicated sound stands past this position; below it, resuming starts afresh.
    static constexpr float MIN_RESUME_TIME_SEC = 0.02f;

    static inline SoundManager* The = nullptr;

    // The template becomes the first player of the pool. Raises "ERROR-1050" when another
    // sound manager exists.
    SoundManager(std::unique_ptr<IAudioPlayer> audioSourceTemplate, const Platform::IMasterVolume& masterVolume);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    int MaxAudioSources = 5;

    bool IsOn() const { return isOn; }
    // Switching off silences every player at once.
    void SetIsOn(bool on);

    void Play(const AudioClipPtr& clip, float volume = 1.0f, float pan = 0.0f, float pitch = 1.0f, float startTime = 0.0f);
    void PlayDedicated(const AudioClipPtr& clip, float volume, bool loop, float pan = 0.0f, float pitch = 1.0f,
                       float startTime = 0.0f);
    void ModifyDedicated(const AudioClipPtr& clip, std::optional<float> volume, std::optional<float> pan = std::nullopt,
                         std::optional<float> pitch = std::nullopt);
    void StopDedicated(const AudioClipPtr& clip);
    void PauseDedicated(const AudioClipPtr& clip);
    void ResumeDedicated(const AudioClipPtr& clip);

    void StopAllExcept(const QList<AudioClipPtr>& spared);
    void PauseAllExcept(const QList<AudioClipPtr>& spared);
    void ResumeAllExcept(const QList<AudioClipPtr>& spared);

    const std::vector<std::unique_ptr<IAudioPlayer>>& AudioSources() const { return audioSources; }

private:
    bool MayPlay(const AudioClipPtr& clip) const;
    IAudioPlayer* FindSharedPlayer(float pan, float pitch) const;
    IAudioPlayer* TakeFreePlayer(float pan, float pitch, float startTime);
    void DeactivateFreePlayers();
    template <typename Action> void ForEachPlayerWith(const AudioClipPtr& clip, Action action);
    template <typename Action> void ForEachPlayerExcept(const QList<AudioClipPtr>& spared, Action action);

    const Platform::IMasterVolume& masterVolume;
    bool isOn = true;
    std::vector<std::unique_ptr<IAudioPlayer>> audioSources;
};

} // namespace Quibblix::App
