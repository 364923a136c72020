/*
 * Picks the way mails leave once, at construction, by whether an SMTP URL is set.
 */
#include "server/accounts/MailDelivery.h"

namespace Quibblix::Server::Accounts {

MailDelivery::MailDelivery(const AccountsSettings& settings, const QString& dataFolder)
    : outbox(OutboxMailer::FolderIn(dataFolder), settings.MailFrom)
{
    // The outbox is declared before smtp, so it outlives the mailer that is handed it.
    if (!settings.Smtp.Url.isEmpty())
        smtp = std::make_unique<SmtpMailer>(settings.Smtp, outbox);
}

void MailDelivery::Send(const Mail& mail)
{
    if (smtp)
        smtp->Send(mail);
    else
        outbox.Send(mail);
}

void MailDelivery::Flush()
{
    if (smtp)
        smtp->WaitUntilIdle();
}

} // namespace Quibblix::Server::Accounts
