#pragma once

#include "common/AchievementTransKeys.h"
#include "common/Languages.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <utility>

namespace Quibblix::Server::Store {

// The days a player played on, in whole UTC days since 1970.
struct PlayDays {
    qint64 LastPartyDay = -1;
    qint32 Streak = 0;
    qint64 LastNormalPartyDay = -1;
    qint32 NormalPartiesThatDay = 0;
    friend bool operator==(const PlayDays&, const PlayDays&) = default;
};

// One achievement's stored state: a counter, or a word mission's found-word bits.
struct AchievementState {
    qint64 Value = 0;
    // The highest level the player has been told of.
    qint32 AnnouncedLevel = 0;
    friend bool operator==(const AchievementState&, const AchievementState&) = default;
};

// The language of a counter that holds for every language.
inline constexpr int ALL_LANGUAGES = -1;

// What the economy keeps of one player beside the account's own fields.
struct EconomyRecord {
    // By achievement and language (ALL_LANGUAGES for counters); a missing entry is all zero.
    QMap<std::pair<Common::AchievementTransKeys, int>, AchievementState> Achievements;
    PlayDays Days;
    // The sectors of the player's wheel in their stored form, "" before the first.
    QString WheelItems;
    bool WheelSpun = false;
    // The newest news item put into a profile, and the newest one the player has read.
    qint64 NewsDeliveredId = 0;
    qint64 NewsReadId = 0;

    AchievementState& Of(Common::AchievementTransKeys key, int language = ALL_LANGUAGES)
    {
        return Achievements[{key, language}];
    }
    AchievementState StateOf(Common::AchievementTransKeys key, int language = ALL_LANGUAGES) const
    {
        return Achievements.value({key, language});
    }
};

// One news item as an operator posted it.
struct NewsItem {
    qint64 Id = 0;
    QDateTime PostedUtc;
    QString SpriteName;
    QString Text;
};

} // namespace Quibblix::Server::Store

namespace Quibblix::Server::Store {

// A word a player sent for review: a proposal for the dictionary, or a report of a dictionary
// word that should not be there.
struct UnknownWord {
    QString Word;
    bool IsReport = false;
    friend bool operator==(const UnknownWord&, const UnknownWord&) = default;
};

// A word under review, with the number of players who sent it.
struct UnknownWordForReview {
    UnknownWord Entry;
    qint32 PlayerCount = 0;
    friend bool operator==(const UnknownWordForReview&, const UnknownWordForReview&) = default;
};

} // namespace Quibblix::Server::Store
