/*
 * Plays one piece at a time through the audio player and remembers a position and loop flag for
 * each in existingClips. Play starts at a given position and Resume at the remembered one, and
 * both first pause whatever the player holds. Pause and Stop empty the player, so a null clip
 * there means there is nothing to save.
 */
#include "app/sound/MusicManager.h"

#include "common/Error.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

MusicManager::MusicManager(std::unique_ptr<IAudioPlayer> player) : au(std::move(player))
{
    if (The != nullptr)
        throw Common::Error(u"ERROR-3083"_s);
    The = this;
}

MusicManager::~MusicManager()
{
    if (The == this)
        The = nullptr;
}

AudioClipPtr MusicManager::ClipAt(int index) const
{
    return index >= 0 && index < MusicAudioList.size() ? MusicAudioList.at(index) : nullptr;
}

AudioClipPtr MusicManager::CurrentAudioClip() const
{
    return au->IsPlaying() ? au->Clip() : nullptr;
}

void MusicManager::Start(const AudioClipPtr& clip, bool loop, float startTime)
{
    au->SetClip(clip);
    au->SetVolume(volume);
    au->SetLoop(loop);
    au->SetTime(startTime);
    au->Play();
    // At an inaudible volume the piece is paused at once, which records its position;
    // lastPlayedAudioClip, set afterwards, still lets Resume() find it.
    if (std::fabs(volume) < MIN_VOLUME)
        Pause();
    lastPlayedAudioClip = clip;
}

void MusicManager::Play(int index, bool loop, float startTime)
{
    Play(ClipAt(index), loop, startTime);
}

void MusicManager::Play(const AudioClipPtr& clip, bool loop, float startTime)
{
    if (clip == nullptr)
        return;
    // Must come before the entry is written: when the same piece is replayed, Pause would
    // otherwise overwrite startTime with the old position.
    Pause();
    existingClips[clip] = ClipMetaData{startTime, loop};
    Start(clip, loop, startTime);
}

void MusicManager::Pause()
{
    const AudioClipPtr clip = au->Clip();
    if (clip == nullptr)
        return;
    existingClips[clip].Time = au->Time();
    au->Stop();
    au->SetClip(nullptr);
}

void MusicManager::Stop()
{
    const AudioClipPtr clip = au->Clip();
    if (clip == nullptr)
        return;
    existingClips[clip].Time = 0.0f;
    au->Stop();
    au->SetClip(nullptr);
}

void MusicManager::Resume()
{
    Resume(lastPlayedAudioClip);
}

void MusicManager::Resume(int index)
{
    Resume(ClipAt(index));
}

void MusicManager::Resume(const AudioClipPtr& clip)
{
    if (clip == nullptr || CurrentAudioClip() == clip)
        return;
    const auto known = existingClips.find(clip);
    if (known == existingClips.end()) {
        Play(clip, true, 0.0f);
        return;
    }
    // The piece that gives way keeps its place too.
    Pause();
    // The iterator survives Pause, since inserting into a std::map invalidates none.
    Start(clip, known->second.Loop, known->second.Time);
}

void MusicManager::SetVolume(float value)
{
    volume = value;
    au->SetVolume(value);
    if (std::fabs(value) < MIN_VOLUME)
        Pause();
}

} // namespace Quibblix::App
