/*
 * Gives the sound tests an audio player and a master volume that only hold values and flags, with
 * no device behind them. Setters and play calls change the state at once, while playback moves on
 * only in Advance, which ends or loops what plays. The main clip and the one-shots are tracked
 * apart; mainPlaying and mainPaused are never both true.
 */
#pragma once

#include "platform/audio/IAudioPlayer.h"
#include "platform/audio/IMasterVolume.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quibblix::Test {

// A player whose time moves only when the test says so, so that "still playing" and "ended" are
// exact. Follows the real player's rules: one-shots end after their clip's length divided by the
// pitch, the main clip loops or stops at its end, an inactive player plays nothing.
class FakeAudioPlayer : public Platform::IAudioPlayer {
public:
    // remainingSec counts seconds of the clip, not of the clock: at pitch 2 one second of Advance
    // uses up two.
    struct OneShot {
        Platform::AudioClipPtr clip;
        float volumeScale;
        float remainingSec;
        bool paused = false;
    };

    QString Name() const override { return name; }
    void SetName(const QString& value) override { name = value; }
    Platform::AudioClipPtr Clip() const override { return clip; }
    // Rewinds to 0 and stops the main clip, so a start position has to be set after the clip.
    // One-shots run on.
    void SetClip(Platform::AudioClipPtr value) override
    {
        clip = std::move(value);
        mainPlaying = mainPaused = false;
        time = 0.0f;
    }
    float Volume() const override { return volume; }
    void SetVolume(float value) override { volume = value; }
    bool Loop() const override { return loop; }
    void SetLoop(bool value) override { loop = value; }
    float Pan() const override { return pan; }
    void SetPan(float value) override { pan = value; }
    float Pitch() const override { return pitch; }
    void SetPitch(float value) override { pitch = value; }
    float Time() const override { return time; }
    void SetTime(float seconds) override { time = seconds; }

    bool IsActive() const override { return active; }
    // Deactivating drops everything that plays, and activating again does not bring it back; clip
    // and time stay.
    void SetActive(bool value) override
    {
        active = value;
        if (!active) {
            oneShots.clear();
            mainPlaying = mainPaused = false;
        }
    }
    bool IsPlaying() const override
    {
        return mainPlaying || std::any_of(oneShots.begin(), oneShots.end(), [](const OneShot& shot) { return !shot.paused; });
    }

    // Leaves time alone, so playing starts from wherever SetTime or an earlier pause left it.
    void Play() override
    {
        if (!active || clip == nullptr)
            return;
        mainPlaying = true;
        mainPaused = false;
    }
    // The start time is taken off the length: a 2 s clip started at 0.5 s has 1.5 s left.
    void PlayOneShot(const Platform::AudioClipPtr& oneShot, float volumeScale, float startTime) override
    {
        if (active && oneShot != nullptr)
            oneShots.push_back({oneShot, volumeScale, oneShot->DurationSec() - startTime});
    }
    void Pause() override
    {
        // Only a running clip becomes paused, so UnPause cannot start one that was stopped.
        if (mainPlaying) {
            mainPlaying = false;
            mainPaused = true;
        }
        for (OneShot& shot : oneShots)
            shot.paused = true;
    }
    void UnPause() override
    {
        if (active && mainPaused) {
            mainPlaying = true;
            mainPaused = false;
        }
        for (OneShot& shot : oneShots)
            shot.paused = false;
    }
    void Stop() override
    {
        mainPlaying = mainPaused = false;
        oneShots.clear();
        time = 0.0f;
    }
    // The copy takes the clip and the settings but not the name, the time, the playing state or
    // the one-shots.
    std::unique_ptr<IAudioPlayer> Clone() const override
    {
        auto copy = std::make_unique<FakeAudioPlayer>();
        copy->clip = clip;
        copy->volume = volume;
        copy->loop = loop;
        copy->pan = pan;
        copy->pitch = pitch;
        copy->active = active;
        return copy;
    }

    void Advance(float seconds)
    {
        for (OneShot& shot : oneShots)
            if (!shot.paused)
                shot.remainingSec -= seconds * pitch;
        std::erase_if(oneShots, [](const OneShot& shot) { return shot.remainingSec <= 0.0f; });
        if (!mainPlaying)
            return;
        time += seconds * pitch;
        // The clip is set here: Play needs one, and SetClip clears mainPlaying.
        const float length = clip->DurationSec();
        if (time < length)
            return;
        if (loop) {
            // Keeps the overshoot: at 29 s of a 30 s clip, 3 s more give 32, which wraps to 2.
            time = std::fmod(time, length);
        } else {
            mainPlaying = false;
            time = 0.0f;
        }
    }

    bool IsPaused() const { return mainPaused; }

    std::vector<OneShot> oneShots;

private:
    QString name;
    Platform::AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    float pan = 0.0f;
    float pitch = 1.0f;
    float time = 0.0f;
    bool active = true;
    bool mainPlaying = false;
    bool mainPaused = false;
};

class FakeMasterVolume : public Platform::IMasterVolume {
public:
    float MasterVolume() const override { return volume; }
    void SetMasterVolume(float value) override { volume = value; }

    float volume = 1.0f;
};

} // namespace Quibblix::Test
