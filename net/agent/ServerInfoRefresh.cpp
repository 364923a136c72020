/*
 * Asks for the server info with no waiting text and no calling window, and passes an OK answer on
 * with its own round trip, which the agent stores just before it runs the callback.
 */
#include "net/agent/ServerInfoRefresh.h"

#include "app/root/Session.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"

namespace Quibblix::Net {

void RefreshServerInfoFromServer(WordServiceAgent& agent, Common::ClientOSs clientOS)
{
    agent.Call<Wire::Endpoints::GetServerInfo>(
        QString(), nullptr,
        [&agent](const Common::Responses::ServerInfoResponse* response) {
            if (response && response->ErrorCode == Common::Responses::ErrorCodes::OK)
                ServerInfo::RefreshFrom(*response, agent.LastCallRoundTripTimeSec);
        },
        Root::Session::Language(), clientOS);
}

} // namespace Quibblix::Net
