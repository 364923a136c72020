/*
 * Starts each request on one shared network manager and leaves the rest to a Transfer, which is a
 * child of the client and deletes itself once finished. A change of pin first drops the kept
 * connections.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/Transfer.h"

#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform::Http {

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

// The manager is destroyed before QObject deletes the children, so the transfers are cancelled
// here, while it still exists.
HttpClient::~HttpClient()
{
    for (Transfer* transfer : findChildren<Transfer*>(Qt::FindDirectChildrenOnly))
        transfer->Cancel();
}

void HttpClient::Send(const HttpRequest& request, Done done)
{
    if (request.PinnedThumbprint != lastPin) {
        manager.clearConnectionCache();
        lastPin = request.PinnedThumbprint;
    }
    QNetworkRequest sent(request.Url);
    // The limit is the transfer's own, on the whole call; Qt's would restart with every byte.
    sent.setTransferTimeout(0);
    QNetworkReply* reply = nullptr;
    if (request.Verb == HttpVerb::Get) {
        reply = manager.get(sent);
    } else {
        sent.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        switch (request.Verb) {
        case HttpVerb::Put: reply = manager.put(sent, request.Body); break;
        case HttpVerb::Post: reply = manager.post(sent, request.Body); break;
        // Sent as a custom request because the manager's own delete call takes no body.
        case HttpVerb::Delete: reply = manager.sendCustomRequest(sent, "DELETE", request.Body); break;
        case HttpVerb::Get: break;
        }
    }
    new Transfer(reply, request, std::move(done), this);
}

} // namespace Quibblix::Platform::Http
