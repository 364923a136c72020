#pragma once

#include "server/accounts/Mail.h"

namespace Quibblix::Server::Accounts {

// Leaves each message as a file in an outbox folder, readable by the server's user only, for the
// operator to pass on (or a mail program to pick up). Each file appears whole: it is written under
// a temporary name first.
class OutboxMailer final : public Mailer {
public:
    OutboxMailer(QString folder, QString from);

    void Send(const Mail& mail) override;

    // The folder a data folder keeps its outbox in.
    static QString FolderIn(const QString& dataFolder);

private:
    QString folder;
    QString from;
};

} // namespace Quibblix::Server::Accounts
