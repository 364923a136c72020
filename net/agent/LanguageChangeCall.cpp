/*
 * Sends the language under the current session's id and spreads an OK answer over two process-wide
 * stores: the session's profile first, then the online counts, so listeners of OnRefreshed run
 * after the profile's refresh.
 */
#include "net/agent/LanguageChangeCall.h"

#include "app/root/Session.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"

namespace Quibblix::Net {

void SendLanguageChange(WordServiceAgent& agent, QObject* callerWindow, Common::Languages language)
{
    agent.Call<Wire::Endpoints::ChangeLanguage>(
        QString(), callerWindow,
        [](const Common::Responses::ChangeLanguageResponse* response) {
            if (!response || response->ErrorCode != Common::Responses::ErrorCodes::OK)
                return;
            Root::Session::RefreshFrom(response->UserProfile);
            ServerInfo::RefreshFrom(*response);
        },
        Root::Session::ID(), language);
}

} // namespace Quibblix::Net
