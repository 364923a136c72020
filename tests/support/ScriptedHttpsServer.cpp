/*
 * Serves scripted answers over TLS on a free local port. The constructor has the openssl command
 * make a key and certificate, then listens; Serve hooks up each connection, and ReadRequests
 * gathers its bytes, cuts out whole requests, records them and looks up the answer by target. An
 * answer is written at once, left out, replaced by a close, or kept in the held list until
 * Release. The work runs in signal handlers, so a test must let Qt's event loop run for requests
 * to be read.
 */
#include "support/ScriptedHttpsServer.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

QByteArray StatusLine(int status)
{
    // The reason text follows the number alone: 204 gives "OK", 404 gives "Error".
    return "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error") + "\r\n";
}

} // namespace

ScriptedHttpsServer::ScriptedHttpsServer()
{
    const QString keyPath = folder.filePath(u"key.pem"_s);
    const QString certificatePath = folder.filePath(u"certificate.pem"_s);
    QProcess openssl;
    // The address stands in subjectAltName because clients match an IP host against that field.
    // Needs openssl on the search path.
    openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                                 u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s,
                                 u"subjectAltName=IP:127.0.0.1"_s, u"-keyout"_s, keyPath, u"-out"_s, certificatePath});
    // waitForFinished is also false when the program could not start, so a missing openssl ends
    // here as well.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        throw std::runtime_error("openssl could not make a certificate: " + openssl.readAllStandardError().toStdString());
    certificate = QSslCertificate(ReadFile(certificatePath));
    // The algorithm must match the "ec" key requested above, or QSslKey comes out null.
    key = QSslKey(ReadFile(keyPath), QSsl::Ec);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(configuration);
    // This signal comes once a socket is in the pending queue, whereas newConnection may come
    // earlier. The loop empties the queue, and QSslServer's sockets are QSslSockets, which the
    // cast relies on.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this] {
        while (QTcpSocket* next = server.nextPendingConnection())
            Serve(static_cast<QSslSocket*>(next));
    });
    // Port 0 lets the system pick a free port, which BaseUrl reads back, so parallel runs do not
    // collide.
    if (!server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("cannot listen on 127.0.0.1");
}

// Stored with the leading "/" to match a request's target: "login" becomes "/login". A query
// string is part of the target, and scripting a path again replaces its answer.
void ScriptedHttpsServer::Script(const QString& path, const Answer& answer) { answers.insert("/" + path.toUtf8(), answer); }

QString ScriptedHttpsServer::BaseUrl() const { return u"https://127.0.0.1:%1/"_s.arg(server.serverPort()); }

void ScriptedHttpsServer::Serve(QSslSocket* socket)
{
    QObject::connect(socket, &QSslSocket::readyRead, &server, [this, socket] { ReadRequests(socket); });
    QObject::connect(socket, &QSslSocket::disconnected, &server, [this, socket] {
        // Drops the unfinished bytes and held requests of a closed connection, so Release cannot
        // reach a dead socket; held requests behind them move to lower indexes. The socket is
        // still emitting this signal, hence deleteLater.
        pending.remove(socket);
        held.removeIf([socket](const HeldRequest& request) { return request.Socket == socket; });
        socket->deleteLater();
    });
}

void ScriptedHttpsServer::ReadRequests(QSslSocket* socket)
{
    // One read may bring part of a request or several, so bytes collect per socket and the loop
    // takes out as many whole requests as there are.
    QByteArray& buffer = pending[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Received request{requestLine.value(0), requestLine.value(1), {}, {}};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.Headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.Headers.value("content-length", "0").toLongLong();
        // The 4 is the blank line's "\r\n\r\n". With the header ending at 100 and a body of 20,
        // 124 bytes are needed; until then nothing is removed or recorded, and the header is
        // parsed again on the next read.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.Body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        received.append(request);
        const auto scripted = answers.constFind(request.Target);
        const Answer answer = scripted == answers.constEnd() ? Answer{404, {}, false, false} : *scripted;
        // Hang wins over Held, and Held over Close. The request is already recorded, so
        // RequestCount includes it, and later requests on the connection are still read.
        if (answer.Hang)
            continue;
        if (answer.Held) {
            held.append({socket, request.Target});
            continue;
        }
        if (answer.Close) {
            // Disconnecting may run the disconnected handler at once, which removes the entry that
            // buffer refers to, so the loop must not go on.
            socket->disconnectFromHost();
            return;
        }
        Write(socket, answer);
    }
}

void ScriptedHttpsServer::Write(QSslSocket* socket, const Answer& answer)
{
    // Content-Length tells the client where the body ends, since the connection stays open; an
    // empty body sends 0.
    socket->write(StatusLine(answer.Status) + "Content-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(answer.Body.size()) + "\r\n\r\n" + answer.Body);
}

void ScriptedHttpsServer::Release(int index, const Answer& answer)
{
    // The index must be below HeldCount(). Taking the request out shifts the later ones: after
    // Release(0), the former 1 is 0. Of the answer's flags only Close counts here.
    const HeldRequest request = held.takeAt(index);
    if (answer.Close)
        request.Socket->disconnectFromHost();
    else
        Write(request.Socket, answer);
}

int ScriptedHttpsServer::RequestCount(const QString& path) const
{
    const QByteArray target = "/" + path.toUtf8();
    return int(std::ranges::count_if(received, [&target](const Received& request) { return request.Target == target; }));
}

} // namespace Quibblix::Test
