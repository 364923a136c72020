#pragma once

#include "platform/http/HttpExchange.h"

#include <QNetworkReply>

namespace Quibblix::Platform::Http {

// How a finished transfer failed, in the order the player is told: no network at all first,
// then an error status from the server, then the transport's own error. The error code decides,
// never the text of its description.
struct TransferEnd {
    QNetworkReply::NetworkError Error = QNetworkReply::NoError;
    int Status = 0;
    bool DeviceOffline = false;
    // The call's own limit ran out and aborted it.
    bool LimitReached = false;
    // The certificate did not have the pinned thumbprint.
    bool PinRefused = false;
};

HttpFailure ClassifyFailure(const TransferEnd& end);

} // namespace Quibblix::Platform::Http
