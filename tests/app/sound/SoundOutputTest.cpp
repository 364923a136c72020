/*
 * Runs the sound manager with the real output, players and clip files instead of fakes, once on a
 * driver that makes no sound and once with a device name that cannot be opened. The output is
 * built first because the clips and the players are made for it. Time here is real time, so the
 * first test has to sleep until its sounds have ended.
 */
#include "app/sound/SoundClips.h"
#include "app/sound/SoundManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioPlayer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Quibblix::App::SoundClips;
using Quibblix::App::SoundManager;
using Quibblix::Platform::AudioOutput;
using Quibblix::Platform::AudioPlayer;
using Quibblix::Test::LogCapture;

namespace {

// OpenAL Soft reads this variable to choose its driver. As a global it is set before any test body
// runs, and so before an output is opened; the value kept is whether setting it worked.
const bool nullDriver = qputenv("ALSOFT_DRIVERS", "null");

int PlayingCount(const SoundManager& manager)
{
    return int(std::count_if(manager.AudioSources().begin(), manager.AudioSources().end(),
                             [](const auto& player) { return player->IsPlaying(); }));
}

// The game's own clips through the real output, as the game plays them.
TEST(SoundOutputTest, TheGamesClipsPlayThroughThePool)
{
    ASSERT_TRUE(nullDriver);
    AudioOutput output;
    ASSERT_TRUE(output.IsAvailable());
    const SoundClips clips(output, SoundClips::DefaultFolder());
    SoundManager manager(std::make_unique<AudioPlayer>(output), output);
    LogCapture log;

    manager.Play(clips.Get(u"ButtonAudio"_s));
    manager.Play(clips.Get(u"ButtonAudio"_s));
    EXPECT_EQ(manager.AudioSources().size(), 1u);
    EXPECT_EQ(PlayingCount(manager), 1);

    const auto loop = clips.Get(u"LuckyWheelLoopAudio"_s);
    // The button sound still holds index 0, so the loop lands at index 1, where it is looked for
    // below.
    manager.PlayDedicated(loop, 1.0f, true);
    manager.ModifyDedicated(loop, 0.5f);
    // Pitches 1.1, 1.2, 1.3 and 1.4 can share neither with each other nor with the button. Two
    // players are taken already, so three of these fit and the fourth is skipped with the one
    // error.
    for (int n = 0; n < 4; ++n)
        manager.Play(clips.Get(u"WordValidAudio"_s), 1.0f, 0.0f, 1.0f + 0.1f * float(n + 1));
    EXPECT_EQ(manager.AudioSources().size(), 5u);
    EXPECT_EQ(LogCapture::Errors(), QStringList{u"No Free AudioSources."_s});

    // Longer than the loop and every one-shot: only the loop still sounds.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(PlayingCount(manager), 1);
    EXPECT_EQ(manager.AudioSources().at(1)->Clip(), loop);
    EXPECT_TRUE(manager.AudioSources().at(1)->IsPlaying());

    manager.SetIsOn(false);
    EXPECT_EQ(PlayingCount(manager), 0);
}

TEST(SoundOutputTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce)
{
    // Stands before the output, whose single line about being silent is the one counted at the
    // end.
    LogCapture log;
    AudioOutput output(u"No Such Device"_s);
    const SoundClips clips(output, SoundClips::DefaultFolder());
    SoundManager manager(std::make_unique<AudioPlayer>(output), output);
    // The clips load even without a device, so the silence below does not come from missing files.
    ASSERT_GT(clips.Count(), 0);

    // Twenty rounds at different pitches are far more than five players could hold, yet no message
    // about a full pool may appear.
    for (int n = 0; n < 20; ++n) {
        manager.Play(clips.Get(u"LetterAudio"_s), 1.0f, 0.0f, 1.0f + 0.05f * float(n));
        manager.PlayDedicated(clips.Get(u"LuckyWheelLoopAudio"_s), 1.0f, true);
        manager.ModifyDedicated(clips.Get(u"LuckyWheelLoopAudio"_s), 0.3f);
        manager.StopDedicated(clips.Get(u"LuckyWheelLoopAudio"_s));
    }
    EXPECT_EQ(PlayingCount(manager), 0);
    EXPECT_EQ(LogCapture::Lines().size(), 1);
}

} // namespace
