#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Quibblix::Server::Accounts {

// One plain-text message to one address.
struct Mail {
    QString To;
    QString Subject;
    QString Body;
    QDateTime DateUtc;
};

// The whole message as RFC 5322 text in UTF-8, with CRLF line ends. `from` and `To` are addresses
// already checked to hold no line break.
QByteArray MailText(const Mail& mail, const QString& from);

// Delivers messages; a message holds a secret (a temporary password) and is never logged.
class Mailer {
public:
    virtual ~Mailer() = default;
    virtual void Send(const Mail& mail) = 0;
};

} // namespace Quibblix::Server::Accounts
