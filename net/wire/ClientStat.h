#pragma once

#include "net/wire/WireTable.h"

#include <QString>

namespace Quibblix::Common::Requests {

// Statistics the client reports now and then; built empty and filled through its setters.
struct ClientStat {
    qint32 avgCallRoundTripTimeMilisec = 0;
    // The name of the colour skin in use.
    QString BackgroundPictureName;
    // Seconds on the client's frame clock at the last refresh; never sent.
    float Time = 0;

    // Stores the seconds as whole milliseconds, truncated toward zero (and held within 32 bits).
    void SetAvgCallRoundTripTimeSec(float seconds);
};

} // namespace Quibblix::Common::Requests

namespace Quibblix::Wire {

template <>
struct WireTable<Common::Requests::ClientStat> {
    using R = Common::Requests::ClientStat;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("N", &R::avgCallRoundTripTimeMilisec, 1),
        Member("B", &R::BackgroundPictureName, 6, Presence::OmittedWhenDefault),
    };
};

} // namespace Quibblix::Wire
