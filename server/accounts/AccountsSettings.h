#pragma once

#include "server/accounts/SmtpMailer.h"
#include "server/ops/ServerInfoValues.h"

#include <QString>
#include <chrono>

namespace Quibblix::Server {
class Config;
}

namespace Quibblix::Server::Accounts {

// The values an operator sets for the accounts ([accounts]) and the server info ([server_info]).
struct AccountsSettings {
    ServerInfoValues Info;
    std::chrono::seconds PuzzleTimeout{120};
    std::chrono::seconds SessionIdleLifetime{std::chrono::hours(2)};
    // Starts every session id of this process.
    QString ProcessName = QStringLiteral("q1");
    QString MailFrom = QStringLiteral("quibblix@localhost");
    // No URL: mails go to the outbox folder.
    SmtpSettings Smtp;
};

// Keys of [accounts]: puzzle_timeout_sec, session_idle_minutes, process_name, mail_from, smtp_url,
// smtp_user, smtp_password_file (a file holding the SMTP password, so the config holds no secret).
AccountsSettings ReadAccountsSettings(const Config& config);

} // namespace Quibblix::Server::Accounts
