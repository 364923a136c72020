/*
 * Turns the configuration into one settings value. The sender address is checked and the SMTP
 * password read from its own file here; if either fails, ConfigError is thrown, so no half-read
 * settings reach the caller.
 */
#include "server/accounts/AccountsSettings.h"

#include "server/accounts/AccountInput.h"
#include "server/ops/Config.h"

#include <QFile>
#include <algorithm>

namespace Quibblix::Server::Accounts {

namespace {

QString Text(const ConfigSection& section, std::string_view key, const QString& fallback)
{
    return QString::fromStdString(section.Text(key, fallback.toStdString()));
}

QString SecretFromFile(const std::string& path)
{
    // No file named means no password, which is not an error; a named file that cannot be opened
    // is.
    if (path.empty())
        return {};
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ConfigError("accounts.smtp_password_file: cannot be read");
    // Trimming keeps the line end an editor leaves in the file out of the password, so a password
    // cannot begin or end with white space.
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

AccountsSettings ReadAccountsSettings(const Config& config)
{
    AccountsSettings settings;
    settings.Info = ReadServerInfoValues(config.Section("server_info"));
    const ConfigSection accounts = config.Section("accounts");
    settings.PuzzleTimeout = std::chrono::seconds(accounts.Integer("puzzle_timeout_sec", 120, 10, 3600));
    settings.SessionIdleLifetime = std::chrono::minutes(accounts.Integer("session_idle_minutes", 120, 1, 7 * 24 * 60));
    settings.ProcessName = Text(accounts, "process_name", settings.ProcessName);
    // The check below wants a bare address: "Quiz <a@b>" fails on its space and angle brackets, as
    // MailText adds the brackets itself.
    settings.MailFrom = Text(accounts, "mail_from", settings.MailFrom);
    // It is written into every mail's header.
    if (settings.MailFrom.size() > AccountInput::MAX_EMAIL_LENGTH || !settings.MailFrom.contains(u'@') ||
        std::any_of(settings.MailFrom.cbegin(), settings.MailFrom.cend(),
                    [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control || c == u'<' || c == u'>'; }))
        throw ConfigError("accounts.mail_from: not a mail address");
    settings.Smtp.Url = Text(accounts, "smtp_url", {});
    settings.Smtp.Username = Text(accounts, "smtp_user", {});
    settings.Smtp.Password = SecretFromFile(accounts.Text("smtp_password_file", {}));
    settings.Smtp.From = settings.MailFrom;
    return settings;
}

} // namespace Quibblix::Server::Accounts
