#pragma once

#include "net/wire/BaseServerResponse.h"
#include "server/accounts/Sessions.h"

#include <QDateTime>
#include <QString>
#include <utility>

namespace Quibblix::Server::Api {

// An answer of any response type that says the session is not valid.
template <typename Response>
Response AccessDenied()
{
    Response response{};
    response.ErrorCode = Common::Responses::ErrorCodes::AccessDenied;
    return response;
}

// Calls handler(userId) for the user of a live session, and answers AccessDenied for an unknown,
// expired or logged-out one without calling it.
template <typename Response, typename Handler>
Response WithSessionUser(Accounts::Sessions& sessions, const QString& sessionId, const QDateTime& nowUtc,
                         Handler&& handler)
{
    const auto user = sessions.UserOf(sessionId, nowUtc);
    if (!user)
        return AccessDenied<Response>();
    return std::forward<Handler>(handler)(*user);
}

} // namespace Quibblix::Server::Api
