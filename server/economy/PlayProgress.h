#pragma once

#include "common/Languages.h"
#include "server/common/Ids.h"
#include "server/economy/Achievements.h"
#include "server/party/PartyEvents.h"

#include <QList>
#include <QDateTime>

namespace Quibblix::Server::Economy {

// The days a player played on, counted in whole UTC days since 1970.
struct PlayDays {
    qint64 LastPartyDay = -1;
    qint32 Streak = 0;
    qint64 LastNormalPartyDay = -1;
    qint32 NormalPartiesThatDay = 0;
    friend bool operator==(const PlayDays&, const PlayDays&) = default;
};

// What the player's marathon switch allows: missed days may be saved with hints, up to a limit.
struct MarathonSwitch {
    bool On = false;
    qint32 HintCount = 0;
    qint32 MaxHints = 0;
};

class PlayProgress {
public:
    static constexpr qint32 DEFAULT_MAX_MARATHON_HINTS = 3;

    static qint64 DayOf(const QDateTime& utc);

    // Adds the party of the player at `playerIndex` to the player's counters and days; `strengths`
    // holds each player's strength in the order of the party's players. A player who left early keeps
    // the words found but played no whole party. Returns the hints the marathon switch spent to save
    // missed days (already counted as used hints).
    static qint32 Apply(const PartyOutcome& party, qsizetype playerIndex, const QList<qint32>& strengths,
                        qint64 today, const MarathonSwitch& marathon, AchievementValues& values, PlayDays& days);
};

} // namespace Quibblix::Server::Economy
