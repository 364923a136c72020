#pragma once

#include "platform/http/HttpClient.h"

#include <QNetworkReply>
#include <QObject>
#include <QTimer>

namespace Quibblix::Platform::Http {

// One request in flight: its reply, the limit on the whole call and the pin it is judged by.
class Transfer : public QObject {
    Q_OBJECT

public:
    Transfer(QNetworkReply* reply, const HttpRequest& request, HttpClient::Done done, QObject* parent);

    // Ends the transfer without calling back.
    void Cancel();

private:
    void CheckPinAfterErrors(const QList<QSslError>& errors);
    void CheckPinOnceEncrypted();
    void Finish();

    QNetworkReply* reply;
    QString pin;
    HttpClient::Done done;
    QTimer limit;
    bool limitReached = false;
    bool pinRefused = false;
};

} // namespace Quibblix::Platform::Http
