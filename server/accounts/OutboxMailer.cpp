/*
 * Writes each mail as its own .eml file in the given folder; failing to make the folder or to open
 * or commit the file throws.
 */
#include "server/accounts/OutboxMailer.h"

#include "server/accounts/Secrets.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

namespace Quibblix::Server::Accounts {

OutboxMailer::OutboxMailer(QString folder, QString from) : folder(std::move(folder)), from(std::move(from)) {}

QString OutboxMailer::FolderIn(const QString& dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("outbox")); }

void OutboxMailer::Send(const Mail& mail)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("the outbox folder cannot be made");
    // Set on every send, so a folder that already existed is narrowed to its owner too.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // UTC time first makes the names sort by date; the random end keeps apart mails of the same
    // millisecond.
    const QString name = mail.DateUtc.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QLatin1Char('-') +
                         Secrets::RandomText(6) + QStringLiteral(".eml");
    QSaveFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("an outbox file cannot be written");
    // Done before the write, so the temporary file is already owner-only when the mail's text goes
    // in.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The result is not looked at here because commit returns false after a failed write.
    file.write(MailText(mail, from));
    if (!file.commit())
        throw std::runtime_error("an outbox file cannot be written");
}

} // namespace Quibblix::Server::Accounts
