#pragma once

#include "platform/http/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <functional>

namespace Quibblix::Platform::Http {

// Sends requests and hands each one's result to its callback on this thread, once, when the
// transfer has ended. Transfers run side by side over kept-alive connections; their results come
// in the order they finish. A client that goes aborts what is in flight without calling back.
class HttpClient : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const HttpResult& result)>;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    void Send(const HttpRequest& request, Done done);

private:
    QNetworkAccessManager manager;
    // Connections made under another pin are not reused: their certificate was judged by it.
    QString lastPin;
};

} // namespace Quibblix::Platform::Http
