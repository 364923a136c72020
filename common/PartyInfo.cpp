/*
 * Exposes the stored round end, a count of whole seconds, as a QDateTime and converts back through
 * UtcTime.
 */
#include "common/PartyInfo.h"

#include "common/UtcTime.h"

namespace Quibblix::Common {

QDateTime PartyInfo::TimeWhenRoundEndsUTC() const { return UtcTime::FromSecondsSince0001(timeWhenRoundEndsUTCsec); }

void PartyInfo::SetTimeWhenRoundEndsUTC(const QDateTime& value)
{
    timeWhenRoundEndsUTCsec = UtcTime::ToSecondsSince0001(value);
}

} // namespace Quibblix::Common
