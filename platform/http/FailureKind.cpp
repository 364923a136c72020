/*
 * Maps the end of a transfer to one failure kind; the first test that matches decides, so their
 * order is the priority.
 */
#include "platform/http/FailureKind.h"

namespace Quibblix::Platform::Http {

HttpFailure ClassifyFailure(const TransferEnd& end)
{
    if (end.Error == QNetworkReply::NoError && end.Status < 400 && !end.LimitReached && !end.PinRefused)
        return HttpFailure::None;
    if (end.DeviceOffline)
        return HttpFailure::NoNetwork;
    // Tested before the error code, because Qt also reports a 404 as an error of its own, which
    // the switch would turn into Other.
    if (end.Status >= 400)
        return HttpFailure::HttpStatus;
    // An aborted reply only says that it was cancelled, so the flags must tell why before the
    // switch is reached.
    if (end.PinRefused)
        return HttpFailure::Tls;
    if (end.LimitReached)
        return HttpFailure::Timeout;
    switch (end.Error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpFailure::CannotConnect;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailure::Tls;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpFailure::Timeout;
    case QNetworkReply::HostNotFoundError:
        return HttpFailure::NotResolved;
    default:
        return HttpFailure::Other;
    }
}

} // namespace Quibblix::Platform::Http
