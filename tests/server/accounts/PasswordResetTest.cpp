/*
 * Follows a password reset from the request to the mail and on to the logins it allows. Each test
 * registers an account, asks for a reset, takes the temporary password out of the mail in the
 * outbox and tries it beside the account's own password and its login token. Time is the fixture's
 * now, which a test moves forward to let an offer lapse.
 */
#include "AccountsTestSupport.h"

#include <QRegularExpression>

namespace Quibblix::Server::Test {
namespace {

using Common::Responses::ErrorCodes;

// Qt's message handler is a plain function without a context argument, so the captured lines have
// to live outside the fixture. They outlast a test, which therefore clears them before it starts
// to capture.
QStringList logLines;

void KeepLogLine(QtMsgType, const QMessageLogContext&, const QString& message) { logLines << message; }

class PasswordResetTest : public AccountsFixture {
protected:
    ErrorCodes Reset(const QString& email, Common::Languages language = Common::Languages::English)
    {
        // A puzzle is solved for each request, so a refusal here comes from the address and not
        // from the puzzle.
        return Service().ResetPassword({email, language, PuzzleAnswer()}, ADDRESS, now).ErrorCode;
    }

    static QString TemporaryPasswordIn(const QString& mail)
    {
        // Expects twelve letters or digits after a colon and a blank, right up to the CRLF.
        // Without a match captured(1) is an empty string, which is why the first test checks the
        // size before using it.
        const auto match = QRegularExpression(QStringLiteral(": ([A-Za-z0-9]{12})\\r\\n")).match(mail);
        return match.captured(1);
    }
};

TEST_F(PasswordResetTest, TheTemporaryPasswordArrivesByMailWorksOnceAndMustBeChanged)
{
    const auto registered = Register(QStringLiteral("Anna"), QStringLiteral("anna@example.org"));
    logLines.clear();
    const auto previous = qInstallMessageHandler(KeepLogLine);
    // The blank and the capitals show that the address is trimmed and compared without regard to
    // case. German differs from the default language of Reset, so the greeting proves which
    // language was used.
    ASSERT_EQ(Reset(QStringLiteral(" ANNA@example.org"), Common::Languages::Deutsch), ErrorCodes::OK);
    qInstallMessageHandler(previous);

    const QStringList mails = Outbox();
    ASSERT_EQ(mails.size(), 1);
    const QString mail = mails.front();
    EXPECT_TRUE(mail.contains(QStringLiteral("To: <anna@example.org>\r\n")));
    EXPECT_TRUE(mail.contains(QStringLiteral("Subject: =?UTF-8?B?")));
    EXPECT_TRUE(mail.contains(QStringLiteral("Hallo Anna"))) << "in the language the reset was asked in";
    const QString temporary = TemporaryPasswordIn(mail);
    ASSERT_EQ(temporary.size(), 12);
    for (const QString& line : logLines)
        EXPECT_FALSE(line.contains(temporary)) << "a secret in the log: " << line.toStdString();
    const QDir outbox(QDir(folder.path()).filePath(QStringLiteral("outbox")));
    // The mail file holds a password in plain text, so neither the group nor others may have the
    // right to read it.
    for (const QFileInfo& file : outbox.entryInfoList(QDir::Files))
        EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // Asking is not enough: until the temporary password is used, the account is as it was.
    EXPECT_TRUE(accounts->Sessions().UserOf(registered.SessionID, now)) << "a reset asked ends no session";
    // An empty password together with the token from registration is how a saved login comes back.
    const auto withToken = LogIn(QStringLiteral("Anna"), {}, registered.PasswordHash);
    ASSERT_EQ(withToken.ErrorCode, ErrorCodes::OK) << "nor a saved login";
    EXPECT_FALSE(withToken.UserProfile->PasswordMustChange());

    // The first login with the temporary password is the turning point: the checks above must run
    // before it, because it replaces the old password, the token and the earlier session.
    const auto withTemporary = LogIn(QStringLiteral("Anna"), temporary);
    ASSERT_EQ(withTemporary.ErrorCode, ErrorCodes::OK);
    EXPECT_TRUE(withTemporary.UserProfile->PasswordMustChange());
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), {}, registered.PasswordHash).ErrorCode, ErrorCodes::AccessDenied)
        << "its first use revokes the saved logins";
    EXPECT_FALSE(accounts->Sessions().UserOf(registered.SessionID, now)) << "and ends the other sessions";
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), STRONG_PASSWORD).ErrorCode, ErrorCodes::AccessDenied)
        << "and the temporary password is the password now";

    const UserId anna = *Users().FindByName(QStringLiteral("Anna"));
    // The temporary password serves as the current one here, and the change runs under the session
    // it opened.
    const Common::Requests::UpdateUserRequest change(QStringLiteral("Anna"), QStringLiteral("anna@example.org"), false,
                                                     std::nullopt, temporary, QStringLiteral("My own pass 9"));
    ASSERT_EQ(accounts->Changes().UpdateUser(anna, withTemporary.SessionID, change).ErrorCode, ErrorCodes::OK);
    const auto changed = LogIn(QStringLiteral("Anna"), QStringLiteral("My own pass 9"));
    ASSERT_EQ(changed.ErrorCode, ErrorCodes::OK);
    EXPECT_FALSE(changed.UserProfile->PasswordMustChange());
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), temporary).ErrorCode, ErrorCodes::AccessDenied);
}

// Anybody may ask for a reset of an address; the owner who did not goes on with the own password,
// which withdraws the offer, and an offer not used lapses after a day.
TEST_F(PasswordResetTest, AResetAskedBySomebodyElseLocksNobodyOut)
{
    Register(QStringLiteral("Anna"), QStringLiteral("anna@example.org"));
    ASSERT_EQ(Reset(QStringLiteral("anna@example.org")), ErrorCodes::OK);
    const QString first = TemporaryPasswordIn(Outbox().front());
    EXPECT_TRUE(Outbox().front().contains(QStringLiteral("ignore this message")));
    // This login has to come before the try with the temporary password, since it is what
    // withdraws the offer.
    ASSERT_EQ(LogIn(QStringLiteral("Anna"), STRONG_PASSWORD).ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), first).ErrorCode, ErrorCodes::AccessDenied) << "withdrawn by the own password";

    ASSERT_EQ(Reset(QStringLiteral("anna@example.org")), ErrorCodes::OK);
    ASSERT_EQ(Outbox().size(), 2);
    // One second past the lifetime of the offer. The second offer has met no login with the own
    // password, so only time can have ended it.
    now = now.addSecs(Accounts::PasswordReset::OFFER_HOURS * 3600 + 1);
    for (const QString& mail : Outbox())
        EXPECT_EQ(LogIn(QStringLiteral("Anna"), TemporaryPasswordIn(mail)).ErrorCode, ErrorCodes::AccessDenied)
            << "lapsed";
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), STRONG_PASSWORD).ErrorCode, ErrorCodes::OK);
}

TEST_F(PasswordResetTest, RefusalsChangeNoPasswordAndSendNoMail)
{
    Register(QStringLiteral("Anna"), QStringLiteral("anna@example.org"));
    // The first address is malformed, as its domain has no dot; the second is well formed but
    // belongs to no account.
    EXPECT_EQ(Reset(QStringLiteral("anna@example")), ErrorCodes::EmailBad);
    EXPECT_EQ(Reset(QStringLiteral("bela@example.org")), ErrorCodes::EmailNotRegistered);
    // The answer is dropped on purpose: a puzzle is now open for this address, so "x" fails as a
    // wrong answer and not for want of a puzzle.
    PuzzleAnswer();
    EXPECT_EQ(Service()
                  .ResetPassword({QStringLiteral("anna@example.org"), Common::Languages::English, QStringLiteral("x")},
                                 ADDRESS, now)
                  .ErrorCode,
              ErrorCodes::IAmNotRobotSolutionBad);
    EXPECT_TRUE(Outbox().isEmpty());
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), STRONG_PASSWORD).ErrorCode, ErrorCodes::OK);
}

} // namespace
} // namespace Quibblix::Server::Test
