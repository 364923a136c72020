/*
 * Checks that volume and switch pass in both directions between the settings, the real output and
 * the sound manager.
 */
#include "FakeAudioPlayer.h"
#include "app/SoundSettings.h"
#include "app/sound/SoundControl.h"
#include "app/sound/SoundManager.h"
#include "platform/audio/AudioOutput.h"

#include <gtest/gtest.h>

using Quibblix::App::SoundControl;
using Quibblix::App::SoundManager;
using Quibblix::App::SoundSettings;

namespace {

// Set during static initialisation, before a test opens OpenAL, so that OpenAL Soft picks its
// silent null backend.
const bool nullDriver = qputenv("ALSOFT_DRIVERS", "null");

// The settings' volume and switch reach the real output and the sound manager.
TEST(SoundControlTest, SettingsDriveTheMasterVolumeAndTheSwitch)
{
    ASSERT_TRUE(nullDriver);
    Quibblix::Platform::AudioOutput output;
    SoundManager manager(std::make_unique<Quibblix::Test::FakeAudioPlayer>(), output);
    SoundControl control(output, manager);
    SoundSettings sounds(control);

    sounds.SetVolume(37);
    EXPECT_FLOAT_EQ(output.MasterVolume(), 0.37f);
    EXPECT_EQ(sounds.Volume(), 37);
    // 140 is cut to 100 percent; below, an output volume of 0.5 reads back as 50.
    sounds.SetVolume(140);
    EXPECT_FLOAT_EQ(output.MasterVolume(), 1.0f);
    output.SetMasterVolume(0.5f);
    EXPECT_EQ(sounds.Volume(), 50);

    sounds.SetAll(false);
    EXPECT_FALSE(manager.IsOn());
    manager.SetIsOn(true);
    EXPECT_TRUE(sounds.All());
}

} // namespace
