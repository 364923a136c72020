/*
 * Each call looks its clip up by name and passes it to the sound manager, so a loop must be
 * adjusted and stopped under the name it was started with; a name without a clip does nothing.
 */
#include "windows/wheel/LuckyWheelAudio.h"

#include "app/sound/SoundClips.h"
#include "app/sound/SoundManager.h"

namespace Quibblix::Windows::Wheel {

void LuckyWheelAudio::PlayOnce(const QString& clip)
{
    if (const Platform::AudioClipPtr found = clips.Get(clip))
        sounds.Play(found);
}

void LuckyWheelAudio::StartLoop(const QString& clip)
{
    if (const Platform::AudioClipPtr found = clips.Get(clip))
        sounds.PlayDedicated(found, 1.0f, true);
}

void LuckyWheelAudio::SetLoopVolume(const QString& clip, float volume)
{
    if (const Platform::AudioClipPtr found = clips.Get(clip))
        sounds.ModifyDedicated(found, volume);
}

void LuckyWheelAudio::StopLoop(const QString& clip)
{
    if (const Platform::AudioClipPtr found = clips.Get(clip))
        sounds.StopDedicated(found);
}

} // namespace Quibblix::Windows::Wheel
