#pragma once

#include "common/Party.h"

#include <QDateTime>
#include <QString>

namespace Quibblix::Common {

// One line of the party browser.
struct PartyInfo {
    int ID = 0;
    int RoundIndex = 0;
    Party::States State = Party::States::RoundPlaying;
    // End of the current round in whole seconds since 0001-01-01 00:00 UTC; 0 when unknown.
    qint64 timeWhenRoundEndsUTCsec = 0;
    // The users as "name,rank,name,rank", without blanks.
    QString UserListData;

    QDateTime TimeWhenRoundEndsUTC() const;
    void SetTimeWhenRoundEndsUTC(const QDateTime& value);
};

} // namespace Quibblix::Common
