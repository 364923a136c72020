#pragma once

#include <QDateTime>

namespace Quibblix::Wire {

// The range of instants the server's clock type can hold: 0001-01-01 to 9999-12-31 (UTC).
inline constexpr qint64 DATE_TIME_MIN_MSEC = -62135596800000;
inline constexpr qint64 DATE_TIME_MAX_MSEC = 253402300799999;

// A date-time that was never set travels as the earliest instant, the zero value of the server's clock type.
inline qint64 DateTimeToWireMilliseconds(const QDateTime& value)
{
    return value.isValid() ? value.toMSecsSinceEpoch() : DATE_TIME_MIN_MSEC;
}

inline QDateTime DateTimeFromWireMilliseconds(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

} // namespace Quibblix::Wire
