#pragma once

#include "common/AchievementTransKeys.h"
#include "common/Languages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Quibblix::Server::Economy {

using Common::AchievementTransKeys;
using Common::Languages;

// A word of a word mission: which mission and the word's place in its list.
struct MissionWordPlace {
    AchievementTransKeys Key;
    int Index = 0;
    friend bool operator==(const MissionWordPlace&, const MissionWordPlace&) = default;
};

// The word lists of the word missions ("find all the animals"), one per mission and language, in
// upper case as the dictionaries hold them. A found word sets the bit of its place in the list.
class MissionWords {
public:
    // A mission's bits fit one 64-bit number.
    static constexpr int MAX_WORDS = 64;

    static const QList<AchievementTransKeys>& Missions();
    static bool IsMission(AchievementTransKeys key);

    // Empty for a key that is no word mission.
    static const QStringList& WordsOf(AchievementTransKeys key, Languages language);
    // WordsOf joined with ",", as the client receives it.
    static QString WordListOf(AchievementTransKeys key, Languages language);

    // Every mission that has this bare upper-case word in the language.
    static QList<MissionWordPlace> PlacesOf(const QString& word, Languages language);

    static qint64 WithBit(qint64 bits, int index) { return bits | (qint64(1) << index); }
    static bool HasBit(qint64 bits, int index) { return (bits >> index) & 1; }
    static int CountBits(qint64 bits);
};

} // namespace Quibblix::Server::Economy
