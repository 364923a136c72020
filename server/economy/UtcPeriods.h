#pragma once

#include <QDateTime>

namespace Quibblix::Server::Economy {

// The number of the period of the given length (counted from 1970-01-01 00:00 UTC) that a moment
// falls in; moments before 1970 fall into negative periods, never into period 0.
inline qint64 PeriodIndex(const QDateTime& utc, qint64 periodMs)
{
    const qint64 ms = utc.toMSecsSinceEpoch();
    return ms >= 0 ? ms / periodMs : -((-ms + periodMs - 1) / periodMs);
}

inline constexpr qint64 MS_PER_DAY = 24LL * 60 * 60 * 1000;

} // namespace Quibblix::Server::Economy
