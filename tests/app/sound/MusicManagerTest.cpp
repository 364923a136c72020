/*
 * Checks how the music manager starts, pauses, stops and resumes pieces while remembering a place
 * and a loop setting for each. The manager owns a fake player, and the tests keep a raw pointer to
 * it, moving time with Advance and reading clip, time and volume from it. ExistingClips holds the
 * remembered places, and MusicManager::The is shared, so the fixture's manager is the only one
 * allowed at a time.
 */
#include "FakeAudioPlayer.h"
#include "SoundTestClips.h"
#include "app/sound/MusicManager.h"
#include "common/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::App::MusicManager;
using Quibblix::Platform::AudioClipPtr;
using Quibblix::Test::FakeAudioPlayer;

namespace {

class MusicManagerTest : public ::testing::Test {
protected:
    MusicManagerTest()
    {
        // The pointer is taken before the move gives the player to the manager; it is valid only
        // as long as the manager keeps it.
        auto own = std::make_unique<FakeAudioPlayer>();
        au = own.get();
        music = std::make_unique<MusicManager>(std::move(own));
        music->MusicAudioList = {first, second};
    }

    // Declared before first and second, whose initialisers use it; members are initialised in this
    // order.
    Quibblix::Test::SoundTestClips clips;
    const AudioClipPtr first = clips.Make(u"First"_s, 60.0f);
    const AudioClipPtr second = clips.Make(u"Second"_s, 30.0f);
    FakeAudioPlayer* au = nullptr;
    std::unique_ptr<MusicManager> music;
};

TEST_F(MusicManagerTest, IsTheOneInstance)
{
    EXPECT_EQ(MusicManager::The, music.get());
    try {
        MusicManager second(std::make_unique<FakeAudioPlayer>());
        FAIL() << "a second music manager was made";
    } catch (const Quibblix::Common::Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-3083"_s);
    }
    EXPECT_EQ(MusicManager::The, music.get());
}

TEST_F(MusicManagerTest, ResumeContinuesWhereThePieceWasPaused)
{
    music->Play(0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->CurrentAudioClip(), first);
    EXPECT_TRUE(au->Loop());
    au->Advance(12.5f);
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->CurrentAudioClip(), nullptr);
    // The player has let go of the clip, so the place survives only in ExistingClips.
    EXPECT_EQ(au->Clip(), nullptr);
    EXPECT_FLOAT_EQ(music->ExistingClips().at(first).Time, 12.5f);

    music->Resume();
    EXPECT_EQ(music->CurrentAudioClip(), first);
    EXPECT_FLOAT_EQ(au->Time(), 12.5f);
}

TEST_F(MusicManagerTest, AfterStopResumeStartsFromTheBeginning)
{
    music->Play(first, false);
    au->Advance(20.0f);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    music->Resume(first);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(au->Time(), 0.0f);
    // The piece was first played without looping, and Resume keeps that.
    EXPECT_FALSE(au->Loop());
}

TEST_F(MusicManagerTest, EachPieceKeepsItsOwnPlace)
{
    music->Play(first);
    au->Advance(10.0f);
    music->Play(second, true, 5.0f);
    EXPECT_FLOAT_EQ(music->ExistingClips().at(first).Time, 10.0f);
    EXPECT_FLOAT_EQ(au->Time(), 5.0f);
    au->Advance(3.0f);

    music->Resume(first);
    EXPECT_EQ(music->CurrentAudioClip(), first);
    EXPECT_FLOAT_EQ(au->Time(), 10.0f);
    // Second began at 5 and ran for 3 seconds.
    EXPECT_FLOAT_EQ(music->ExistingClips().at(second).Time, 8.0f);
    music->Resume(1);
    EXPECT_FLOAT_EQ(au->Time(), 8.0f);
    EXPECT_EQ(music->LastPlayedAudioClip(), second);
}

TEST_F(MusicManagerTest, ResumingThePlayingPieceOrNothingChangesNothing)
{
    music->Resume();
    // The list has two pieces, so 5 and -1 are both out of range.
    music->Play(5);
    music->Resume(-1);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(music->ExistingClips().empty());

    music->Resume(second);
    EXPECT_EQ(music->CurrentAudioClip(), second);
    EXPECT_TRUE(au->Loop());
    au->Advance(4.0f);
    music->Resume(second);
    // Setting the clip anew would have put the time back to 0.
    EXPECT_FLOAT_EQ(au->Time(), 4.0f);
}

TEST_F(MusicManagerTest, AnInaudibleVolumePausesTheMusic)
{
    music->Play(first);
    au->Advance(7.0f);
    music->SetVolume(0.001f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->ExistingClips().at(first).Time, 7.0f);

    music->Play(second, true, 2.0f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->ExistingClips().at(second).Time, 2.0f);
    EXPECT_EQ(music->LastPlayedAudioClip(), second);

    music->SetVolume(0.8f);
    // Named explicitly, because second is the last piece played.
    music->Resume(first);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(au->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(au->Time(), 7.0f);
}

} // namespace
