/*
 * Plays one main clip and overlapping one-shots through OpenAL sources. The setters keep each
 * value in the player and pass it on to whatever sources exist; Play and PlayOneShot go through
 * MakeVoices, which creates the main source on demand and gives it the stored values. A non-zero
 * mainSource is the sign that voices exist, and one-shot sources exist only beside it.
 * Deactivation saves the position and deletes the sources, so a later play starts from the
 * settings alone.
 */
#include "platform/audio/AudioPlayer.h"

#include "platform/audio/AudioOutput.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>

namespace Quibblix::Platform {

namespace {

// A query that fails leaves the preset AL_INITIAL, which the callers read as not started.
ALint StateOf(ALuint source)
{
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

AudioPlayer::AudioPlayer(AudioOutput& output, QString name) : output(output), name(std::move(name)) {}

AudioPlayer::~AudioPlayer()
{
    ReleaseVoices();
}

bool AudioPlayer::HasVoices() const
{
    return mainSource != 0;
}

// Paused counts as started: in both states the source holds the position, and `time` does not.
bool AudioPlayer::MainIsStarted() const
{
    if (!HasVoices())
        return false;
    const ALint state = StateOf(mainSource);
    return state == AL_PLAYING || state == AL_PAUSED;
}

unsigned AudioPlayer::NewSource() const
{
    // OpenAL keeps an error until it is read, so an old one is cleared here; otherwise it would
    // make a good source look failed.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    // The pan alone places the sound; distance never dims it.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    Place(source);
    return source;
}

// Keeps the source at distance 1 from the listener: pan 0 gives (0, 0, -1), pan 0.6 gives (0.6, 0,
// -0.8). The clamp also keeps the square root's argument from going negative.
void AudioPlayer::Place(unsigned source) const
{
    const float x = std::clamp(pan, -1.0f, 1.0f);
    alSource3f(source, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
    alSourcef(source, AL_PITCH, std::max(pitch, 0.0f));
}

// Sources are deleted before the clips are let go, because OpenAL refuses to delete a buffer that
// a source still holds. Without voices this does nothing.
void AudioPlayer::ReleaseVoices()
{
    for (const Voice& voice : oneShots) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    oneShots.clear();
    if (mainSource != 0) {
        alSourceStop(mainSource);
        alDeleteSources(1, &mainSource);
        mainSource = 0;
    }
}

// The source is stopped first, since a playing one does not accept another buffer, and it gives up
// the old buffer before the old clip is let go.
void AudioPlayer::SetClip(AudioClipPtr value)
{
    if (HasVoices()) {
        alSourceStop(mainSource);
        alSourcei(mainSource, AL_BUFFER, 0);
    }
    clip = std::move(value);
    time = 0.0f;
}

// A one-shot's gain is the product of both volumes: 0.5 with a scale of 0.5 sounds at 0.25.
void AudioPlayer::SetVolume(float value)
{
    volume = std::max(value, 0.0f);
    if (!HasVoices())
        return;
    alSourcef(mainSource, AL_GAIN, volume);
    for (const Voice& voice : oneShots)
        alSourcef(voice.source, AL_GAIN, volume * voice.volumeScale);
}

void AudioPlayer::SetLoop(bool value)
{
    loop = value;
    if (HasVoices())
        alSourcei(mainSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioPlayer::SetPan(float value)
{
    pan = value;
    if (!HasVoices())
        return;
    Place(mainSource);
    for (const Voice& voice : oneShots)
        Place(voice.source);
}

void AudioPlayer::SetPitch(float value)
{
    pitch = value;
    if (!HasVoices())
        return;
    Place(mainSource);
    for (const Voice& voice : oneShots)
        Place(voice.source);
}

float AudioPlayer::Time() const
{
    if (!MainIsStarted())
        return time;
    ALfloat seconds = 0.0f;
    alGetSourcef(mainSource, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioPlayer::SetTime(float seconds)
{
    seconds = std::max(seconds, 0.0f);
    if (MainIsStarted())
        alSourcef(mainSource, AL_SEC_OFFSET, seconds);
    else
        time = seconds;
}

void AudioPlayer::SetActive(bool value)
{
    active = value;
    if (!active && HasVoices()) {
        // Read while the source still exists: a clip cut off at 3 seconds resumes there on the
        // next Play.
        time = Time();
        ReleaseVoices();
    }
}

// Voices are made on the first play, not with the player: the output's device may still be
// opening on its own thread, and players are made at start-up.
bool AudioPlayer::MakeVoices()
{
    if (HasVoices())
        return true;
    // The order matters: asking for the device may wait for it to open, and an inactive player
    // need not wait.
    if (!active || !output.IsAvailable())
        return false;
    mainSource = NewSource();
    if (mainSource == 0)
        return false;
    alSourcef(mainSource, AL_GAIN, volume);
    alSourcei(mainSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    return true;
}

bool AudioPlayer::IsPlaying() const
{
    if (!HasVoices())
        return false;
    if (StateOf(mainSource) == AL_PLAYING)
        return true;
    return std::any_of(oneShots.begin(), oneShots.end(),
                       [](const Voice& voice) { return StateOf(voice.source) == AL_PLAYING; });
}

// Starts the clip afresh even when it is playing or paused.
void AudioPlayer::Play()
{
    if (clip == nullptr || clip->BufferId() == 0 || !MakeVoices())
        return;
    alSourceStop(mainSource);
    alSourcei(mainSource, AL_BUFFER, ALint(clip->BufferId()));
    // Set while stopped, the position takes effect as the clip starts, so its opening never sounds.
    if (time > 0.0f)
        alSourcef(mainSource, AL_SEC_OFFSET, std::min(time, clip->DurationSec()));
    alSourcePlay(mainSource);
    alGetError();
    // The stored position serves one start only; after the clip ends, Play begins at 0 again.
    time = 0.0f;
}

// Takes a voice that has ended, or adds one while there are fewer than MAX_ONE_SHOT_VOICES. Paused
// voices count as busy, so that UnPause can still resume them.
void AudioPlayer::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale, float startTime)
{
    if (oneShot == nullptr || oneShot->BufferId() == 0 || !MakeVoices())
        return;
    auto free = std::find_if(oneShots.begin(), oneShots.end(), [](const Voice& voice) {
        const ALint state = StateOf(voice.source);
        return state != AL_PLAYING && state != AL_PAUSED;
    });
    if (free == oneShots.end()) {
        if (int(oneShots.size()) >= MAX_ONE_SHOT_VOICES)
            return;
        const unsigned source = NewSource();
        if (source == 0)
            return;
        free = oneShots.insert(oneShots.end(), Voice{source, nullptr, 1.0f});
    }
    alSourceStop(free->source);
    alSourcei(free->source, AL_BUFFER, ALint(oneShot->BufferId()));
    // Replaced only after the source has switched buffers, so the previous clip outlives its use.
    free->clip = oneShot;
    free->volumeScale = std::max(volumeScale, 0.0f);
    alSourcef(free->source, AL_GAIN, volume * free->volumeScale);
    if (startTime > 0.0f)
        alSourcef(free->source, AL_SEC_OFFSET, std::min(startTime, oneShot->DurationSec()));
    alSourcePlay(free->source);
    alGetError();
}

void AudioPlayer::Pause()
{
    if (!HasVoices())
        return;
    if (StateOf(mainSource) == AL_PLAYING)
        alSourcePause(mainSource);
    for (const Voice& voice : oneShots)
        if (StateOf(voice.source) == AL_PLAYING)
            alSourcePause(voice.source);
}

// Only paused sources are played: the same call would restart a playing one from its beginning and
// revive a finished one.
void AudioPlayer::UnPause()
{
    if (!HasVoices())
        return;
    if (StateOf(mainSource) == AL_PAUSED)
        alSourcePlay(mainSource);
    for (const Voice& voice : oneShots)
        if (StateOf(voice.source) == AL_PAUSED)
            alSourcePlay(voice.source);
}

void AudioPlayer::Stop()
{
    time = 0.0f;
    if (!HasVoices())
        return;
    alSourceStop(mainSource);
    for (const Voice& voice : oneShots)
        alSourceStop(voice.source);
}

// Goes through the setters of a fresh player, which has no sources until its own first play and
// stands at position 0.
std::unique_ptr<IAudioPlayer> AudioPlayer::Clone() const
{
    auto copy = std::make_unique<AudioPlayer>(output);
    copy->SetClip(clip);
    copy->SetVolume(volume);
    copy->SetLoop(loop);
    copy->SetPan(pan);
    copy->SetPitch(pitch);
    copy->SetActive(active);
    return copy;
}

} // namespace Quibblix::Platform
