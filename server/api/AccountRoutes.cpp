/*
 * Connects the account endpoints to the services of an AccountsModule. Login, registration,
 * password reset, the puzzle and server info run without a session check, while the other handlers
 * go through WithSessionUser, which passes the session's user to an inner lambda that calls the
 * service. The handlers keep no state beyond a shared pointer to the module, and the time they
 * pass on is the call's NowUtc.
 */
#include "server/api/AccountRoutes.h"

#include "server/api/SessionGuard.h"

namespace Quibblix::Server::Api {

namespace {

namespace E = Wire::Endpoints;
using namespace Common::Requests;
using namespace Common::Responses;
using Common::ClientOSs;
using Common::Languages;

} // namespace

// Builds the module, then leaves the registration to the overload below; the returned pointer lets
// the caller give the same accounts to the economy and party routes.
std::shared_ptr<Accounts::AccountsModule> RegisterAccountRoutes(Router& router, const ServerOptions& options,
                                                                const Config& config)
{
    auto accounts = std::make_shared<Accounts::AccountsModule>(Accounts::ReadAccountsSettings(config),
                                                               QString::fromStdString(options.DataFolder.string()));
    RegisterAccountRoutes(router, accounts);
    return accounts;
}

void RegisterAccountRoutes(Router& router, const std::shared_ptr<Accounts::AccountsModule>& accounts)
{
    // a is a reference, but capturing it by value copies the shared pointer itself, so each
    // handler owns a share and the module lasts as long as the routes do.
    auto& a = accounts;
    router.On<E::Login>([a](const CallContext& call, const LoginRequest& request) {
        return a->Service().Login(request, call.NowUtc);
    });
    router.On<E::RegisterUser>([a](const CallContext& call, const RegisterUserRequest& request) {
        return a->Service().RegisterUser(request, call.ClientAddress, call.NowUtc);
    });
    router.On<E::ResetPassword>([a](const CallContext& call, const ResetPasswordRequest& request) {
        return a->Service().ResetPassword(request, call.ClientAddress, call.NowUtc);
    });
    router.On<E::GetIAmNotRobotPuzzle>([a](const CallContext& call) {
        return a->Service().GetIAmNotRobotPuzzle(call.ClientAddress, call.NowUtc);
    });
    // The last argument is part of the endpoint's signature but doesn't affect the answer.
    router.On<E::GetServerInfo>([a](const CallContext& call, Languages language, ClientOSs) {
        return a->Info().GetServerInfo(language, call.NowUtc);
    });
    // Sessions keep a language per session id, not per user, so the id is passed along with the
    // user.
    router.On<E::ChangeLanguage>([a](const CallContext& call, const QString& session, Languages language) {
        return WithSessionUser<ChangeLanguageResponse>(a->Sessions(), session, call.NowUtc, [&](UserId user) {
            return a->Info().ChangeLanguage(user, session, language, call.NowUtc);
        });
    });
    // The user is not needed; the guard is there so that an unknown or expired id doesn't reach
    // Logout.
    router.On<E::Logout>([a](const CallContext& call, const QString& session) {
        return WithSessionUser<BaseServerResponse>(a->Sessions(), session, call.NowUtc,
                                                   [&](UserId) { return a->Service().Logout(session); });
    });
    router.On<E::SetClientStat>([a](const CallContext& call, const ClientStat& stat, const QString& session) {
        return WithSessionUser<BaseServerResponse>(a->Sessions(), session, call.NowUtc, [&](UserId user) {
            return a->Reports().SetClientStat(user, stat, call.NowUtc);
        });
    });
    router.On<E::UpdateUser>([a](const CallContext& call, const UpdateUserRequest& request, const QString& session) {
        return WithSessionUser<BaseServerResponse>(a->Sessions(), session, call.NowUtc, [&](UserId user) {
            return a->Changes().UpdateUser(user, session, request);
        });
    });
    router.On<E::PressedRateApp>([a](const CallContext& call, const QString& session) {
        return WithSessionUser<UserProfileResponse>(a->Sessions(), session, call.NowUtc, [&](UserId user) {
            return a->Reports().PressedRateApp(user, session, call.NowUtc);
        });
    });
    router.On<E::PressedShareApp>([a](const CallContext& call, const QString& session) {
        return WithSessionUser<UserProfileResponse>(a->Sessions(), session, call.NowUtc, [&](UserId user) {
            return a->Reports().PressedShareApp(user, session, call.NowUtc);
        });
    });
}

} // namespace Quibblix::Server::Api
