#pragma once

#include "server/accounts/AccountsSettings.h"
#include "server/accounts/OutboxMailer.h"
#include "server/accounts/SmtpMailer.h"

#include <memory>

namespace Quibblix::Server::Accounts {

// The mailer the settings ask for: SMTP when a server is configured, the data folder's outbox
// otherwise and for whatever SMTP could not send.
class MailDelivery final : public Mailer {
public:
    MailDelivery(const AccountsSettings& settings, const QString& dataFolder);

    void Send(const Mail& mail) override;
    // Waits for the mails handed to SMTP so far, before the process ends.
    void Flush();

private:
    OutboxMailer outbox;
    std::unique_ptr<SmtpMailer> smtp;
};

} // namespace Quibblix::Server::Accounts
