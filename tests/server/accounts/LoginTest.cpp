/*
 * Follows a user through registration, login by password or by saved token, password change and
 * logout. Registration and a password login both hand out a token and a session, and the tests
 * check which of these survive each later step. A password change ends the tokens issued before
 * it, while a logout ends just the session. The refusal table covers the error code for each kind
 * of bad login.
 */
#include "AccountsTestSupport.h"

namespace Quibblix::Server::Test {
namespace {

using Common::Responses::ErrorCodes;

class LoginTest : public AccountsFixture {};

TEST_F(LoginTest, APasswordGivesANewTokenPerDeviceAndATokenLogsInUntilThePasswordChanges)
{
    const auto registered = Register(QStringLiteral("Anna"));
    const auto phone = LogIn(QStringLiteral("anna"), STRONG_PASSWORD);
    ASSERT_EQ(phone.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(phone.UserProfile->UserName, QStringLiteral("Anna")) << "names are found in any letter case";
    EXPECT_NE(phone.PasswordHash, registered.PasswordHash);
    EXPECT_NE(phone.SessionID, registered.SessionID);

    // Logs in with the token from registration and no password. This opens the session that
    // changes the password below.
    const auto again = LogIn(QStringLiteral("Anna"), {}, registered.PasswordHash);
    ASSERT_EQ(again.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(again.PasswordHash, registered.PasswordHash) << "the client keeps the token it has";

    // Repeats the current name and leaves the address alone, so the password is the one thing that
    // changes.
    Common::Requests::UpdateUserRequest change(QStringLiteral("Anna"), {}, false, std::nullopt, STRONG_PASSWORD,
                                               QStringLiteral("Another strong 8"));
    const UserId anna = *Users().FindByName(QStringLiteral("Anna"));
    ASSERT_EQ(accounts->Changes().UpdateUser(anna, again.SessionID, change).ErrorCode, ErrorCodes::OK);
    // Both earlier tokens and the old password must now fail, including the token that opened the
    // session making the change.
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), {}, registered.PasswordHash).ErrorCode, ErrorCodes::AccessDenied);
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), {}, phone.PasswordHash).ErrorCode, ErrorCodes::AccessDenied);
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), STRONG_PASSWORD).ErrorCode, ErrorCodes::AccessDenied);
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), QStringLiteral("Another strong 8")).ErrorCode, ErrorCodes::OK);
    // The session that changed the password stays; the others end with the old password.
    EXPECT_TRUE(accounts->Sessions().UserOf(again.SessionID, now));
    EXPECT_FALSE(accounts->Sessions().UserOf(phone.SessionID, now));
}

TEST_F(LoginTest, RefusalsNameTheirReason)
{
    // Anna has to be registered before the table is built, because two rows use her token.
    const auto registered = Register(QStringLiteral("Anna"));
    struct Case {
        const char* What;
        QString Name;
        QString Password;
        QString Token;
        QString Version;
        ErrorCodes Expected;
    };
    // The 5000-letter name must get the same answer as an ordinary unknown one. Version 1.1 is
    // below the minimum of 1.2 set by the fixture, so a correct password doesn't help.
    const Case cases[] = {
        {"wrong password", QStringLiteral("Anna"), QStringLiteral("Wrong one 1"), {}, CLIENT_VERSION,
         ErrorCodes::AccessDenied},
        {"forged token", QStringLiteral("Anna"), {}, QStringLiteral("AAAA"), CLIENT_VERSION, ErrorCodes::AccessDenied},
        {"another user's token", QStringLiteral("Bela"), {}, registered.PasswordHash, CLIENT_VERSION,
         ErrorCodes::AccessDenied},
        {"unknown user", QStringLiteral("Nobody"), STRONG_PASSWORD, {}, CLIENT_VERSION, ErrorCodes::UserNotExists},
        {"a name no account can have", QString(5000, u'a'), STRONG_PASSWORD, {}, CLIENT_VERSION,
         ErrorCodes::UserNotExists},
        {"password and token", QStringLiteral("Anna"), STRONG_PASSWORD, registered.PasswordHash, CLIENT_VERSION,
         ErrorCodes::InvalidOperation},
        {"neither", QStringLiteral("Anna"), {}, {}, CLIENT_VERSION, ErrorCodes::InvalidOperation},
        {"old client", QStringLiteral("Anna"), STRONG_PASSWORD, {}, QStringLiteral("1.1"),
         ErrorCodes::ClientVersionTooOld},
    };
    // Bela must exist before the loop runs. Otherwise the row that tries Anna's token on her
    // account would end as an unknown user and not test the token.
    Register(QStringLiteral("Bela"));
    for (const Case& c : cases) {
        // Filled field by field, not through the LogIn helper, because that one fixes the client
        // version.
        auto request = Common::Requests::LoginRequest();
        request.UserName = c.Name;
        request.Password = c.Password;
        request.PasswordHash = c.Token;
        request.Language = Common::Languages::English;
        request.ClientVersion = c.Version;
        const auto answer = Service().Login(request, now);
        EXPECT_EQ(answer.ErrorCode, c.Expected) << c.What;
        // A refusal must not hand out a session beside its error code.
        EXPECT_TRUE(answer.SessionID.isEmpty()) << c.What;
    }
}

TEST_F(LoginTest, LogoutEndsTheSession)
{
    const auto registered = Register(QStringLiteral("Anna"));
    EXPECT_EQ(Service().Logout(registered.SessionID).ErrorCode, ErrorCodes::OK);
    EXPECT_FALSE(accounts->Sessions().UserOf(registered.SessionID, now));
    // The token is separate from the session, so it still opens a new one after the logout.
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), {}, registered.PasswordHash).ErrorCode, ErrorCodes::OK)
        << "a logout keeps the saved login";
}

} // namespace
} // namespace Quibblix::Server::Test
