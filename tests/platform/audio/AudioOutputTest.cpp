/*
 * Runs outputs, players and clips against OpenAL Soft's null driver and checks play state,
 * position, volume and loading while real time passes. The tests create the output first and hand
 * it by reference to clips and players, which as later locals are destroyed before it. Waits are
 * set well above or below the clip lengths, so that a slow machine does not change the outcome.
 */
#include "SineClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioPlayer.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Quibblix::Platform::AudioClip;
using Quibblix::Platform::AudioOutput;
using Quibblix::Platform::AudioPlayer;
using Quibblix::Test::LogCapture;
using Quibblix::Test::SineClip;

namespace {

// The audio library reads its driver list once, at its first call: the tests never reach a
// sound card, yet mix in real time as the game does.
const bool nullDriver = qputenv("ALSOFT_DRIVERS", "null");

TEST(AudioOutputTest, NullDriverOpensAndPlaysClipsToTheirEnd)
{
    // If setting the variable failed, the library could choose a real driver, so the test stops
    // before opening an output.
    ASSERT_TRUE(nullDriver);
    AudioOutput output;
    ASSERT_TRUE(output.IsAvailable());
    // At 44100 samples a second, 0.1 s gives 4410 samples, and the duration checked below has to
    // come back from that count.
    const auto clip = SineClip(output, u"Short"_s, 0.1f);
    ASSERT_NE(clip->BufferId(), 0u);
    EXPECT_FLOAT_EQ(clip->DurationSec(), 0.1f);

    AudioPlayer player(output, u"Player"_s);
    player.SetClip(clip);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // Three times the clip's length, which leaves room for a mixer that works in blocks. A clip
    // that has run out then reads as stopped at position 0, not at 0.1.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0f);
}

TEST(AudioOutputTest, AnOutputOpenedWhenAskedPlaysAsSoonAsItIsNeeded)
{
    {
        // Built and destroyed with nothing played and no opening asked for, so this covers the
        // destructor of an output left in that state.
        AudioOutput neverAsked({}, AudioOutput::Opening::Asked);
    }
    AudioOutput output({}, AudioOutput::Opening::Asked);
    // Set before anything has needed the device; the check after StartOpening shows that opening
    // keeps the value.
    output.SetMasterVolume(0.5f);
    AudioPlayer player(output);
    player.SetClip(SineClip(output, u"Asked"_s, 0.2f));
    player.Play();
    EXPECT_TRUE(player.IsPlaying()) << "the clip opened the device on the spot";
    // The device is already open by now, so a late request has to leave volume and availability as
    // they are.
    output.StartOpening();
    EXPECT_FLOAT_EQ(output.MasterVolume(), 0.5f);
    EXPECT_TRUE(output.IsAvailable());
}

TEST(AudioOutputTest, LoopsPausesAtItsPositionAndStopsBackToTheStart)
{
    AudioOutput output;
    AudioPlayer player(output);
    player.SetClip(SineClip(output, u"Loop"_s, 0.1f));
    player.SetLoop(true);
    player.Play();
    // Two and a half rounds of the 0.1 s clip: without looping it would have ended long before the
    // check.
    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(player.IsPlaying());

    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    // The position counts within the clip, not since Play: after some 250 ms of looping it still
    // lies below 0.1.
    const float paused = player.Time();
    EXPECT_GE(paused, 0.0f);
    EXPECT_LT(paused, 0.1f);
    // A running position would move by more than half a round in this time, so an equal value
    // means that it stands still.
    std::this_thread::sleep_for(60ms);
    EXPECT_FLOAT_EQ(player.Time(), paused);

    player.UnPause();
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0f);
}

TEST(AudioOutputTest, PlayStartsAtThePositionSetBefore)
{
    AudioOutput output;
    AudioPlayer player(output);
    player.SetClip(SineClip(output, u"Long"_s, 1.0f));
    // Set while nothing plays, the position can be read back at once and becomes the start of the
    // next Play. The remaining 0.4 s keep the clip from ending during the checks, which would put
    // the position back to 0.
    player.SetTime(0.6f);
    EXPECT_FLOAT_EQ(player.Time(), 0.6f);
    player.Play();
    EXPECT_GE(player.Time(), 0.6f);
    player.Pause();
    EXPECT_GE(player.Time(), 0.6f);
}

TEST(AudioOutputTest, PitchTwoEndsAClipInHalfItsTime)
{
    AudioOutput output;
    const auto clip = SineClip(output, u"Clip"_s, 1.0f);
    AudioPlayer normal(output);
    AudioPlayer fast(output);
    // At pitch 2 the 1.0 s clip lasts 0.5 s, while the player left at normal pitch has about as
    // long still to go when the fast one ends.
    fast.SetPitch(2.0f);
    fast.SetPan(-1.0f);
    normal.PlayOneShot(clip, 1.0f, 0.0f);
    fast.PlayOneShot(clip, 1.0f, 0.0f);
    // The clock starts after both calls, so the measured time can fall a little short of 500 ms;
    // the check below therefore asks for 450. The 2 s bound turns a clip that does not end into a
    // failed check instead of a hanging test.
    const auto start = std::chrono::steady_clock::now();
    while (fast.IsPlaying() && std::chrono::steady_clock::now() - start < 2s)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 450ms);
    EXPECT_TRUE(normal.IsPlaying());
}

TEST(AudioOutputTest, OneShotsOverlapOnOnePlayerAndStopTogether)
{
    AudioOutput output;
    AudioPlayer player(output);
    const auto first = SineClip(output, u"First"_s, 0.5f, 440.0f);
    const auto second = SineClip(output, u"Second"_s, 0.5f, 660.0f);
    player.PlayOneShot(first, 1.0f, 0.0f);
    player.PlayOneShot(second, 0.5f, 0.0f);
    EXPECT_TRUE(player.IsPlaying());
    // One-shots leave the player's own clip unset.
    EXPECT_EQ(player.Clip(), nullptr);
    // No time has been waited since the 0.5 s clips began, so both are still sounding and one Stop
    // has to end them together.
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AudioOutputTest, AnInactivePlayerKeepsItsSettingsAndPlaysNothing)
{
    AudioOutput output;
    AudioPlayer player(output);
    const auto clip = SineClip(output, u"Clip"_s, 0.5f);
    player.SetClip(clip);
    player.SetLoop(true);
    player.SetVolume(0.25f);
    player.SetPan(0.5f);
    player.SetPitch(1.5f);
    // Started first, so that SetActive(false) has a looping sound to silence.
    player.Play();
    player.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    player.PlayOneShot(clip, 1.0f, 0.0f);
    EXPECT_FALSE(player.IsPlaying());

    player.SetActive(true);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // Cloned while the original plays: clip, loop, volume, pan and pitch carry over, the play
    // state does not.
    const auto copy = player.Clone();
    EXPECT_EQ(copy->Clip(), clip);
    EXPECT_TRUE(copy->Loop());
    EXPECT_FLOAT_EQ(copy->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(copy->Pan(), 0.5f);
    EXPECT_FLOAT_EQ(copy->Pitch(), 1.5f);
    EXPECT_FALSE(copy->IsPlaying());
}

TEST(AudioOutputTest, MasterVolumeIsClampedToZeroToOne)
{
    AudioOutput output;
    EXPECT_FLOAT_EQ(output.MasterVolume(), 1.0f);
    output.SetMasterVolume(0.37f);
    EXPECT_FLOAT_EQ(output.MasterVolume(), 0.37f);
    output.SetMasterVolume(1.5f);
    EXPECT_FLOAT_EQ(output.MasterVolume(), 1.0f);
    output.SetMasterVolume(-0.2f);
    EXPECT_FLOAT_EQ(output.MasterVolume(), 0.0f);
}

TEST(AudioOutputTest, WithoutADeviceEverythingRunsSilentlyAfterOneLogLine)
{
    // The capture has to exist before the output, or the line logged about the missing device
    // would be missed.
    LogCapture log;
    AudioOutput output(u"No Such Device"_s);
    EXPECT_FALSE(output.IsAvailable());
    ASSERT_EQ(LogCapture::Lines().size(), 1);
    EXPECT_EQ(LogCapture::Lines().front().type, QtInfoMsg);
    EXPECT_TRUE(LogCapture::Lines().front().text.contains(u"No audio device 'No Such Device'"_s));

    const auto clip = SineClip(output, u"Clip"_s, 0.25f);
    // Buffer 0 is OpenAL's null buffer. The duration needs no device: 11025 samples at 44100 a
    // second make 0.25 s.
    EXPECT_EQ(clip->BufferId(), 0u);
    EXPECT_FLOAT_EQ(clip->DurationSec(), 0.25f);
    AudioPlayer player(output);
    player.SetClip(clip);
    player.SetLoop(true);
    player.SetTime(0.1f);
    player.Play();
    player.PlayOneShot(clip, 1.0f, 0.0f);
    EXPECT_FALSE(player.IsPlaying());
    // Play starts nothing here, so the position stays where SetTime put it until Stop returns it
    // to 0.
    EXPECT_FLOAT_EQ(player.Time(), 0.1f);
    player.Pause();
    player.UnPause();
    player.Stop();
    EXPECT_EQ(player.Time(), 0.0f);
    output.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(output.MasterVolume(), 0.5f);
    EXPECT_EQ(LogCapture::Lines().size(), 1);
}

TEST(AudioOutputTest, ClipsLoadFromSoundFilesAndAreNamedAfterThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Chime.flac"_s);
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    // 4410 frames of two channels are 8820 values. The write call counts frames, hence the
    // division by two, and 4410 frames at 22050 a second last 0.2 s.
    const std::vector<short> frames(4410 * 2, 1000);
    sf_writef_short(file, frames.data(), sf_count_t(frames.size() / 2));
    // Closing finishes the file, which has to happen before the clip is loaded from it.
    sf_close(file);

    AudioOutput output;
    const auto clip = AudioClip::Load(output, path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), u"Chime"_s);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_FLOAT_EQ(clip->DurationSec(), 0.2f);
    EXPECT_NE(clip->BufferId(), 0u);
}

TEST(AudioOutputTest, AFileThatIsNoSoundGivesNoClipAndAWarning)
{
    QTemporaryDir dir;
    QFile text(dir.filePath(u"Notes.wav"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a sound");
    text.close();

    AudioOutput output;
    // Begun after the output is built, so that the two lines expected below come from the two
    // failed loads alone.
    LogCapture log;
    EXPECT_EQ(AudioClip::Load(output, text.fileName()), nullptr);
    EXPECT_EQ(AudioClip::Load(output, dir.filePath(u"Missing.wav"_s)), nullptr);
    ASSERT_EQ(LogCapture::Lines().size(), 2);
    EXPECT_EQ(LogCapture::Lines().front().type, QtWarningMsg);
    EXPECT_TRUE(LogCapture::Lines().front().text.startsWith(u"Sound clip not loaded: '"_s));
}

} // namespace
