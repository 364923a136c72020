#include "server/accounts/AccountsSettings.h"

#include "server/ops/Config.h"

#include <QFile>

namespace Quibblix::Server::Accounts {

namespace {

QString Text(const ConfigSection& section, std::string_view key, const QString& fallback)
{
    return QString::fromStdString(section.Text(key, fallback.toStdString()));
}

QString SecretFromFile(const std::string& path)
{
    if (path.empty())
        return {};
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ConfigError("accounts.smtp_password_file: cannot be read");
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
    settings.MailFrom = Text(accounts, "mail_from", settings.MailFrom);
    settings.Smtp.Url = Text(accounts, "smtp_url", {});
    settings.Smtp.Username = Text(accounts, "smtp_user", {});
    settings.Smtp.Password = SecretFromFile(accounts.Text("smtp_password_file", {}));
    settings.Smtp.From = settings.MailFrom;
    return settings;
}

} // namespace Quibblix::Server::Accounts
