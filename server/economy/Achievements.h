#pragma once

#include "common/Languages.h"
#include "net/wire/AchievementProgressForUI.h"

#include <QList>
#include <QMap>

namespace Quibblix::Server::Economy {

using Common::AchievementTransKeys;
using Common::Languages;
using Common::Achievements::AchievementProgressForUI;

// One achievement: the value a player must reach for each level.
struct AchievementDefinition {
    AchievementTransKeys Key;
    // Ascending; nine levels for a counter, one for a single feat or a word mission.
    QList<qint32> Targets;
    // The fixed number the achievement's text names besides its target (a word length, a score).
    qint32 CustomValue1 = 0;
    // A word mission: its target is the number of the mission's words in the player's language.
    bool IsWordMission = false;
};

// A player's counters, one per achievement; a missing one is 0.
using AchievementValues = QMap<AchievementTransKeys, qint32>;

// A level a player has just reached.
struct CompletedLevel {
    AchievementTransKeys Key;
    qint32 Level = 0;
    friend bool operator==(const CompletedLevel&, const CompletedLevel&) = default;
};

class Achievements {
public:
    static constexpr qint32 MAX_LEVEL = 9;
    // The length from which a found word counts as long.
    static constexpr qint32 LONG_WORD_LENGTH = 7;
    // The score from which a won party counts as won with a high score.
    static constexpr qint32 HIGH_SCORE = 150;
    // The strength from which a beaten opponent counts as strong.
    static constexpr qint32 STRONG_USER_STRENGTH = 1500;

    // Every achievement with a text, in the order the achievements window lists them.
    static const QList<AchievementDefinition>& All();
    // None for a key that names no achievement (Unknown, FoundWordGroup, any other number).
    static const AchievementDefinition* Find(AchievementTransKeys key);

    // The targets of a definition in a language: a word mission's one target is its word count.
    static QList<qint32> TargetsOf(const AchievementDefinition& definition, Languages language);
    // The highest level whose target the value reaches, 0 for none.
    static qint32 LevelReached(const QList<qint32>& targets, qint32 value);

    // The levels passed when a counter goes from one value to another.
    static QList<CompletedLevel> LevelsPassed(const AchievementDefinition& definition, Languages language,
                                              qint32 oldValue, qint32 newValue);

    // The cards of one achievement: the highest completed level on the Done tab, the level in
    // progress on the Current tab and the one after it on the Future tab.
    static QList<AchievementProgressForUI> ProgressOf(const AchievementDefinition& definition, Languages language,
                                                      qint32 value);
    static QList<AchievementProgressForUI> ProgressOfAll(const AchievementValues& values, Languages language);

    // The record of a level just completed, as the new-achievement popup shows it.
    static AchievementProgressForUI CompletedCard(const CompletedLevel& level, Languages language, qint32 value);

    // Completed levels over every achievement: the leaderboard's achievement count.
    static qint32 CompletedCount(const AchievementValues& values, Languages language);

    // Hints earned by completing a level: as many as the level's number, five for a word mission,
    // none for using hints, which would pay the hints used back.
    static qint32 HintsFor(const AchievementDefinition& definition, qint32 level)
    {
        if (definition.Key == AchievementTransKeys::UsedHintCount)
            return 0;
        return definition.IsWordMission ? MISSION_HINTS : level;
    }
    static constexpr qint32 MISSION_HINTS = 5;
};

} // namespace Quibblix::Server::Economy
