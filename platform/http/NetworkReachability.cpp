/*
 * Asks Qt for the reachability, loading its backend once, on the first call; only Disconnected
 * counts as offline, while Unknown and Local do not.
 */
#include "platform/http/NetworkReachability.h"

#include <QNetworkInformation>

namespace Quibblix::Platform::Http {

bool NetworkReachability::DeviceReportsOffline()
{
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    return information && information->reachability() == QNetworkInformation::Reachability::Disconnected;
}

} // namespace Quibblix::Platform::Http
