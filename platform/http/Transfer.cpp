/*
 * Follows one reply from its start to a single callback. The time limit and the pin check each set
 * a flag and abort the reply; the abort emits finished, so every ending runs through Finish, which
 * classifies it and schedules the transfer's deletion. The flags must therefore be set before the
 * abort.
 */
#include "platform/http/Transfer.h"

#include "platform/http/CertificatePin.h"
#include "platform/http/FailureKind.h"
#include "platform/http/NetworkReachability.h"

namespace Quibblix::Platform::Http {

Transfer::Transfer(QNetworkReply* reply, const HttpRequest& request, HttpClient::Done done, QObject* parent)
    : QObject(parent), reply(reply), pin(request.PinnedThumbprint), done(std::move(done))
{
    // The reply now goes when the transfer goes.
    reply->setParent(this);
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, this, [this] {
        limitReached = true;
        this->reply->abort();
    });
    connect(reply, &QNetworkReply::sslErrors, this, &Transfer::CheckPinAfterErrors);
    connect(reply, &QNetworkReply::encrypted, this, &Transfer::CheckPinOnceEncrypted);
    connect(reply, &QNetworkReply::finished, this, &Transfer::Finish);
    limit.start(request.Limit);
}

// The callback is dropped first, since the abort runs Finish, which would otherwise call it.
void Transfer::Cancel()
{
    done = nullptr;
    reply->abort();
}

// Runs during the handshake; unless the errors are ignored here, the handshake fails.
void Transfer::CheckPinAfterErrors(const QList<QSslError>& errors)
{
    // A pinned certificate stands for itself: its issuer and host name do not matter.
    if (!pin.isEmpty() && PinAccepts(pin, reply->sslConfiguration().peerCertificate()))
        reply->ignoreSslErrors(errors);
}

void Transfer::CheckPinOnceEncrypted()
{
    // Also a certificate that the standard check accepts must be the pinned one.
    if (!pin.isEmpty() && !PinAccepts(pin, reply->sslConfiguration().peerCertificate())) {
        pinRefused = true;
        reply->abort();
    }
}

void Transfer::Finish()
{
    limit.stop();
    TransferEnd end;
    end.Error = reply->error();
    // Without a status the attribute is empty and converts to 0.
    end.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    end.LimitReached = limitReached;
    end.PinRefused = pinRefused;
    HttpResult result;
    if (end.Error != QNetworkReply::NoError || end.Status >= 400 || limitReached || pinRefused)
        end.DeviceOffline = NetworkReachability::DeviceReportsOffline();
    result.Failure = ClassifyFailure(end);
    result.Status = end.Status;
    if (result.Failure == HttpFailure::None)
        result.Body = reply->readAll();
    else
        result.ErrorText = reply->errorString();
    // The callback may end the client, and this transfer with it.
    const HttpClient::Done callback = std::move(done);
    done = nullptr;
    // Deferred, because this runs inside a signal of the reply, which the transfer owns.
    deleteLater();
    if (callback)
        callback(result);
}

} // namespace Quibblix::Platform::Http
