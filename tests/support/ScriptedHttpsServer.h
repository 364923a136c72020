#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

class QSslSocket;

namespace Quibblix::Test {

// An HTTPS server on 127.0.0.1 that answers each path as a test scripts it, for the answers a
// real server seldom gives: an error status, an empty or broken body, no answer at all, a closed
// connection. Its certificate is made for the run (self-signed, for 127.0.0.1), so a client
// reaches it only through a pin of its thumbprint. It keeps connections alive and records every
// request it read.
class ScriptedHttpsServer {
public:
    struct Answer {
        int Status = 200;
        QByteArray Body{};
        // Reads the request and never answers.
        bool Hang = false;
        // Closes the connection instead of answering.
        bool Close = false;
        // Keeps the request until Release answers it, so that a test can answer calls out of order.
        bool Held = false;
    };
    struct Received {
        QByteArray Verb;
        // The target as it came, with its leading "/".
        QByteArray Target;
        QHash<QByteArray, QByteArray> Headers;
        QByteArray Body{};
    };

    ScriptedHttpsServer();

    // Answers the path (its target without the leading "/") from now on; unscripted paths get 404.
    void Script(const QString& path, const Answer& answer);

    // https://127.0.0.1:<port>/
    QString BaseUrl() const;
    const QSslCertificate& Certificate() const { return certificate; }
    const QList<Received>& Requests() const { return received; }
    // The requests read so far whose target is "/" + path.
    int RequestCount(const QString& path) const;

    // Requests held and not answered yet, in the order they came.
    int HeldCount() const { return int(held.size()); }
    QByteArray HeldTarget(int index) const { return held.at(index).Target; }
    // Answers the held request at index (in the order they came) and forgets it.
    void Release(int index, const Answer& answer);

private:
    void Serve(QSslSocket* socket);
    void ReadRequests(QSslSocket* socket);
    static void Write(QSslSocket* socket, const Answer& answer);

    struct HeldRequest {
        QSslSocket* Socket;
        QByteArray Target;
    };

    QTemporaryDir folder;
    QSslCertificate certificate;
    QSslKey key;
    QSslServer server;
    QHash<QByteArray, Answer> answers;
    QList<Received> received;
    QHash<QSslSocket*, QByteArray> pending;
    QList<HeldRequest> held;
};

} // namespace Quibblix::Test
