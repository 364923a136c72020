/*
 * Drives the account endpoints inside the test process: a method, a path and a JSON body go into
 * the router, and the body that comes back is decoded into a response record. The fixture builds a
 * new accounts module on its own temporary folder for each test, so counts such as one registered
 * user are exact. Registration comes first in both tests, because it yields the session ID and the
 * token that later calls need. Requests share one context, so the client address and the time stay
 * the same from call to call.
 */
#include "net/wire/WireCodec.h"
#include "server/api/AccountRoutes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Quibblix::Server::Api {
namespace {

using namespace Common::Requests;
using namespace Common::Responses;
namespace E = Wire::Endpoints;

// The accounts' endpoints as the router serves them: paths and JSON bodies in, JSON out.
class AccountRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so nothing works on a folder that
        // could not be made.
        ASSERT_TRUE(folder.isValid());
        Accounts::AccountsSettings settings;
        // The requests below send this same version, so they also show that a client exactly at
        // the minimum is let in.
        settings.Info.ClientVersionMinimum = QStringLiteral("1.0");
        accounts = std::make_shared<Accounts::AccountsModule>(settings, folder.path());
        RegisterAccountRoutes(router, accounts);
    }

    // Response can't be deduced and must be named by the caller. If the body doesn't decode, the
    // failure is recorded and a default Response comes back, so the test runs on and may report
    // further mismatches that follow from the first.
    template <typename Response>
    Response Call(std::string_view method, const QString& path, const QByteArray& body = {})
    {
        // The endpoint paths come without a leading slash, which the router's targets have.
        const std::string target = "/" + path.toStdString();
        const RouteAnswer answer = router.Dispatch(method, target, body.toStdString(), context);
        // A refusal such as AccessDenied travels in the body's ErrorCode and must leave Fault
        // empty, so this holds for the negative tests too.
        EXPECT_TRUE(answer.Fault.empty()) << answer.Fault;
        auto response = Wire::Decode<Response>(answer.Body);
        EXPECT_TRUE(response) << answer.Body.toStdString();
        return response.value_or(Response{});
    }

    // The puzzle has to be requested before the registration: that request leaves an answer
    // pending for the client address, and the next line dereferences it unchecked.
    LoginResponse RegisterOverTheWire(const QString& name)
    {
        Call<IAmNotRobotPuzzleResponse>("GET", E::Path<E::GetIAmNotRobotPuzzle>());
        const QString answer = *accounts->Puzzles().PendingAnswer(context.ClientAddress);
        const RegisterUserRequest request(name, QStringLiteral("Correct horse 7"), {}, Common::Languages::Deutsch,
                                          Common::ClientOSs::Android, QStringLiteral("1.0"), answer);
        return Call<LoginResponse>("PUT", E::Path<E::RegisterUser>(), Wire::Encode(request));
    }

    // Declared first and so destroyed last: the folder is removed after the fixture has let go of
    // the router and the module that work in it.
    QTemporaryDir folder;
    Router router;
    std::shared_ptr<Accounts::AccountsModule> accounts;
    // The fixed time lets the server info test compare ServerTimeUTC for equality.
    CallContext context{"127.0.0.1", QDateTime::fromString(QStringLiteral("2026-12-26T10:00:00Z"), Qt::ISODate)};
};

// One session runs through the whole test, and later checks rely on earlier steps: the symbol set
// first shows up in the ChangeLanguage answer, and the language set there shows up in the
// PressedShareApp answer.
TEST_F(AccountRoutesTest, APlayerRegistersChoosesASymbolAndLogsOutOverTheWire)
{
    const auto registered = RegisterOverTheWire(QStringLiteral("Anna"));
    ASSERT_EQ(registered.ErrorCode, ErrorCodes::OK);
    const QString session = registered.SessionID;

    // The body the client's symbol picker sends: every account member null, no new password.
    const QByteArray symbolOnly = QStringLiteral(R"({"U":null,"M":null,"C":false,"S":{"Z":"%1V0_"},"O":null})")
                                      .arg(QChar(0x00C2))
                                      .toUtf8();
    EXPECT_EQ(Call<BaseServerResponse>("PUT", E::Path<E::UpdateUser>(session), symbolOnly).ErrorCode, ErrorCodes::OK);
    // The same body with U+0142 in place of U+00C2 must be refused. The symbol check after
    // ChangeLanguage then shows that this refusal left the stored symbol alone.
    const QByteArray reserved = QStringLiteral(R"({"U":null,"M":null,"C":false,"S":{"Z":"%1V0_"},"O":null})")
                                    .arg(QChar(0x0142))
                                    .toUtf8();
    EXPECT_EQ(Call<BaseServerResponse>("PUT", E::Path<E::UpdateUser>(session), reserved).ErrorCode,
              ErrorCodes::InvalidOperation);

    const auto info = Call<ServerInfoResponse>("GET", E::Path<E::GetServerInfo>(Common::Languages::Deutsch,
                                                                                  Common::ClientOSs::Android));
    // Anna registered in German and her session is still open, so she counts once as online and
    // once as registered.
    EXPECT_EQ(info.LanguageUserOnlineCount, 1);
    EXPECT_EQ(info.LanguageUserRegisteredCount, 1);
    EXPECT_EQ(info.ServerTimeUTC, context.NowUtc);

    const auto changed =
        Call<ChangeLanguageResponse>("GET", E::Path<E::ChangeLanguage>(session, Common::Languages::Espanol));
    ASSERT_EQ(changed.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(changed.UserProfile->Language, Common::Languages::Espanol);
    EXPECT_EQ(changed.UserProfile->SymbolInfoData, QString(QChar(0x00C2)) + QStringLiteral("V0_"));

    // This path carries the session but no language, so Spanish can only come from what
    // ChangeLanguage left in the session.
    const auto shared = Call<UserProfileResponse>("GET", E::Path<E::PressedShareApp>(session));
    EXPECT_TRUE(shared.UserProfile->PressedShareApp());
    EXPECT_EQ(shared.UserProfile->Language, Common::Languages::Espanol) << "the session's language";

    EXPECT_EQ(Call<BaseServerResponse>("GET", E::Path<E::Logout>(session)).ErrorCode, ErrorCodes::OK);
    // The password is left empty and the token from the registration stands in for it, so a logout
    // must end the session without ending the token.
    const auto again = Call<LoginResponse>(
        "PUT", E::Path<E::Login>(),
        Wire::Encode(LoginRequest(QStringLiteral("Anna"), {}, registered.PasswordHash, Common::Languages::Deutsch,
                                  Common::ClientOSs::Android, QStringLiteral("1.0"))));
    EXPECT_EQ(again.ErrorCode, ErrorCodes::OK);
}

TEST_F(AccountRoutesTest, EverySessionEndpointAnswersAccessDeniedForASessionThatIsNotLive)
{
    const QString session = RegisterOverTheWire(QStringLiteral("Anna")).SessionID;
    // The logout turns a real ID into a dead one, which is the first of the three cases in the
    // loop.
    Call<BaseServerResponse>("GET", E::Path<E::Logout>(session));
    const QByteArray stat = Wire::Encode(ClientStat{});
    // Carries the password Anna registered with, so that the dead session is what the refusal is
    // about.
    const QByteArray update = Wire::Encode(UpdateUserRequest(QStringLiteral("Annie"), {}, true, std::nullopt,
                                                             QStringLiteral("Correct horse 7"), {}));
    for (const QString& dead : {session, QStringLiteral("NOSESSIONID"), QStringLiteral("q1.%2Fforged")}) {
        EXPECT_EQ(Call<ChangeLanguageResponse>("GET", E::Path<E::ChangeLanguage>(dead, Common::Languages::English))
                      .ErrorCode,
                  ErrorCodes::AccessDenied);
        EXPECT_EQ(Call<BaseServerResponse>("GET", E::Path<E::Logout>(dead)).ErrorCode, ErrorCodes::AccessDenied);
        EXPECT_EQ(Call<BaseServerResponse>("PUT", E::Path<E::SetClientStat>(dead), stat).ErrorCode,
                  ErrorCodes::AccessDenied);
        EXPECT_EQ(Call<BaseServerResponse>("PUT", E::Path<E::UpdateUser>(dead), update).ErrorCode,
                  ErrorCodes::AccessDenied);
        EXPECT_EQ(Call<UserProfileResponse>("GET", E::Path<E::PressedRateApp>(dead)).ErrorCode,
                  ErrorCodes::AccessDenied);
        EXPECT_EQ(Call<UserProfileResponse>("GET", E::Path<E::PressedShareApp>(dead)).ErrorCode,
                  ErrorCodes::AccessDenied);
    }
    // The refused update asked for the name Annie; finding Anna under her old name shows that
    // nothing was written.
    EXPECT_EQ(accounts->Users().Read(*accounts->Users().FindByName(QStringLiteral("Anna")))->UserName,
              QStringLiteral("Anna"));
}

} // namespace
} // namespace Quibblix::Server::Api
