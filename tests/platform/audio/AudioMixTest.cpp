/*
 * Measures what the audio player really mixes by playing a generated sine into a loopback output
 * and analysing the samples. Time passes for the sound as frames are rendered, so each call to
 * Measure also moves playback on by 0.15 s, and the tests choose clips, start times and looping
 * accordingly. Loudness is mostly compared as a ratio, which keeps the expectations independent of
 * the mixer's absolute gain.
 */
#include "SineClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioPlayer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::Platform::AudioOutput;
using Quibblix::Platform::AudioPlayer;
using Quibblix::Test::SineClip;

namespace {

constexpr int RATE = 44100;

struct Levels {
    // Root mean square of the channel's samples.
    double left = 0.0;
    double right = 0.0;
    // Upward zero crossings of the left channel per second: the frequency heard.
    double hz = 0.0;
};

// What the player makes of a 440 Hz sine, measured over 0.1 s once the mixer has settled.
class AudioMixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        output = AudioOutput::OpenLoopback(RATE);
        ASSERT_TRUE(output->IsAvailable());
        clip = SineClip(*output, u"Sine"_s, 1.0f, 440.0f, RATE);
        player = std::make_unique<AudioPlayer>(*output);
    }

    Levels Measure()
    {
        // Rendered and thrown away, so that a change of volume, pan or state has 0.05 s to take
        // effect.
        output->RenderStereo(RATE / 20);
        const std::vector<float> mix = output->RenderStereo(RATE / 10);
        Levels levels;
        int crossings = 0;
        // Samples are interleaved, left then right, so a step of 2 is one frame and mix[i - 2] is
        // the previous left sample.
        for (size_t i = 0; i + 1 < mix.size(); i += 2) {
            levels.left += double(mix[i]) * mix[i];
            levels.right += double(mix[i + 1]) * mix[i + 1];
            if (i >= 2 && mix[i - 2] < 0.0f && mix[i] >= 0.0f)
                ++crossings;
        }
        const double frames = double(mix.size() / 2);
        levels.left = std::sqrt(levels.left / frames);
        levels.right = std::sqrt(levels.right / frames);
        // 44 crossings in 0.1 s give 440 Hz; one crossing more or less shifts the result by 10 Hz.
        levels.hz = crossings / (frames / RATE);
        return levels;
    }

    std::unique_ptr<AudioOutput> output;
    std::shared_ptr<Quibblix::Platform::AudioClip> clip;
    // Declared after output so that it is destroyed first, as it was built on that output.
    std::unique_ptr<AudioPlayer> player;
};

TEST_F(AudioMixTest, PanPlacesTheSoundBetweenLeftAndRight)
{
    struct Case {
        float pan;
        double minLeftOverRight;
        double maxLeftOverRight;
    };
    for (const Case& c : {Case{-1.0f, 4.0, 1e9}, Case{0.0f, 0.9, 1.1}, Case{1.0f, 0.0, 0.25}}) {
        // Ends the previous round's one-shot, which would otherwise still be sounding in this
        // measurement.
        player->Stop();
        player->SetPan(c.pan);
        player->PlayOneShot(clip, 1.0f, 0.0f);
        const Levels levels = Measure();
        // The floor prevents a division by zero when the right channel is silent.
        const double ratio = levels.left / std::max(levels.right, 1e-9);
        EXPECT_GE(ratio, c.minLeftOverRight) << "pan " << c.pan;
        EXPECT_LE(ratio, c.maxLeftOverRight) << "pan " << c.pan;
    }
}

TEST_F(AudioMixTest, PitchScalesTheFrequency)
{
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        player->Stop();
        player->SetPitch(pitch);
        player->PlayOneShot(clip, 1.0f, 0.0f);
        EXPECT_NEAR(Measure().hz, 440.0 * pitch, 30.0) << "pitch " << pitch;
    }
}

TEST_F(AudioMixTest, VolumesMultiply)
{
    player->SetClip(clip);
    player->SetLoop(true);
    player->Play();
    const double full = Measure().left;
    // Later levels are divided by this one, so a silent start must end the test.
    ASSERT_GT(full, 0.05);

    player->SetVolume(0.5f);
    EXPECT_NEAR(Measure().left / full, 0.5, 0.02);
    output->SetMasterVolume(0.5f);
    // The player's 0.5 still applies, so 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(Measure().left / full, 0.25, 0.02);
    output->SetMasterVolume(0.0f);
    EXPECT_LT(Measure().left, 1e-4);
}

TEST_F(AudioMixTest, OneShotsOnOnePlayerAddUp)
{
    player->PlayOneShot(clip, 0.25f, 0.0f);
    const double one = Measure().left;
    player->Stop();
    // Both start on the same frame and are in phase, so their amplitudes add up to exactly double.
    player->PlayOneShot(clip, 0.25f, 0.0f);
    player->PlayOneShot(clip, 0.25f, 0.0f);
    EXPECT_NEAR(Measure().left / one, 2.0, 0.1);
}

TEST_F(AudioMixTest, AStoppedOrPausedPlayerIsSilent)
{
    player->SetClip(clip);
    player->SetLoop(true);
    player->Play();
    ASSERT_GT(Measure().left, 0.05);
    player->Pause();
    EXPECT_LT(Measure().left, 1e-4);
    player->UnPause();
    EXPECT_GT(Measure().left, 0.05);
    player->Stop();
    EXPECT_LT(Measure().left, 1e-4);
}

TEST_F(AudioMixTest, PlayingFromAStartTimeLeavesOnlyTheRest)
{
    // 0.1 s of the one-second clip is left, or 4410 frames; rendering 4851 runs past its end.
    player->PlayOneShot(clip, 1.0f, 0.9f);
    output->RenderStereo(RATE / 10 + RATE / 100);
    EXPECT_FALSE(player->IsPlaying());

    player->SetClip(clip);
    // Leaves 0.2 s: Measure uses 0.15 s while the sound is still playing, and the further 0.1 s
    // goes beyond the end.
    player->SetTime(0.8f);
    player->Play();
    EXPECT_GT(Measure().left, 0.05);
    output->RenderStereo(RATE / 10);
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
