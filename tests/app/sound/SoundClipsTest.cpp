/*
 * Checks the sound files in the default folder and the class that loads them by name. The first
 * two tests read the files directly with libsndfile and judge the samples: length, loudness,
 * offset, silent ends and, for the loop, the seam. The others go through SoundClips with an output
 * for an unknown device and check lookup, caching and the warning for a broken file. CLIP_NAMES
 * has to match the number of clips in the folder.
 */
#include "app/sound/SoundClips.h"
#include "platform/audio/AudioOutput.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>

using namespace Qt::StringLiterals;
using Quibblix::App::SoundClips;

namespace {

// Every clip the windows and the game screen ask for.
const QStringList CLIP_NAMES = {
    u"ButtonAudio"_s, u"ButtonCloseAudio"_s, u"ValueChangedAudio"_s, u"ErrorAudio"_s,
    u"LetterAudio"_s, u"WordValidAudio"_s, u"WordInvalidAudio"_s, u"WordFoundAudio"_s,
    u"WordSomebodyFoundTheLongestWordAudio"_s, u"SomebodyWantsToPlayWithYouAudio"_s,
    u"HintAudio"_s, u"HintFailedAudio"_s, u"LetterMixAudio"_s,
    u"LeadTakeAudio"_s, u"LeadLostAudio"_s, u"PartyJoinAudio"_s, u"PartyLeaveAudio"_s,
    u"RoundStartedAudio"_s, u"RoundEndedAudio"_s, u"RoundHasAWinnerAudio"_s,
    u"PartyWonAudio"_s, u"PartyLostAudio"_s, u"ResignAudio"_s,
    u"ClockTickAudio"_s, u"ClockTimeUpAudio"_s,
    u"LuckyWheelLoopAudio"_s, u"LuckyWheelTickAudio"_s, u"LuckyWheelHitAudio"_s,
    u"AchievementPopupAudio"_s, u"NewsPopupAudio"_s,
};
// A loop has to join its end to its start, so it is exempt from the silent ends asked of the other
// clips.
const QStringList LOOPS = {u"LuckyWheelLoopAudio"_s};

constexpr int RATE = 44100;
// -1 dBFS.
const double MAX_PEAK = std::pow(10.0, -1.0 / 20.0);

// Values are interleaved by channel; a rate of 0 marks a file that could not be opened.
struct Samples {
    int rate = 0;
    int channels = 0;
    std::vector<double> values;
};

Samples Read(const QString& path)
{
    // libsndfile wants the format field zeroed before a file is opened for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr)
        return {};
    Samples samples{info.samplerate, info.channels, std::vector<double>(size_t(info.frames * info.channels))};
    // Counts single values, not frames, and by default scales integer samples to the range -1 to
    // 1.
    sf_read_double(file, samples.values.data(), sf_count_t(samples.values.size()));
    sf_close(file);
    return samples;
}

// Covers from up to but not including to, which must not pass the end; an empty range gives 0.
double PeakOf(const std::vector<double>& values, size_t from, size_t to)
{
    double peak = 0.0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::fabs(values[i]));
    return peak;
}

TEST(SoundClipsTest, EveryClipIsShortCleanAndBelowFullScale)
{
    for (const QString& name : CLIP_NAMES) {
        SCOPED_TRACE(name.toStdString());
        // An unreadable file gives rate 0, so the assertion below ends the test before front and
        // back touch an empty list.
        const Samples clip = Read(QDir(SoundClips::DefaultFolder()).filePath(name + u".wav"_s));
        ASSERT_EQ(clip.rate, RATE);
        // Mono, so that the pool can pan it.
        ASSERT_EQ(clip.channels, 1);
        const std::vector<double>& s = clip.values;
        const double seconds = double(s.size()) / RATE;
        EXPECT_GE(seconds, 0.010);
        EXPECT_LE(seconds, 0.400);

        const double peak = PeakOf(s, 0, s.size());
        EXPECT_LT(peak, MAX_PEAK);
        EXPECT_GT(peak, 0.25);
        double mean = 0.0;
        for (double value : s)
            mean += value;
        EXPECT_LT(std::fabs(mean / double(s.size())), 0.001) << "offset";

        if (LOOPS.contains(name))
            continue;
        // Starts and ends in silence, and rises over more than a millisecond: no clicks.
        EXPECT_LT(std::fabs(s.front()), 0.002);
        EXPECT_LT(std::fabs(s.back()), 0.002);
        // 44100 / 1000 gives the first 44 samples, about 1 ms, which must stay below half the
        // peak.
        EXPECT_LT(PeakOf(s, 0, RATE / 1000), peak / 2) << "attack";
    }
}

TEST(SoundClipsTest, TheWheelLoopRunsOnFromItsEndIntoItsStart)
{
    const Samples clip = Read(QDir(SoundClips::DefaultFolder()).filePath(u"LuckyWheelLoopAudio.wav"_s));
    const std::vector<double>& s = clip.values;
    // Also stops the test if the file could not be read.
    ASSERT_GT(s.size(), size_t(RATE / 10));
    double largestStep = 0.0;
    for (size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);

    // Played twice in a row, the seam looks like any other moment: the loudness just before and
    // after it matches the loudness inside the clip.
    const auto rms = [&s](size_t from, size_t count) {
        double sum = 0.0;
        // The index wraps at the end: in a 0.4 s clip of 17640 samples, a window of 441 starting
        // at 17420 takes 220 values from the end and 221 from the start.
        for (size_t i = 0; i < count; ++i)
            sum += s[(from + i) % s.size()] * s[(from + i) % s.size()];
        return std::sqrt(sum / double(count));
    };
    const size_t window = RATE / 100;
    const double acrossSeam = rms(s.size() - window / 2, window);
    const double inside = rms(s.size() / 2 - window / 2, window);
    // Allows the loudness at the seam to be 0.65 to 1.35 times that inside.
    EXPECT_NEAR(acrossSeam / inside, 1.0, 0.35);
}

TEST(SoundClipsTest, TheClipsLoadByNameAndAMissingOneIsNone)
{
    Quibblix::Test::LogCapture log;
    Quibblix::Platform::AudioOutput output(u"No Such Device"_s);
    const SoundClips clips(output, SoundClips::DefaultFolder());
    EXPECT_EQ(clips.Count(), CLIP_NAMES.size());
    for (const QString& name : CLIP_NAMES)
        ASSERT_NE(clips.Get(name), nullptr) << name.toStdString();
    EXPECT_FLOAT_EQ(clips.Get(u"LuckyWheelLoopAudio"_s)->DurationSec(), 0.4f);

    EXPECT_EQ(clips.Get(u"NoSuchAudio"_s), nullptr);
    EXPECT_TRUE(Quibblix::Test::LogCapture::Lines().back().text.contains(u"'NoSuchAudio'"_s));
}

// Clips are read on first use: a broken file is found then, warned about once, and stays silent.
TEST(SoundClipsTest, ABrokenClipIsNoneAndWarnedOnceAtItsFirstUse)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(u"BrokenAudio.wav"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a sound");
    broken.close();
    ASSERT_TRUE(QFile::copy(SoundClips::DefaultFolder() + u"/ButtonAudio.wav"_s, folder.filePath(u"ButtonAudio.wav"_s)));

    Quibblix::Test::LogCapture log;
    Quibblix::Platform::AudioOutput output(u"No Such Device"_s);
    const SoundClips clips(output, folder.path());
    // The broken file counts as well, since nothing has been decoded yet.
    EXPECT_EQ(clips.Count(), 2);
    const qsizetype linesBefore = Quibblix::Test::LogCapture::Lines().size();

    EXPECT_EQ(clips.Get(u"BrokenAudio"_s), nullptr);
    EXPECT_EQ(clips.Get(u"BrokenAudio"_s), nullptr);
    ASSERT_EQ(Quibblix::Test::LogCapture::Lines().size(), linesBefore + 1);
    EXPECT_TRUE(Quibblix::Test::LogCapture::Lines().back().text.contains(u"BrokenAudio.wav"_s));

    const auto button = clips.Get(u"ButtonAudio"_s);
    ASSERT_NE(button, nullptr);
    // The same object is handed out again rather than a second copy.
    EXPECT_EQ(clips.Get(u"ButtonAudio"_s), button);
}

} // namespace
