#include "server/accounts/Mail.h"

#include <QLocale>

namespace Quibblix::Server::Accounts {

namespace {

// A header text beyond ASCII as one RFC 2047 encoded word.
QByteArray HeaderText(const QString& text)
{
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray CrLfLines(const QString& body)
{
    QByteArray text = body.toUtf8();
    text.replace("\r\n", "\n");
    text.replace('\r', "\n");
    text.replace("\n", "\r\n");
    // A line of a single full stop would end the SMTP data early.
    text.replace("\r\n.", "\r\n..");
    if (text.startsWith('.'))
        text.prepend('.');
    return text;
}

} // namespace

QByteArray MailText(const Mail& mail, const QString& from)
{
    const QByteArray date =
        QLocale::c().toString(mail.DateUtc.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000";
    QByteArray text;
    text += "Date: " + date + "\r\n";
    text += "From: <" + from.toUtf8() + ">\r\n";
    text += "To: <" + mail.To.toUtf8() + ">\r\n";
    text += "Subject: " + HeaderText(mail.Subject) + "\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: 8bit\r\n";
    text += "\r\n";
    text += CrLfLines(mail.Body);
    text += "\r\n";
    return text;
}

} // namespace Quibblix::Server::Accounts
