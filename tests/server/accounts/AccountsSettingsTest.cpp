/*
 * Turns config text into account settings and checks the values that come out, including units and
 * a password kept in a separate file. Bad sender addresses and an unreadable password file must
 * raise ConfigError instead of giving half-usable settings.
 */
#include "server/accounts/AccountsSettings.h"
#include "server/ops/Config.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Quibblix::Server::Accounts {
namespace {

TEST(AccountsSettingsTest, TheAccountsTableIsReadAndAMailSenderThatWouldBreakTheHeaderIsRefused)
{
    QTemporaryDir folder;
    const QString secretFile = folder.filePath(QStringLiteral("smtp-password"));
    QFile file(secretFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("s3cret\n");
    // Closing flushes the text to disk, so the settings reader finds it when it opens the file by
    // path.
    file.close();
    const auto settings = ReadAccountsSettings(Config::Parse(
        "[accounts]\npuzzle_timeout_sec = 60\nsession_idle_minutes = 30\nprocess_name = \"eu2\"\n"
        "mail_from = \"game@example.org\"\nsmtp_url = \"smtps://mail.example.org:465\"\nsmtp_user = \"game\"\n"
        "smtp_password_file = \"" + secretFile.toStdString() + "\"\n"));
    EXPECT_EQ(settings.PuzzleTimeout, std::chrono::seconds(60));
    EXPECT_EQ(settings.SessionIdleLifetime, std::chrono::minutes(30));
    EXPECT_EQ(settings.ProcessName, QStringLiteral("eu2"));
    EXPECT_EQ(settings.Smtp.From, QStringLiteral("game@example.org"));
    EXPECT_EQ(settings.Smtp.Password, QStringLiteral("s3cret")) << "read from its file, the line end dropped";

    // The doubled backslashes put the escape sequence, not a real line break, into the config
    // text. The other two are an address already in angle brackets and one without a domain.
    for (const char* from : {"\"a@b.org\\r\\nBcc: x@y.org\"", "\"<a@b.org>\"", "\"nobody\""})
        EXPECT_THROW(ReadAccountsSettings(Config::Parse(std::string("[accounts]\nmail_from = ") + from + "\n")),
                     ConfigError)
            << from;
    EXPECT_THROW(ReadAccountsSettings(Config::Parse("[accounts]\nsmtp_password_file = \"/nonexistent/file\"\n")),
                 ConfigError);
}

} // namespace
} // namespace Quibblix::Server::Accounts
