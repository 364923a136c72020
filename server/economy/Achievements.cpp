/*
 * Defines the achievements and turns a player's counters into levels and display cards. A fixed
 * table gives each key its ascending targets, and the level reached is simply how many of those
 * targets the counter has met. That one rule serves to find newly passed levels, to choose which
 * cards to show and to count what is completed. Word missions carry no targets in the table;
 * theirs is the number of mission words in the language asked for.
 */
#include "server/economy/Achievements.h"

#include "server/economy/MissionWords.h"

#include <algorithm>

namespace Quibblix::Server::Economy {

namespace {

using Key = AchievementTransKeys;
using Common::Achievements::ShowOnTabIndices;

// Targets must rise within a row, because LevelReached searches them as a sorted list. The value
// after the targets, where there is one, is the extra number that Card puts in slot 7.
QList<AchievementDefinition> BuildDefinitions()
{
    QList<AchievementDefinition> all = {
        {Key::FoundWordCount, {50, 200, 500, 1000, 2500, 5000, 10000, 25000, 50000}},
        {Key::FoundLongWordCount, {5, 20, 50, 100, 250, 500, 1000, 2500, 5000}, Achievements::LONG_WORD_LENGTH},
        {Key::PartyLongestWordFoundCount, {1, 5, 15, 30, 60, 120, 250, 500, 1000}},
        {Key::MostPartyPerDay, {3, 5, 8, 12, 16, 20, 25, 30, 40}},
        {Key::PartyWonWithHighScoreCount, {1, 3, 10, 25, 50, 100, 200, 400, 800}, Achievements::HIGH_SCORE},
        {Key::LuckyWheelCount, {1, 3, 7, 14, 30, 60, 100, 200, 365}},
        {Key::StarCount, {10, 25, 50, 100, 200, 400, 700, 1000, 2000}},
        {Key::DefeatStrongUserCount, {1, 3, 10, 25, 50, 100, 200, 400, 800}, Achievements::STRONG_USER_STRENGTH},
        {Key::UsedHintCount, {1, 5, 15, 30, 60, 100, 200, 350, 500}},
        {Key::MostConsecutivePartyDayCount, {2, 3, 5, 7, 10, 14, 21, 30, 60}},
        {Key::PressedShareAppCount, {1, 2, 3, 5, 8, 12, 20, 30, 50}},
        {Key::PressedRateAppCount, {1}},
    };
    // The targets stay empty because they depend on the language; the flag tells TargetsOf to work
    // them out.
    for (Key mission : MissionWords::Missions())
        all.append({mission, {}, 0, true});
    return all;
}

// Packs the values into numbered slots whose positions are the card's layout. The slots do not
// follow the parameter order: clickable goes into 4, ahead of the tab in 5.
AchievementProgressForUI Card(Key key, qint32 level, qint32 target, qint32 value, ShowOnTabIndices tab,
                              bool medalsPerLevel, bool clickable, qint32 customValue1)
{
    AchievementProgressForUI card;
    card.SetInt(0, qint32(key));
    card.SetInt(1, level);
    card.SetInt(2, target);
    card.SetInt(3, value);
    card.SetInt(4, clickable ? 1 : 0);
    card.SetInt(5, qint32(tab));
    card.SetInt(6, medalsPerLevel ? 1 : 0);
    card.SetInt(7, customValue1);
    return card;
}

} // namespace

const QList<AchievementDefinition>& Achievements::All()
{
    // Built on the first call and unchanged afterwards, so the pointers Find returns into it stay
    // valid while the program runs.
    static const QList<AchievementDefinition> all = BuildDefinitions();
    return all;
}

// Returns null for a key that the table does not hold.
const AchievementDefinition* Achievements::Find(AchievementTransKeys key)
{
    const auto& all = All();
    const auto found = std::find_if(all.begin(), all.end(), [key](const auto& d) { return d.Key == key; });
    return found == all.end() ? nullptr : &*found;
}

QList<qint32> Achievements::TargetsOf(const AchievementDefinition& definition, Languages language)
{
    // A mission has a single level, reached when the counter equals the number of its words.
    if (definition.IsWordMission)
        return {qint32(MissionWords::WordsOf(definition.Key, language).size())};
    return definition.Targets;
}

qint32 Achievements::LevelReached(const QList<qint32>& targets, qint32 value)
{
    // upper_bound finds the first target above the value, so its index is the number of targets
    // met. With 50, 200 and 500, a value of 199 gives 1, 200 gives 2 and 0 gives 0.
    return qint32(std::upper_bound(targets.begin(), targets.end(), value) - targets.begin());
}

// One step can pass several levels: found words going from 40 to 210 yield levels 1 and 2. An
// unchanged or lower value yields an empty list.
QList<CompletedLevel> Achievements::LevelsPassed(const AchievementDefinition& definition, Languages language,
                                                 qint32 oldValue, qint32 newValue)
{
    const QList<qint32> targets = TargetsOf(definition, language);
    QList<CompletedLevel> passed;
    for (qint32 level = LevelReached(targets, oldValue) + 1; level <= LevelReached(targets, newValue); ++level)
        passed.append({definition.Key, level});
    return passed;
}

// Gives up to three cards: the last level reached, the one being worked on and the one after it.
// For 210 found words these are level 2 (target 200) as Done, level 3 (500) as Current and level 4
// (1000) as Future.
QList<AchievementProgressForUI> Achievements::ProgressOf(const AchievementDefinition& definition,
                                                         Languages language, qint32 value)
{
    const QList<qint32> targets = TargetsOf(definition, language);
    const qint32 levels = qint32(targets.size());
    const qint32 reached = LevelReached(targets, value);
    // Only a counter of several levels shows a medal per level; a single feat shows one.
    const bool medalsPerLevel = levels > 1;
    // Levels count from 1 and targets from 0, hence the minus one.
    const auto card = [&](qint32 level, ShowOnTabIndices tab) {
        return Card(definition.Key, level, targets[level - 1], value, tab, medalsPerLevel, definition.IsWordMission,
                    definition.CustomValue1);
    };
    QList<AchievementProgressForUI> cards;
    // Nothing reached means no Done card; with every level reached, it is the only card.
    if (reached > 0)
        cards.append(card(reached, ShowOnTabIndices::Done));
    if (reached < levels)
        cards.append(card(reached + 1, ShowOnTabIndices::Current));
    if (reached + 1 < levels)
        cards.append(card(reached + 2, ShowOnTabIndices::Future));
    return cards;
}

QList<AchievementProgressForUI> Achievements::ProgressOfAll(const AchievementValues& values, Languages language)
{
    QList<AchievementProgressForUI> cards;
    // Cards follow the table's order, and a counter absent from the values is taken as 0.
    for (const AchievementDefinition& definition : All())
        cards.append(ProgressOf(definition, language, values.value(definition.Key)));
    return cards;
}

// The level must be one that LevelsPassed can report: its key is in the table and its number runs
// from 1 to the count of targets in this language.
AchievementProgressForUI Achievements::CompletedCard(const CompletedLevel& level, Languages language, qint32 value)
{
    const AchievementDefinition* definition = Find(level.Key);
    const QList<qint32> targets = TargetsOf(*definition, language);
    return Card(level.Key, level.Level, targets[level.Level - 1], value, ShowOnTabIndices::Done, targets.size() > 1,
                definition->IsWordMission, definition->CustomValue1);
}

// Adds up levels, not achievements: 210 found words and one press of the rate button give 2 + 1 =
// 3.
qint32 Achievements::CompletedCount(const AchievementValues& values, Languages language)
{
    qint32 count = 0;
    for (const AchievementDefinition& definition : All())
        count += LevelReached(TargetsOf(definition, language), values.value(definition.Key));
    return count;
}

} // namespace Quibblix::Server::Economy
