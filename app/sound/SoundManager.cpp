/*
 * Plays sounds on a pool of players that starts with one template and grows by cloning it. Play
 * and PlayDedicated first ask MayPlay; a one-shot then looks for a player with matching pan and
 * pitch, while a dedicated sound goes straight to TakeFreePlayer. The clip set on a player is the
 * only handle to a dedicated sound, so the later calls search the pool by clip. IsPausedDedicated
 * keeps paused loops from being handed out or deactivated.
 */
#include "app/sound/SoundManager.h"

#include "common/Error.h"
#include "common/Log.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

namespace {

bool NearlyEqual(float a, float b)
{
    // The comparison is strict: pans 0.5 and 0.501 count as equal, 0.5 and 0.502 do not.
    return std::fabs(a - b) < SoundManager::EPSILON;
}

// A looping sound paused past its start: it waits for ResumeDedicated, so its player is not free.
bool IsPausedDedicated(const IAudioPlayer& player)
{
    return !player.IsPlaying() && player.Clip() != nullptr && player.Loop() &&
           player.Time() > SoundManager::MIN_RESUME_TIME_SEC;
}

QString PlayerName(size_t number)
{
    // Pads to two digits: 3 gives "AudioSource #03".
    return u"AudioSource #%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

SoundManager::SoundManager(std::unique_ptr<IAudioPlayer> audioSourceTemplate, const Platform::IMasterVolume& masterVolume)
    : masterVolume(masterVolume)
{
    audioSourceTemplate->SetName(PlayerName(0));
    audioSources.push_back(std::move(audioSourceTemplate));
    // When this throws, the destructor does not run, so The still points to the earlier manager.
    if (The != nullptr)
        throw Common::Error(u"ERROR-1050"_s);
    The = this;
}

SoundManager::~SoundManager()
{
    if (The == this)
        The = nullptr;
}

void SoundManager::SetIsOn(bool on)
{
    isOn = on;
    if (isOn)
        return;
    // Switching on again restarts nothing; sounds stopped here need a new call.
    for (const auto& player : audioSources)
        player->Stop();
}

bool SoundManager::MayPlay(const AudioClipPtr& clip) const
{
    // Checked only when a sound starts: one skipped here is not made up for when the volume rises
    // later. A volume of exactly 0.001 still plays.
    return clip != nullptr && isOn && masterVolume.MasterVolume() >= MIN_MASTER_VOLUME;
}

IAudioPlayer* SoundManager::FindSharedPlayer(float pan, float pitch) const
{
    // The first match in pool order wins, whether it is playing or idle. Looping players are left
    // out, so one-shots never mix into a loop.
    for (const auto& player : audioSources)
        if (!player->Loop() && NearlyEqual(player->Pan(), pan) && NearlyEqual(player->Pitch(), pitch))
            return player.get();
    return nullptr;
}

IAudioPlayer* SoundManager::TakeFreePlayer(float pan, float pitch, float startTime)
{
    IAudioPlayer* taken = nullptr;
    for (const auto& player : audioSources)
        if (!player->IsPlaying() && !IsPausedDedicated(*player)) {
            taken = player.get();
            break;
        }
    // With the limit of 5, the template and up to four clones exist; after that the caller gets
    // nullptr and drops the sound.
    if (taken == nullptr && int(audioSources.size()) < MaxAudioSources) {
        // The pool owns the players through unique_ptr, so raw pointers to them stay valid when
        // the vector grows.
        audioSources.push_back(audioSources.front()->Clone());
        taken = audioSources.back().get();
        // The size is read after the push, so the first clone is named #02.
        taken->SetName(PlayerName(audioSources.size()));
    }
    if (taken == nullptr)
        return nullptr;
    taken->SetVolume(1.0f);
    taken->SetLoop(false);
    taken->SetPan(pan);
    taken->SetPitch(pitch);
    // Without a clip the player no longer answers to the sound it last carried, so StopDedicated
    // for that old clip cannot reach its new one.
    taken->SetClip(nullptr);
    taken->SetTime(startTime);
    return taken;
}

void SoundManager::DeactivateFreePlayers()
{
    for (const auto& player : audioSources)
        if (!player->IsPlaying() && !IsPausedDedicated(*player))
            player->SetActive(false);
}

void SoundManager::Play(const AudioClipPtr& clip, float volume, float pan, float pitch, float startTime)
{
    if (!MayPlay(clip))
        return;
    IAudioPlayer* player = FindSharedPlayer(pan, pitch);
    if (player == nullptr)
        player = TakeFreePlayer(pan, pitch, startTime);
    if (player == nullptr) {
        Common::Log::Error(u"No Free AudioSources."_s);
        return;
    }
    player->SetActive(true);
    player->PlayOneShot(clip, volume, startTime);
    DeactivateFreePlayers();
}

// Each call takes a player of its own, even for a clip that is already playing; StopDedicated then
// stops all of them.
void SoundManager::PlayDedicated(const AudioClipPtr& clip, float volume, bool loop, float pan, float pitch, float startTime)
{
    if (!MayPlay(clip))
        return;
    IAudioPlayer* player = TakeFreePlayer(pan, pitch, startTime);
    if (player == nullptr) {
        Common::Log::Error(u"PlayDedicated(%1): No Free AudioSources."_s.arg(clip->Name()));
        return;
    }
    player->SetClip(clip);
    player->SetVolume(volume);
    player->SetLoop(loop);
    player->SetActive(true);
    // TakeFreePlayer set the position while the player had no clip; it is set again now that the
    // clip is in place.
    player->SetTime(startTime);
    player->Play();
}

void SoundManager::ModifyDedicated(const AudioClipPtr& clip, std::optional<float> volume, std::optional<float> pan,
                                   std::optional<float> pitch)
{
    if (clip == nullptr)
        return;
    // Only the first player with the clip is changed, unlike stop, pause and resume, which reach
    // every one. An empty optional leaves its value as it is.
    for (const auto& player : audioSources) {
        if (player->Clip() != clip)
            continue;
        if (volume)
            player->SetVolume(*volume);
        if (pan)
            player->SetPan(*pan);
        if (pitch)
            player->SetPitch(*pitch);
        return;
    }
}

template <typename Action> void SoundManager::ForEachPlayerWith(const AudioClipPtr& clip, Action action)
{
    // Players taken for one-shots hold a null clip, so a null argument would otherwise match them.
    if (clip == nullptr)
        return;
    for (const auto& player : audioSources)
        if (player->Clip() == clip)
            action(*player);
}

template <typename Action> void SoundManager::ForEachPlayerExcept(const QList<AudioClipPtr>& spared, Action action)
{
    // A player without a clip is never spared, even if the list contains a null entry.
    for (const auto& player : audioSources)
        if (player->Clip() == nullptr || !spared.contains(player->Clip()))
            action(*player);
}

void SoundManager::StopDedicated(const AudioClipPtr& clip)
{
    ForEachPlayerWith(clip, [](IAudioPlayer& player) { player.Stop(); });
}

void SoundManager::PauseDedicated(const AudioClipPtr& clip)
{
    ForEachPlayerWith(clip, [](IAudioPlayer& player) {
        if (player.IsPlaying())
            player.Pause();
    });
}

void SoundManager::ResumeDedicated(const AudioClipPtr& clip)
{
    ForEachPlayerWith(clip, [](IAudioPlayer& player) {
        // A loop paused within its first 0.02 s counts as free and may have been deactivated
        // since, so it is activated before it plays.
        player.SetActive(true);
        // A sound paused at 0.01 s starts again; one paused at 1.5 s goes on from there.
        if (player.Time() < MIN_RESUME_TIME_SEC)
            player.Play();
        else
            player.UnPause();
    });
}

void SoundManager::StopAllExcept(const QList<AudioClipPtr>& spared)
{
    ForEachPlayerExcept(spared, [](IAudioPlayer& player) { player.Stop(); });
    DeactivateFreePlayers();
}

void SoundManager::PauseAllExcept(const QList<AudioClipPtr>& spared)
{
    ForEachPlayerExcept(spared, [](IAudioPlayer& player) { player.Pause(); });
}

void SoundManager::ResumeAllExcept(const QList<AudioClipPtr>& spared)
{
    // Nothing records which players PauseAllExcept paused, so this also reaches loops paused
    // through PauseDedicated unless their clips are spared.
    ForEachPlayerExcept(spared, [](IAudioPlayer& player) { player.UnPause(); });
}

} // namespace Quibblix::App
