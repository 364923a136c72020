#pragma once

#include "platform/audio/IAudioPlayer.h"

#include <QList>
#include <map>
#include <memory>

namespace Quibblix::App {

using Platform::AudioClipPtr;
using Platform::IAudioPlayer;

// A single-channel music player that remembers, for the whole run, where each piece stopped, so
// that switching pieces and back continues the first one. One instance, MusicManager::The.
class MusicManager {
public:
    static constexpr float MIN_VOLUME = 0.0012f;

    struct ClipMetaData {
        // Where the piece stopped, in seconds.
        float Time = 0.0f;
        bool Loop = true;
    };

    static inline MusicManager* The = nullptr;

    // Raises "ERROR-3083" when another music manager exists.
    explicit MusicManager(std::unique_ptr<IAudioPlayer> player);
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    QList<AudioClipPtr> MusicAudioList;

    void Play(int index, bool loop = true, float startTime = 0.0f);
    void Play(const AudioClipPtr& clip, bool loop = true, float startTime = 0.0f);
    void Pause();
    void Stop();
    void Resume();
    void Resume(int index);
    void Resume(const AudioClipPtr& clip);

    float Volume() const { return volume; }
    // A volume that cannot be heard pauses the music.
    void SetVolume(float value);

    bool IsPlaying() const { return au->IsPlaying(); }
    // The piece while it plays, else none.
    AudioClipPtr CurrentAudioClip() const;
    AudioClipPtr LastPlayedAudioClip() const { return lastPlayedAudioClip; }
    const std::map<AudioClipPtr, ClipMetaData>& ExistingClips() const { return existingClips; }

private:
    AudioClipPtr ClipAt(int index) const;
    void Start(const AudioClipPtr& clip, bool loop, float startTime);

    std::unique_ptr<IAudioPlayer> au;
    AudioClipPtr lastPlayedAudioClip;
    std::map<AudioClipPtr, ClipMetaData> existingClips;
    float volume = 1.0f;
};

} // namespace Quibblix::App
