/*
 * Checks how the sound manager shares, takes, resets and silences the players in its pool, using
 * fake players, a settable master volume and soundless clips of known length. The pool starts with
 * the one player handed to the constructor and grows as sounds overlap. Each test plays something,
 * moves the players on with Advance and then reads their state by pool index. Clip lengths and
 * Advance steps together decide which sounds are still running, so a change to one means checking
 * the other.
 */
#include "FakeAudioPlayer.h"
#include "SoundTestClips.h"
#include "app/sound/SoundManager.h"
#include "common/Error.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::App::SoundManager;
using Quibblix::Platform::AudioClipPtr;
using Quibblix::Test::FakeAudioPlayer;
using Quibblix::Test::FakeMasterVolume;
using Quibblix::Test::LogCapture;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() : manager(std::make_unique<FakeAudioPlayer>(), masterVolume) {}

    // Index 0 is the template passed to the constructor; players the manager adds follow it.
    FakeAudioPlayer& Player(size_t index) { return static_cast<FakeAudioPlayer&>(*manager.AudioSources().at(index)); }
    size_t PoolSize() const { return manager.AudioSources().size(); }
    void Advance(float seconds)
    {
        for (const auto& player : manager.AudioSources())
            static_cast<FakeAudioPlayer&>(*player).Advance(seconds);
    }

    Quibblix::Test::SoundTestClips clips;
    // At the 1000 samples a second that Make uses, this is 50 samples. A step of 0.1 s therefore
    // ends a click at normal pitch but leaves a word or a wheel running.
    const AudioClipPtr click = clips.Make(u"ButtonAudio"_s, 0.05f);
    const AudioClipPtr word = clips.Make(u"WordValidAudio"_s, 0.25f);
    const AudioClipPtr wheel = clips.Make(u"LuckyWheelLoopAudio"_s, 0.4f);
    FakeMasterVolume masterVolume;
    LogCapture log;
    // Stands last because its constructor takes masterVolume, and after log so that lines written
    // during construction are captured too.
    SoundManager manager;
};

TEST_F(SoundManagerTest, IsTheOneInstanceAndNamesItsTemplate)
{
    EXPECT_EQ(SoundManager::The, &manager);
    EXPECT_EQ(Player(0).Name(), u"AudioSource #00"_s);
    EXPECT_TRUE(manager.IsOn());
    EXPECT_EQ(manager.MaxAudioSources, 5);

    FakeMasterVolume otherVolume;
    try {
        SoundManager second(std::make_unique<FakeAudioPlayer>(), otherVolume);
        FAIL() << "a second sound manager was made";
    } catch (const Quibblix::Common::Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-1050"_s);
    }
    // The failed second construction must leave the pointer on the first manager.
    EXPECT_EQ(SoundManager::The, &manager);
}

TEST_F(SoundManagerTest, NothingIsPlayedWhenSilentOffOrWithoutAClip)
{
    // Values a reset would overwrite. Taking the template for a sound sets its volume back to 1,
    // so finding them unchanged at the end proves that it was left alone.
    Player(0).SetPitch(1.5f);
    Player(0).SetVolume(0.3f);
    // Slightly above zero, yet it already counts as silent.
    masterVolume.volume = 0.0009f;
    manager.Play(click);
    manager.PlayDedicated(wheel, 1.0f, true);
    // Audible again, so that the null clip, and after it the off switch, is the only reason left
    // to play nothing.
    masterVolume.volume = 1.0f;
    manager.Play(nullptr);
    manager.SetIsOn(false);
    manager.Play(click);
    manager.PlayDedicated(wheel, 1.0f, true);

    ASSERT_EQ(PoolSize(), 1u);
    EXPECT_TRUE(Player(0).oneShots.empty());
    EXPECT_EQ(Player(0).Clip(), nullptr);
    // No player was taken: the template kept its settings.
    EXPECT_FLOAT_EQ(Player(0).Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(Player(0).Volume(), 0.3f);
    EXPECT_TRUE(LogCapture::Lines().isEmpty());
}

TEST_F(SoundManagerTest, TwoQuickClicksShareOnePlayer)
{
    manager.Play(click);
    // The first click lasts 0.05 s, so it is still sounding when the second one arrives.
    Advance(0.01f);
    manager.Play(click);
    ASSERT_EQ(PoolSize(), 1u);
    ASSERT_EQ(Player(0).oneShots.size(), 2u);
    EXPECT_EQ(Player(0).oneShots[1].clip, click);
    EXPECT_FLOAT_EQ(Player(0).oneShots[1].volumeScale, 1.0f);
    EXPECT_TRUE(Player(0).IsActive());
}

TEST_F(SoundManagerTest, PanAndPitchWithinTheToleranceShare)
{
    struct Case {
        float pan;
        float pitch;
        bool shares;
    };
    // Finds the first player in the pool that was given the clip as a one-shot, or null if there
    // is none.
    const auto holder = [this](const AudioClipPtr& clip) -> const FakeAudioPlayer* {
        for (size_t i = 0; i < PoolSize(); ++i)
            for (const auto& shot : Player(i).oneShots)
                if (shot.clip == clip)
                    return &Player(i);
        return nullptr;
    };
    // The limit lies between the two sizes tried: a difference of 0.0011 in pan or pitch still
    // shares, 0.0013 does not.
    for (const Case& c : {Case{0.0f, 1.0011f, true}, Case{0.0011f, 1.0f, true}, Case{0.0f, 1.0013f, false},
                          Case{-0.0013f, 1.0f, false}}) {
        // Longer than both clips, so nothing from the case before is still sounding.
        Advance(1.0f);
        manager.Play(click);
        manager.Play(word, 1.0f, c.pan, c.pitch);
        // Without this check, two null results would compare equal and pass for sharing.
        ASSERT_NE(holder(word), nullptr);
        EXPECT_EQ(holder(word) == holder(click), c.shares) << "pan " << c.pan << " pitch " << c.pitch;
    }
}

TEST_F(SoundManagerTest, SixOverlappingPitchesUseFivePlayersAndSkipTheSixth)
{
    // Each pitch is about 1.0595 times the one before, far outside the sharing tolerance, so every
    // sound needs a player of its own.
    const float pitches[] = {1.0f, 1.0594631f, 1.122462f, 1.189207f, 1.259921f, 1.33484f};
    for (float pitch : pitches)
        manager.Play(word, 1.0f, 0.0f, pitch);

    ASSERT_EQ(PoolSize(), 5u);
    // The number in a name is not the pool index: index 1 is called #02 and index 4 is #05, with
    // #01 left out.
    const QString names[] = {u"AudioSource #00"_s, u"AudioSource #02"_s, u"AudioSource #03"_s, u"AudioSource #04"_s,
                             u"AudioSource #05"_s};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Player(i).Name(), names[i]);
        EXPECT_FLOAT_EQ(Player(i).Pitch(), pitches[i]);
        EXPECT_EQ(Player(i).oneShots.size(), 1u);
    }
    EXPECT_EQ(LogCapture::Errors(), QStringList{u"No Free AudioSources."_s});

    // Once one has finished, its player is taken again and set to the new pitch.
    Advance(0.3f);
    // The word at pitch 1 lasts 0.25 s and has ended after the 0.3 s step, so index 0 is free. The
    // pool stays at five.
    manager.Play(word, 1.0f, 0.0f, pitches[5]);
    EXPECT_EQ(PoolSize(), 5u);
    EXPECT_FLOAT_EQ(Player(0).Pitch(), pitches[5]);
    EXPECT_TRUE(Player(0).IsPlaying());
}

TEST_F(SoundManagerTest, ATakenPlayerIsResetAndIdlePlayersAreDeactivated)
{
    // Starts 0.1 s into the 0.25 s clip. The remaining 0.15 s takes 0.125 s at pitch 1.2, so the
    // step of 0.3 s below runs past the end.
    manager.PlayDedicated(word, 0.4f, false, 0.5f, 1.2f, 0.1f);
    EXPECT_FLOAT_EQ(Player(0).Volume(), 0.4f);
    EXPECT_FLOAT_EQ(Player(0).Time(), 0.1f);
    Advance(0.3f);
    ASSERT_FALSE(Player(0).IsPlaying());

    manager.Play(click, 0.7f, -0.25f, 0.9f);
    ASSERT_EQ(PoolSize(), 1u);
    FakeAudioPlayer& player = Player(0);
    // The 0.7 goes into the one-shot's own scale while the player returns to 1, because one-shots
    // that share a player may differ in volume.
    EXPECT_FLOAT_EQ(player.Volume(), 1.0f);
    EXPECT_FALSE(player.Loop());
    EXPECT_FLOAT_EQ(player.Pan(), -0.25f);
    EXPECT_FLOAT_EQ(player.Pitch(), 0.9f);
    EXPECT_EQ(player.Clip(), nullptr);
    ASSERT_EQ(player.oneShots.size(), 1u);
    EXPECT_FLOAT_EQ(player.oneShots[0].volumeScale, 0.7f);

    // The click at pan -0.25 is still sounding and the pan differs, so this needs a second player.
    manager.Play(word, 1.0f, 0.5f);
    ASSERT_EQ(PoolSize(), 2u);
    Advance(0.1f);
    EXPECT_FALSE(Player(0).IsPlaying());
    // A player that runs out stays active until a later request goes through the pool. The next
    // click shares player 1, and player 0 is switched off in passing.
    EXPECT_TRUE(Player(0).IsActive());
    manager.Play(click, 1.0f, 0.5f);
    EXPECT_FALSE(Player(0).IsActive());
    EXPECT_TRUE(Player(1).IsActive());
}

TEST_F(SoundManagerTest, APausedWheelLoopKeepsItsPlayerActive)
{
    manager.PlayDedicated(wheel, 1.0f, true);
    Advance(0.1f);
    manager.PauseDedicated(wheel);
    ASSERT_FALSE(Player(0).IsPlaying());

    // Neither shared (it loops) nor free: the one-shots go elsewhere, and it stays active.
    manager.Play(click);
    ASSERT_EQ(PoolSize(), 2u);
    // Ends the click, so the word below can take player 1 again, even with another pan, and the
    // pool does not grow.
    Advance(0.1f);
    manager.Play(word, 1.0f, 0.3f);
    ASSERT_EQ(PoolSize(), 2u);
    EXPECT_TRUE(Player(1).IsPlaying());
    EXPECT_TRUE(Player(0).IsActive());
    EXPECT_EQ(Player(0).Clip(), wheel);

    manager.ResumeDedicated(wheel);
    EXPECT_TRUE(Player(0).IsPlaying());
    // The position is where the pause left it; the second step of 0.1 s did not move it to 0.2.
    EXPECT_NEAR(Player(0).Time(), 0.1f, 1e-5f);
}

TEST_F(SoundManagerTest, ResumingADedicatedSoundNearItsStartPlaysItAfresh)
{
    manager.PlayDedicated(wheel, 1.0f, false);
    manager.StopDedicated(wheel);
    EXPECT_FALSE(Player(0).IsPlaying());
    manager.ResumeDedicated(wheel);
    EXPECT_TRUE(Player(0).IsPlaying());
    EXPECT_EQ(Player(0).Time(), 0.0f);
}

TEST_F(SoundManagerTest, TheWheelLoopIsModifiedAndStoppedByItsClip)
{
    manager.PlayDedicated(wheel, 1.0f, true);
    manager.Play(click);
    ASSERT_EQ(PoolSize(), 2u);
    EXPECT_EQ(Player(0).Clip(), wheel);
    EXPECT_TRUE(Player(0).Loop());

    manager.ModifyDedicated(wheel, 0.5f);
    // The empty volume means "leave as it is", so the 0.5 from the call before must survive.
    manager.ModifyDedicated(wheel, std::nullopt, -0.5f, 0.8f);
    EXPECT_FLOAT_EQ(Player(0).Volume(), 0.5f);
    EXPECT_FLOAT_EQ(Player(0).Pan(), -0.5f);
    EXPECT_FLOAT_EQ(Player(0).Pitch(), 0.8f);
    EXPECT_FLOAT_EQ(Player(1).Volume(), 1.0f);

    // At pitch 0.8 this is 1.6 s of clip, four rounds of the 0.4 s loop.
    Advance(2.0f);
    EXPECT_TRUE(Player(0).IsPlaying());
    manager.StopDedicated(wheel);
    EXPECT_FALSE(Player(0).IsPlaying());
}

TEST_F(SoundManagerTest, ALoopIsNeverSharedWithOneShots)
{
    manager.PlayDedicated(wheel, 1.0f, true);
    // Pan and pitch match the loop's, which leaves the looping itself as the reason not to share.
    manager.Play(click);
    ASSERT_EQ(PoolSize(), 2u);
    EXPECT_TRUE(Player(0).oneShots.empty());
    EXPECT_EQ(Player(1).oneShots.size(), 1u);
}

TEST_F(SoundManagerTest, SwitchingOffStopsTheWheelLoopAtOnceAndOnDoesNotRestartIt)
{
    manager.PlayDedicated(wheel, 1.0f, true);
    manager.Play(click, 1.0f, 0.4f);
    manager.SetIsOn(false);
    EXPECT_FALSE(manager.IsOn());
    for (size_t i = 0; i < PoolSize(); ++i)
        EXPECT_FALSE(Player(i).IsPlaying()) << i;

    manager.SetIsOn(true);
    // Switching off ends the loop for good: a caller that wants it back has to play it again.
    EXPECT_FALSE(Player(0).IsPlaying());
    manager.Play(click);
    EXPECT_TRUE(std::any_of(manager.AudioSources().begin(), manager.AudioSources().end(),
                            [](const auto& player) { return player->IsPlaying(); }));
}

TEST_F(SoundManagerTest, AFullPoolSkipsADedicatedSoundWithItsName)
{
    // Dedicated sounds do not share, so five of them fill the pool.
    for (int i = 0; i < 5; ++i)
        manager.PlayDedicated(word, 1.0f, false, 0.1f * float(i));
    manager.PlayDedicated(wheel, 1.0f, true);
    EXPECT_EQ(PoolSize(), 5u);
    // Unlike the message for a skipped one-shot, this one names the clip.
    EXPECT_EQ(LogCapture::Errors(), QStringList{u"PlayDedicated(LuckyWheelLoopAudio): No Free AudioSources."_s});
    for (size_t i = 0; i < PoolSize(); ++i)
        EXPECT_NE(Player(i).Clip(), wheel);
}

TEST_F(SoundManagerTest, AllExceptSparesTheListedClips)
{
    manager.PlayDedicated(wheel, 1.0f, true);
    manager.PlayDedicated(word, 1.0f, true);
    manager.Play(click);
    ASSERT_EQ(PoolSize(), 3u);

    // Index 0 holds the spared wheel, 1 the looping word and 2 the click. The list is matched by
    // clip, and one-shots are paused as well.
    manager.PauseAllExcept({wheel});
    EXPECT_TRUE(Player(0).IsPlaying());
    EXPECT_TRUE(Player(1).IsPaused());
    EXPECT_FALSE(Player(2).IsPlaying());
    manager.ResumeAllExcept({wheel});
    EXPECT_TRUE(Player(1).IsPlaying());
    EXPECT_TRUE(Player(2).IsPlaying());

    manager.StopAllExcept({wheel});
    EXPECT_TRUE(Player(0).IsPlaying());
    EXPECT_FALSE(Player(1).IsPlaying());
    // Stopping this way deactivates the players at once, whereas one that simply runs out waits
    // for the next request.
    EXPECT_FALSE(Player(1).IsActive());
    EXPECT_FALSE(Player(2).IsActive());
}

} // namespace
