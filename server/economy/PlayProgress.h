#pragma once

#include "common/Languages.h"
#include "server/common/Ids.h"
#include "server/economy/Achievements.h"
#include "server/party/PartyEvents.h"
#include "server/store/EconomyRecord.h"

#include <QList>
#include <QDateTime>

namespace Quibblix::Server::Economy {

using Store::PlayDays;

// What the player's marathon switch allows: missed days may be saved with hints, up to a limit.
struct MarathonSwitch {
    bool On = false;
    qint32 HintCount = 0;
    qint32 MaxHints = 0;
};

class PlayProgress {
public:
    static qint64 DayOf(const QDateTime& utc);

    // Adds the party of the player at `playerIndex` to the player's counters and days; `strengths`
    // holds each player's strength in the order of the party's players. A player who left early keeps
    // the words found but played no whole party. Returns the hints the marathon switch spent to save
    // missed days (already counted as used hints).
    static qint32 Apply(const PartyOutcome& party, qsizetype playerIndex, const QList<qint32>& strengths,
                        qint64 today, const MarathonSwitch& marathon, AchievementValues& values, PlayDays& days);
};

} // namespace Quibblix::Server::Economy
