#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>

namespace Quibblix::Platform::Http {

enum class HttpVerb { Get, Put, Post, Delete };

// What went wrong with a transfer, in the kinds a player is told about.
enum class HttpFailure {
    None,
    // The device reports that it has no network at all.
    NoNetwork,
    // The server answered with an HTTP error status.
    HttpStatus,
    // No connection to the server could be made.
    CannotConnect,
    // The TLS handshake failed, or the certificate was refused (also by the pin).
    Tls,
    // No whole answer within the call's limit.
    Timeout,
    // The server's host name did not resolve.
    NotResolved,
    Other,
};

struct HttpRequest {
    HttpVerb Verb = HttpVerb::Get;
    QUrl Url;
    // Sent as application/json; GET sends none.
    QByteArray Body;
    // The limit on the whole call, from the request to the last byte of the answer.
    std::chrono::milliseconds Limit{5000};
    // The SHA-1 thumbprint of the server's own certificate, 40 upper-case hexadecimal digits: the
    // certificate is accepted exactly when it has this thumbprint, whoever issued it. Empty: the
    // standard check of the chain and the host name decides.
    QString PinnedThumbprint;
};

struct HttpResult {
    HttpFailure Failure = HttpFailure::None;
    // The HTTP status, 0 when none arrived.
    int Status = 0;
    QByteArray Body;
    // The transport's own description of a failure, for the log.
    QString ErrorText;
};

} // namespace Quibblix::Platform::Http
