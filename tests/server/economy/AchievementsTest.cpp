/*
 * Checks the achievement rules as pure calculations: no store, player or clock is involved, and
 * the inputs are a definition, a language and a plain value. Definitions are fetched by key,
 * values are turned into levels through rising targets, and levels are turned into the cards for
 * the done, current and future tabs. The word missions are checked alongside, because a mission's
 * target comes from the length of its word list and its progress is kept as one bit per word. The
 * expected numbers are tied to the real target tables, so changing a target or a list order means
 * changing them here too.
 */
#include "i18n/TransTables.h"
#include "server/economy/Achievements.h"
#include "server/economy/MissionWords.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Quibblix::Server::Economy;
using namespace Qt::StringLiterals;
using Key = Quibblix::Common::AchievementTransKeys;
using Quibblix::Common::Achievements::ShowOnTabIndices;
using Quibblix::I18n::TransTables;

namespace {

// Word lists and targets are looked up per language, so the loops below repeat their checks for
// each of these. A language left out here would go unchecked.
constexpr Languages ALL_LANGUAGES[] = {Languages::Magyar, Languages::English, Languages::Deutsch, Languages::Espanol};

// Get throws for a key without a text, and the catch turns that into a plain false. Only the
// English table is asked.
bool HasTranslation(Key key)
{
    try {
        TransTables::Filled().Get(key, Languages::English);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TEST(AchievementDefinitions, EveryTranslatedKeyButUnknownIsDefinedAndNothingElse)
{
    // Scanning raw numbers also catches definitions that have no text and texts that have no
    // definition. A key numbered 200 or higher would escape the check.
    for (qint32 value = 0; value < 200; ++value) {
        const Key key = Key(value);
        // Unknown is ruled out separately, so it must stay undefined even when it has a text of
        // its own.
        const bool expected = HasTranslation(key) && key != Key::Unknown;
        EXPECT_EQ(Achievements::Find(key) != nullptr, expected) << value;
    }
}

TEST(AchievementDefinitions, CountersHaveNineRisingLevelsAndFeatsOne)
{
    for (const AchievementDefinition& definition : Achievements::All()) {
        for (Languages language : ALL_LANGUAGES) {
            const QList<qint32> targets = Achievements::TargetsOf(definition, language);
            ASSERT_FALSE(targets.isEmpty()) << int(definition.Key);
            // Two shapes are allowed: a feat with a single target, or a counter with the full set
            // of levels. A counter with, say, five targets fails.
            EXPECT_TRUE(targets.size() == 1 || targets.size() == Achievements::MAX_LEVEL) << int(definition.Key);
            EXPECT_GT(targets.first(), 0) << int(definition.Key);
            // Targets must rise strictly. With two equal neighbours such as 50 and 50, one value
            // would complete two levels at once.
            EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end(), std::less_equal<>()) &&
                        std::adjacent_find(targets.begin(), targets.end()) == targets.end())
                << int(definition.Key);
        }
    }
}

TEST(AchievementLevels, ValuesCrossingTargetsCompleteEachLevelOnce)
{
    // The result of Find is dereferenced at once, so this key has to stay defined.
    const AchievementDefinition& words = *Achievements::Find(Key::FoundWordCount);
    // A level is reached when the value equals its target: the first target is 50, so 49 gives
    // level 0 and 50 gives level 1. Values far beyond the last target stay at level 9.
    EXPECT_EQ(Achievements::LevelReached(words.Targets, 0), 0);
    EXPECT_EQ(Achievements::LevelReached(words.Targets, 49), 0);
    EXPECT_EQ(Achievements::LevelReached(words.Targets, 50), 1);
    EXPECT_EQ(Achievements::LevelReached(words.Targets, 1'000'000), 9);

    // Going from 40 to 210 passes the target 50 and the second one, but not yet the third, so both
    // levels are reported in one step, lowest first.
    EXPECT_EQ(Achievements::LevelsPassed(words, Languages::English, 40, 210),
              (QList<CompletedLevel>{{Key::FoundWordCount, 1}, {Key::FoundWordCount, 2}}));
    // The old value 50 had already completed level 1, so starting exactly on a target does not
    // complete it again. A falling value, as in the next check, completes nothing.
    EXPECT_TRUE(Achievements::LevelsPassed(words, Languages::English, 50, 60).isEmpty());
    EXPECT_TRUE(Achievements::LevelsPassed(words, Languages::English, 60, 50).isEmpty());
}

TEST(AchievementCards, DoneCurrentAndFutureTabs)
{
    const AchievementDefinition& words = *Achievements::Find(Key::FoundWordCount);
    // With no level completed there is no done card, only the level in progress and the one after
    // it.
    const QList<AchievementProgressForUI> fresh = Achievements::ProgressOf(words, Languages::English, 0);
    ASSERT_EQ(fresh.size(), 2);
    EXPECT_EQ(fresh[0].ShowOnTabIndex(), ShowOnTabIndices::Current);
    EXPECT_EQ(fresh[0].Level(), 1);
    EXPECT_EQ(fresh[0].ProgressMaxValue(), 50);
    EXPECT_EQ(fresh[1].ShowOnTabIndex(), ShowOnTabIndices::Future);
    EXPECT_EQ(fresh[1].Level(), 2);

    // 600 lies between the third and fourth targets. One done card stands for levels 1 to 3 and
    // shows three medals, so finished levels do not get a card each, and level 4 becomes the
    // current one.
    const QList<AchievementProgressForUI> midway = Achievements::ProgressOf(words, Languages::English, 600);
    ASSERT_EQ(midway.size(), 3);
    EXPECT_EQ(midway[0].ShowOnTabIndex(), ShowOnTabIndices::Done);
    EXPECT_TRUE(midway[0].IsCompleted());
    EXPECT_EQ(midway[0].NumberOfMedalsOnUI(), 3);
    EXPECT_EQ(midway[1].Level(), 4);
    // Progress is the running total, not the amount gained since the previous level.
    EXPECT_EQ(midway[1].ProgressValue(), 600);
    EXPECT_FALSE(midway[1].IsCompleted());

    // At the top level nothing is left to reach, so the current and future cards drop out.
    const QList<AchievementProgressForUI> master = Achievements::ProgressOf(words, Languages::English, 50000);
    ASSERT_EQ(master.size(), 1);
    EXPECT_EQ(master[0].Level(), 9);
    EXPECT_EQ(master[0].NumberOfMedalsOnUI(), 9);

    // The card carries the minimum word length as a custom value beside its progress.
    const QList<AchievementProgressForUI> longWords =
        Achievements::ProgressOf(*Achievements::Find(Key::FoundLongWordCount), Languages::English, 0);
    EXPECT_EQ(longWords[0].CustomValue1(), Achievements::LONG_WORD_LENGTH);
}

TEST(AchievementCards, AWordMissionIsOneClickableLevelOverItsLanguagesList)
{
    const AchievementDefinition& chess = *Achievements::Find(Key::Chess);
    // The value passed for a mission is the number of words found, not the bits. Five of six chess
    // words leaves the mission current, and there is no future card because it has a single level.
    const QList<AchievementProgressForUI> current = Achievements::ProgressOf(chess, Languages::Deutsch, 5);
    ASSERT_EQ(current.size(), 1);
    EXPECT_TRUE(current[0].Clickable());
    EXPECT_EQ(current[0].ProgressMaxValue(), 6);
    EXPECT_EQ(current[0].ShowOnTabIndex(), ShowOnTabIndices::Current);
    const QList<AchievementProgressForUI> done = Achievements::ProgressOf(chess, Languages::Deutsch, 6);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].ShowOnTabIndex(), ShowOnTabIndices::Done);
    EXPECT_EQ(done[0].NumberOfMedalsOnUI(), 1);
}

TEST(AchievementCards, CompletedCountIsEveryCompletedLevel)
{
    // 600 words give 3 levels, one press gives 1, and all 10 number words give 1. Chess with 5 of
    // its 6 words adds nothing, so the sum is 5.
    const AchievementValues values{{Key::FoundWordCount, 600}, {Key::PressedRateAppCount, 1}, {Key::Number, 10},
                                   {Key::Chess, 5}};
    EXPECT_EQ(Achievements::CompletedCount(values, Languages::English), 3 + 1 + 1);
}

TEST(MissionWordLists, FitTheBitsHaveNoRepeatsAndMatchTheirTexts)
{
    for (Key mission : MissionWords::Missions()) {
        for (Languages language : ALL_LANGUAGES) {
            const QStringList& words = MissionWords::WordsOf(mission, language);
            EXPECT_GE(words.size(), 6) << int(mission);
            // All words of a mission share one qint64 with a bit for each, so the list length has
            // a hard upper limit.
            EXPECT_LE(words.size(), MissionWords::MAX_WORDS) << int(mission);
            // A repeated word would vanish in the set and make the sizes differ. In the game it
            // would take up two bits for one word.
            EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), words.size()) << int(mission);
            for (const QString& word : words)
                EXPECT_TRUE(word.size() >= 2 && word == word.toUpper()) << qPrintable(word);
        }
    }
    // The texts name these counts: "count up to 10", "everything in 15 words", six chess pieces.
    for (Languages language : ALL_LANGUAGES) {
        EXPECT_EQ(MissionWords::WordsOf(Key::Number, language).size(), 10);
        EXPECT_EQ(MissionWords::WordsOf(Key::Weather, language).size(), 15);
        EXPECT_EQ(MissionWords::WordsOf(Key::Chess, language).size(), 6);
    }
    // A counter has no word list, and asking for one gives an empty list instead of an error.
    EXPECT_TRUE(MissionWords::WordsOf(Key::FoundWordCount, Languages::English).isEmpty());
}

TEST(MissionWordLists, AWordFindsItsPlacesInItsOwnLanguageOnly)
{
    // Places count from zero in list order: KING is 0, QUEEN 1, ROOK 2, BISHOP 3 and KNIGHT 4.
    // Stored bits refer to these places, so reordering a list would change what they mean.
    EXPECT_EQ(MissionWords::PlacesOf(u"KNIGHT"_s, Languages::English), (QList<MissionWordPlace>{{Key::Chess, 4}}));
    // One word can belong to several missions, and each place is returned with its own index.
    EXPECT_EQ(MissionWords::PlacesOf(u"CABALLO"_s, Languages::Espanol),
              (QList<MissionWordPlace>{{Key::Animal, 4}, {Key::Chess, 4}}));
    EXPECT_TRUE(MissionWords::PlacesOf(u"KNIGHT"_s, Languages::Deutsch).isEmpty());
    // The lookup is case-sensitive, so callers must pass the word in upper case.
    EXPECT_TRUE(MissionWords::PlacesOf(u"knight"_s, Languages::English).isEmpty());
    EXPECT_EQ(MissionWords::WordListOf(Key::Chess, Languages::English), u"KING,QUEEN,ROOK,BISHOP,KNIGHT,PAWN"_s);
}

TEST(MissionWordLists, BitKMarksTheKthWordUpToTheSixtyFourth)
{
    qint64 bits = 0;
    bits = MissionWords::WithBit(bits, 0);
    // Bit 63 is the sign bit, which makes the number negative. Setting it a second time must leave
    // it set, not toggle or carry.
    bits = MissionWords::WithBit(bits, 63);
    bits = MissionWords::WithBit(bits, 63);
    // Bit 0 is the value 1 and bit 63 alone is the smallest qint64. Counting must still give 2 for
    // this negative number.
    EXPECT_EQ(bits, qint64(1) | std::numeric_limits<qint64>::min());
    EXPECT_TRUE(MissionWords::HasBit(bits, 63));
    EXPECT_FALSE(MissionWords::HasBit(bits, 62));
    EXPECT_EQ(MissionWords::CountBits(bits), 2);
}
