/*
 * Answers login, registration, password reset, puzzle and logout requests. The longer handlers
 * check a request step by step and return an error code at the first failure, with cheap checks
 * ahead of hashing and store writes. Login and RegisterUser both end in LoggedIn, which opens the
 * session and builds the answer. The service reads no clock: the caller passes the time in.
 */
#include "server/accounts/AccountService.h"

#include "common/Languages.h"
#include "common/UserSymbolInfo.h"
#include "server/accounts/AccountInput.h"
#include "server/accounts/ClientVersion.h"
#include "server/accounts/PasswordHasher.h"
#include "server/accounts/Secrets.h"

namespace Quibblix::Server::Accounts {

namespace {

using namespace Common::Requests;
using namespace Common::Responses;

constexpr int LOGIN_TOKEN_BYTES = 32;
// Nothing longer can name an account or be its login token; cut off before any work is done.
constexpr qsizetype MAX_USER_NAME_ASKED = 64;
constexpr qsizetype MAX_TOKEN_LENGTH = 64;

// Works for any response type that has an ErrorCode; the other fields keep their defaults.
template <typename Response>
Response Refused(ErrorCodes code)
{
    Response response;
    response.ErrorCode = code;
    return response;
}

bool IsLanguage(Common::Languages language) { return static_cast<int>(language) < Common::LANGUAGE_COUNT; }

} // namespace

AccountService::AccountService(const AccountsSettings& settings, Store::UserStore& store, Sessions& sessions,
                               Profiles& profiles, IAmNotRobotPuzzles& puzzles, PasswordReset& reset)
    : settings(settings), store(store), sessions(sessions), profiles(profiles), puzzles(puzzles), reset(reset)
{
}

bool AccountService::TooOld(const QString& clientVersion) const
{
    // An empty minimum version turns the check off.
    return !settings.Info.ClientVersionMinimum.isEmpty() && IsVersionOlder(clientVersion, settings.Info.ClientVersionMinimum);
}

LoginResponse AccountService::LoggedIn(UserId user, const QString& token, Common::Languages language,
                                       const QDateTime& nowUtc)
{
    LoginResponse response;
    response.SessionID = sessions.Open(user, language, nowUtc);
    // Despite its name, this field carries the login token in plain form. The client sends it back
    // to log in without a password, while the store is given only its digest.
    response.PasswordHash = token;
    response.UserProfile = profiles.ProfileOf(user, language, nowUtc);
    return response;
}

LoginResponse AccountService::Login(const LoginRequest& request, const QDateTime& nowUtc)
{
    const bool withPassword = !request.Password.isEmpty();
    // Exactly one of password and token must be present. With both, the comparison is true ==
    // true, with neither false == false, and either way the request is refused.
    if (withPassword == !request.PasswordHash.isEmpty() || !IsLanguage(request.Language))
        return Refused<LoginResponse>(ErrorCodes::InvalidOperation);
    if (TooOld(request.ClientVersion))
        return Refused<LoginResponse>(ErrorCodes::ClientVersionTooOld);
    // An overlong name skips the lookup and gets the same answer as an unknown one.
    const auto user =
        request.UserName.size() <= MAX_USER_NAME_ASKED ? store.FindByName(request.UserName) : std::nullopt;
    if (!user)
        return Refused<LoginResponse>(ErrorCodes::UserNotExists);

    if (withPassword) {
        // The length is limited before verifying, so an oversized password costs no hashing.
        if (request.Password.size() > AccountInput::MAX_PASSWORD_LENGTH)
            return Refused<LoginResponse>(ErrorCodes::AccessDenied);
        const auto stored = store.PasswordHashOf(*user);
        // The current password is tried first. An offered one is looked up only when that fails,
        // so a reset that was merely requested does not lock out the old password.
        if (!stored || !PasswordHasher::Verify(*stored, request.Password)) {
            // The temporary password a reset offered becomes the password at its first use, and
            // only then are the account's saved logins and sessions ended.
            const auto offered = store.OfferedPasswordHashOf(*user, nowUtc);
            if (!offered || !PasswordHasher::Verify(*offered, request.Password))
                return Refused<LoginResponse>(ErrorCodes::AccessDenied);
            // The hash is taken over as offered, without hashing the password again. Reset and
            // closing must come before the new token and session below, or they would end this
            // login as well.
            store.ResetPassword(*user, *offered);
            sessions.CloseAllOf(*user);
        }
        // Each login with a password makes a new token, and its digest is stored before the token
        // is handed out.
        const QString token = Secrets::RandomText(LOGIN_TOKEN_BYTES);
        store.LogInWithPassword(*user, Secrets::Digest(token), request.Language, nowUtc);
        return LoggedIn(*user, token, request.Language, nowUtc);
    }
    // The length test comes first, so an overlong token is neither digested nor looked up.
    if (request.PasswordHash.size() > MAX_TOKEN_LENGTH ||
        !store.LogInWithToken(*user, Secrets::Digest(request.PasswordHash), request.Language, nowUtc))
        return Refused<LoginResponse>(ErrorCodes::AccessDenied);
    // The client gets back the token it sent and can go on using it; only the session is new.
    return LoggedIn(*user, request.PasswordHash, request.Language, nowUtc);
}

LoginResponse AccountService::RegisterUser(const RegisterUserRequest& request, const std::string& clientAddress,
                                           const QDateTime& nowUtc)
{
    if (!IsLanguage(request.Language))
        return Refused<LoginResponse>(ErrorCodes::InvalidOperation);
    if (TooOld(request.ClientVersion))
        return Refused<LoginResponse>(ErrorCodes::ClientVersionTooOld);
    // The checks that reveal nothing come before the puzzle, so that a typing slip does not cost
    // the player a solved puzzle; an address clash is only told to one who solved it.
    if (!AccountInput::IsUserNameAcceptable(request.UserName))
        return Refused<LoginResponse>(ErrorCodes::UserNameBad);
    // The password is checked here in plain form, since only its hash is passed to the store.
    if (!AccountInput::IsPasswordStrongEnough(request.Password))
        return Refused<LoginResponse>(ErrorCodes::PasswordNotStrongEnough);
    const QString email = AccountInput::TrimmedEmail(request.Email);
    // Registering without an address is allowed; only one that was given has to be acceptable.
    if (!email.isEmpty() && !AccountInput::IsEmailAcceptable(email))
        return Refused<LoginResponse>(ErrorCodes::EmailBad);
    // An early check that spares the player a puzzle for a name already in use. It does not
    // reserve the name, so Register's own outcome still has to be handled below.
    if (store.FindByName(request.UserName))
        return Refused<LoginResponse>(ErrorCodes::UserNameAlreadyRegistered);
    if (!puzzles.Solve(clientAddress, request.IAmNotRobotSolution, nowUtc))
        return Refused<LoginResponse>(ErrorCodes::IAmNotRobotSolutionBad);

    const Store::RegisterOutcome outcome =
        store.Register({request.UserName, email, PasswordHasher::Hash(request.Password),
                        Common::UserSymbolInfo::CreateDefault().ToString(), request.Language, nowUtc});
    if (outcome.Taken == Store::Clash::UserName)
        return Refused<LoginResponse>(ErrorCodes::UserNameAlreadyRegistered);
    // An address already in use gets the same code as a malformed one.
    if (outcome.Taken == Store::Clash::Email)
        return Refused<LoginResponse>(ErrorCodes::EmailBad);
    const QString token = Secrets::RandomText(LOGIN_TOKEN_BYTES);
    // Id is read only after both clashes are ruled out. From here a new account is treated like a
    // login with a password, so the player is logged in at once.
    store.LogInWithPassword(*outcome.Id, Secrets::Digest(token), request.Language, nowUtc);
    return LoggedIn(*outcome.Id, token, request.Language, nowUtc);
}

BaseServerResponse AccountService::ResetPassword(const ResetPasswordRequest& request,
                                                 const std::string& clientAddress, const QDateTime& nowUtc)
{
    const QString email = AccountInput::TrimmedEmail(request.Email);
    // Unlike in registration, an empty address is refused here, as the account is found by it.
    if (!AccountInput::IsEmailAcceptable(email))
        return Refused<BaseServerResponse>(ErrorCodes::EmailBad);
    // Solving comes before the lookup, so whether an address is registered is told only to one who
    // solved the puzzle.
    if (!puzzles.Solve(clientAddress, request.IAmNotRobotSolution, nowUtc))
        return Refused<BaseServerResponse>(ErrorCodes::IAmNotRobotSolutionBad);
    const auto user = store.FindByEmail(email);
    if (!user)
        return Refused<BaseServerResponse>(ErrorCodes::EmailNotRegistered);
    // An unknown language falls back to English instead of refusing the request, as login and
    // registration do.
    const Common::Languages language = IsLanguage(request.Language) ? request.Language : Common::Languages::English;
    // This only makes an offer: the current password keeps working until Login sees the temporary
    // one used. A failure here is answered like an unknown address.
    if (!reset.OfferAndMail(*user, language, nowUtc))
        return Refused<BaseServerResponse>(ErrorCodes::EmailNotRegistered);
    return {};
}

IAmNotRobotPuzzleResponse AccountService::GetIAmNotRobotPuzzle(const std::string& clientAddress,
                                                               const QDateTime& nowUtc)
{
    const IAmNotRobotPuzzles::Puzzle puzzle = puzzles.New(clientAddress, nowUtc);
    IAmNotRobotPuzzleResponse response;
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
    response.JpgFileBase64 = QString::fromLatin1(puzzle.Jpeg.toBase64());
    response.TimeoutSec = puzzle.TimeoutSec;
    return response;
}

BaseServerResponse AccountService::Logout(const QString& sessionId)
{
    // The answer is a default response whatever Close finds, so the client learns nothing about
    // the session from it.
    sessions.Close(sessionId);
    return {};
}

} // namespace Quibblix::Server::Accounts
