/*
 * Checks how a mail becomes message text and how two mailers deliver it. The SMTP mailer talks to
 * a small server run on a thread of the test, which records the conversation, and its failures are
 * caught by a recording fallback. The outbox mailer writes files, which are compared with the
 * message text byte for byte.
 */
#include "server/accounts/OutboxMailer.h"
#include "server/accounts/SmtpMailer.h"

#include <QDir>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Quibblix::Server::Accounts {
namespace {

// Holds what is awkward to send: letters outside ASCII in subject and body, and a line that is a
// lone full stop. The fixed time makes the Date header predictable.
const Mail MAIL{QStringLiteral("anna@example.org"), QStringLiteral("Contraseña temporal"),
                QStringLiteral("Hola, Anna:\n.\nTu contraseña temporal es: Ab3\n"),
                QDateTime::fromString(QStringLiteral("2026-12-26T10:00:00Z"), Qt::ISODate)};

TEST(MailTest, AMessageIsCrLfTextWithItsSubjectEncodedAndNoLoneFullStop)
{
    const QByteArray text = MailText(MAIL, QStringLiteral("server@example.org"));
    EXPECT_TRUE(text.startsWith("Date: Sat, 26 Dec 2026 10:00:00 +0000\r\n"));
    EXPECT_TRUE(text.contains("From: <server@example.org>\r\nTo: <anna@example.org>\r\n"));
    EXPECT_TRUE(text.contains("Subject: =?UTF-8?B?" + QStringLiteral("Contraseña temporal").toUtf8().toBase64() +
                              "?=\r\n"));
    // The full stop is doubled, as SMTP asks for a line that begins with one. The literal is split
    // after \xB1 because the following a would otherwise be read as another hex digit.
    EXPECT_TRUE(text.contains("\r\n\r\nHola, Anna:\r\n..\r\nTu contrase\xC3\xB1" "a temporal es: Ab3\r\n"));
    EXPECT_FALSE(text.contains("\r\n.\r\n")) << "a lone full stop would end the SMTP data";
    // With the CR LF pairs removed, a remaining line feed would be a bare one. It works on a copy
    // because replace edits in place.
    EXPECT_FALSE(QByteArray(text).replace("\r\n", "").contains('\n'));
}

// A mail server on a loopback port that takes one message and keeps what it was told.
class OneMessageSmtpServer {
public:
    // Port 0 in the zeroed address lets the system choose a free port, which getsockname then
    // reads back for Url. Listening starts before the thread does, so a client can connect even
    // before Serve reaches accept.
    OneMessageSmtpServer()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 1);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }
    ~OneMessageSmtpServer()
    {
        // Wakes a worker still waiting in accept, which then fails and lets Serve return. Without
        // that, join could wait forever when no client ever came.
        shutdown(listener, SHUT_RDWR);
        close(listener);
        worker.join();
    }

    QString Url() const { return QStringLiteral("smtp://127.0.0.1:%1").arg(port); }
    // Filled by the worker thread. The test reads it after WaitUntilIdle.
    std::string Heard;

private:
    void Serve()
    {
        const int peer = accept(listener, nullptr, nullptr);
        if (peer < 0)
            return;
        Say(peer, "220 test\r\n");
        // Holds bytes not yet handled, since TCP may split a line over two reads or deliver
        // several lines in one.
        std::string pending;
        bool inData = false;
        char buffer[4096];
        for (ssize_t got; (got = read(peer, buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, std::size_t(got));
            Heard.append(buffer, std::size_t(got));
            if (inData) {
                // Searches all the collected data, so an end mark split between reads is still
                // found. The doubled full stop in the message keeps its body from matching early.
                if (pending.find("\r\n.\r\n") == std::string::npos)
                    continue;
                inData = false;
                pending.clear();
                Say(peer, "250 queued\r\n");
                continue;
            }
            for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                // Finding the word at position 0 is a test for how the line starts.
                if (line.rfind("DATA", 0) == 0) {
                    inData = true;
                    Say(peer, "354 go on\r\n");
                } else if (line.rfind("QUIT", 0) == 0) {
                    Say(peer, "221 bye\r\n");
                    close(peer);
                    // Leaves at once because the connection is already closed and the close at the
                    // end must not run a second time.
                    return;
                } else {
                    Say(peer, "250 ok\r\n");
                }
            }
        }
        close(peer);
    }
    // The negation is there because GCC can warn about an ignored write result even when it is
    // cast to void.
    static void Say(int peer, const char* text) { (void)!write(peer, text, std::strlen(text)); }

    int listener = -1;
    quint16 port = 0;
    std::thread worker;
};

class Recorder final : public Mailer {
public:
    void Send(const Mail& mail) override { Sent.push_back(mail); }
    std::vector<Mail> Sent;
};

TEST(MailTest, SmtpDeliversToTheRecipientAndWhatItCannotSendGoesToTheFallback)
{
    // Declared ahead of both mailers, which are given it by reference, so it outlives them.
    Recorder fallback;
    {
        OneMessageSmtpServer server;
        SmtpMailer mailer({server.Url(), {}, {}, QStringLiteral("server@example.org")}, fallback);
        mailer.Send(MAIL);
        mailer.WaitUntilIdle();
        EXPECT_NE(server.Heard.find("MAIL FROM:<server@example.org>"), std::string::npos) << server.Heard;
        EXPECT_NE(server.Heard.find("RCPT TO:<anna@example.org>"), std::string::npos);
        EXPECT_NE(server.Heard.find("Tu contrase\xC3\xB1" "a temporal es: Ab3"), std::string::npos);
    }
    EXPECT_TRUE(fallback.Sent.empty());

    // Nobody listens on a closed server's port.
    QString closedUrl;
    {
        OneMessageSmtpServer closed;
        closedUrl = closed.Url();
    }
    SmtpMailer mailer({closedUrl, {}, {}, QStringLiteral("server@example.org")}, fallback);
    mailer.Send(MAIL);
    mailer.WaitUntilIdle();
    ASSERT_EQ(fallback.Sent.size(), 1u);
    EXPECT_EQ(fallback.Sent.front().To, MAIL.To);
}

TEST(MailTest, TheOutboxHoldsEachMessageAsAWholeFileForItsOwnerOnly)
{
    QTemporaryDir data;
    OutboxMailer outbox(OutboxMailer::FolderIn(data.path()), QStringLiteral("server@example.org"));
    outbox.Send(MAIL);
    // The same mail with the same time must become a second file and not overwrite the first.
    outbox.Send(MAIL);
    const QDir folder(OutboxMailer::FolderIn(data.path()));
    const QFileInfoList files = folder.entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 2) << "no temporary files left beside them";
    for (const QFileInfo& file : files) {
        EXPECT_TRUE(file.fileName().endsWith(QStringLiteral(".eml")));
        // Masks out the owner's read and write bits, which Qt also reports as the current user's.
        // A bit left over would mean access for others or an executable file.
        EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                         QFileDevice::WriteUser),
                  0);
        QFile mail(file.filePath());
        ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
        EXPECT_EQ(mail.readAll(), MailText(MAIL, QStringLiteral("server@example.org")));
    }
}

} // namespace
} // namespace Quibblix::Server::Accounts
