#include "net/wire/ClientStat.h"

#include <cmath>
#include <limits>

namespace Quibblix::Common::Requests {

void ClientStat::SetAvgCallRoundTripTimeSec(float seconds)
{
    // The product is taken in single precision, as the statistics have always been computed.
    const double milliseconds = std::trunc(double(seconds * 1000.0f));
    if (std::isnan(milliseconds))
        avgCallRoundTripTimeMilisec = 0;
    else if (milliseconds >= double(std::numeric_limits<qint32>::max()))
        avgCallRoundTripTimeMilisec = std::numeric_limits<qint32>::max();
    else if (milliseconds <= double(std::numeric_limits<qint32>::min()))
        avgCallRoundTripTimeMilisec = std::numeric_limits<qint32>::min();
    else
        avgCallRoundTripTimeMilisec = qint32(milliseconds);
}

} // namespace Quibblix::Common::Requests
