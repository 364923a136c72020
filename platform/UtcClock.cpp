/*
 * Gives the pinned moment while there is one, otherwise the system time.
 */
#include "platform/UtcClock.h"

namespace Quibblix::Platform {

QDateTime UtcClock::Now()
{
    return pinned_ ? *pinned_ : QDateTime::currentDateTimeUtc();
}

void UtcClock::SetNow(const QDateTime& moment)
{
    pinned_ = moment.toUTC();
}

void UtcClock::Advance(qint64 milliseconds)
{
    // Also pins a clock that was running freely.
    pinned_ = Now().addMSecs(milliseconds);
}

void UtcClock::UseSystemTime()
{
    pinned_.reset();
}

} // namespace Quibblix::Platform
