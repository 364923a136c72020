/*
 * Converts between QDateTime and counts from year 1 by shifting Qt's 1970-based milliseconds by a
 * fixed offset; the second-based pair goes through the millisecond pair.
 */
#include "common/UtcTime.h"

namespace Quibblix::Common {

namespace {

// Milliseconds from 0001-01-01 to 1970-01-01, both at 00:00 UTC, in the proleptic Gregorian calendar.
constexpr qint64 MSECS_0001_TO_1970 = 62'135'596'800'000LL;

} // namespace

QDateTime UtcTime::MinValue() { return FromMillisecondsSince0001(0); }

qint64 UtcTime::ToMillisecondsSince0001(const QDateTime& time) { return time.toMSecsSinceEpoch() + MSECS_0001_TO_1970; }

QDateTime UtcTime::FromMillisecondsSince0001(qint64 milliseconds)
{
    // Without Qt::UTC the result would be expressed in local time.
    return QDateTime::fromMSecsSinceEpoch(milliseconds - MSECS_0001_TO_1970, Qt::UTC);
}

// Integer division drops the milliseconds: 1999 becomes 1, which converts back to 1000.
qint64 UtcTime::ToSecondsSince0001(const QDateTime& time) { return ToMillisecondsSince0001(time) / 1000; }

QDateTime UtcTime::FromSecondsSince0001(qint64 seconds) { return FromMillisecondsSince0001(seconds * 1000); }

} // namespace Quibblix::Common
