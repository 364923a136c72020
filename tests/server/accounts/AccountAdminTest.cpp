/*
 * Runs the account commands of the server's administrator against a real database in a temporary
 * folder. Each command gets its input and output as streams and reports through an exit code, and
 * the tests then open the database separately to see what was stored. As used here, 0 is success,
 * 1 a taken or unknown name, and 2 input that fails the checks.
 */
#include "server/accounts/AccountAdmin.h"
#include "server/accounts/PasswordHasher.h"
#include "server/ops/Config.h"
#include "server/store/SqliteUserStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace Quibblix::Server::Accounts {
namespace {

const QDateTime NOW = QDateTime::fromString(QStringLiteral("2026-12-26T10:00:00Z"), Qt::ISODate);

class AccountAdminTest : public ::testing::Test {
protected:
    // Feeds the password as one input line and empties the output first, so out holds the text of
    // the latest call alone. The Accounts:: prefix is needed because this method hides the free
    // function of the same name.
    int AddUser(const char* name, const char* email, const std::string& password)
    {
        std::istringstream in(password + "\n");
        out.str({});
        return Accounts::AddUser(folder.path(), QString::fromLatin1(name), QString::fromLatin1(email), in, out, NOW);
    }

    // Opens the database anew on each call, so it sees what the command left on disk. Empty when
    // there is no such user.
    std::optional<QString> StoredHashOf(const char* name)
    {
        auto database = Store::Database::Open(Store::Database::FilePathIn(folder.path()));
        Store::SqliteUserStore store(*database);
        const auto user = store.FindByName(QString::fromLatin1(name));
        return user ? store.PasswordHashOf(*user) : std::nullopt;
    }

    QTemporaryDir folder;
    std::ostringstream out;
};

TEST_F(AccountAdminTest, AddUserTakesThePasswordFromTheInputAndChecksLikeRegistration)
{
    EXPECT_EQ(AddUser("Admin", "", "Very strong 1"), 0);
    EXPECT_TRUE(PasswordHasher::Verify(StoredHashOf("Admin").value_or(QString()), QStringLiteral("Very strong 1")));
    EXPECT_EQ(out.str().find("Very strong"), std::string::npos) << "the password is not echoed";

    // Differs from the stored name in letter case alone and still counts as taken.
    EXPECT_EQ(AddUser("ADMIN", "", "Very strong 1"), 1) << "taken";
    EXPECT_EQ(AddUser("Ab", "", "Very strong 1"), 2);
    EXPECT_EQ(AddUser("Other", "", "weak"), 2);
    EXPECT_EQ(AddUser("Other", "bad@", "Very strong 1"), 2);
    EXPECT_FALSE(StoredHashOf("Other"));
}

TEST_F(AccountAdminTest, ResetPasswordMailsTheTemporaryPasswordOrShowsItWhenTheAccountHasNoAddress)
{
    AddUser("Anna", "anna@example.org", "Very strong 1");
    AddUser("Bela", "", "Very strong 1");
    const Config config;

    // The reset command is called directly, without the helper that clears the output, so the test
    // clears it itself.
    out.str({});
    EXPECT_EQ(ResetUserPassword(folder.path(), config, QStringLiteral("anna"), out, NOW), 0);
    EXPECT_NE(out.str().find("mailed"), std::string::npos);
    EXPECT_EQ(QDir(QDir(folder.path()).filePath(QStringLiteral("outbox"))).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(PasswordHasher::Verify(*StoredHashOf("Anna"), QStringLiteral("Very strong 1")));

    out.str({});
    EXPECT_EQ(ResetUserPassword(folder.path(), config, QStringLiteral("Bela"), out, NOW), 0);
    // Picks the twelve letters or digits between a colon with a space and the line end. Without a
    // match the capture is empty, and the assertion below stops the test before that is tried as a
    // password.
    const auto shown = QRegularExpression(QStringLiteral(": ([A-Za-z0-9]{12})\n"))
                           .match(QString::fromStdString(out.str()))
                           .captured(1);
    ASSERT_FALSE(shown.isEmpty()) << out.str();
    EXPECT_TRUE(PasswordHasher::Verify(*StoredHashOf("Bela"), shown));

    EXPECT_EQ(ResetUserPassword(folder.path(), config, QStringLiteral("Nobody"), out, NOW), 1);
}

} // namespace
} // namespace Quibblix::Server::Accounts
