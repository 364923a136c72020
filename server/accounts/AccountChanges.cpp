#include "server/accounts/AccountChanges.h"

#include "server/accounts/AccountInput.h"
#include "server/accounts/PasswordHasher.h"

namespace Quibblix::Server::Accounts {

namespace {

using Common::Responses::BaseServerResponse;
using Common::Responses::ErrorCodes;

BaseServerResponse Answer(ErrorCodes code)
{
    BaseServerResponse response;
    response.ErrorCode = code;
    return response;
}

} // namespace

AccountChanges::AccountChanges(Store::UserStore& store, Sessions& sessions, PartyPresence& parties)
    : store(store), sessions(sessions), parties(parties)
{
}

BaseServerResponse AccountChanges::UpdateUser(UserId user, const QString& sessionId,
                                              const Common::Requests::UpdateUserRequest& request)
{
    const auto current = store.Read(user);
    if (!current)
        return Answer(ErrorCodes::AccessDenied);

    Store::AccountChange change;
    // A symbol the picker cannot offer never reaches other players' screens.
    if (request.UserSymbolInfo) {
        if (!AccountInput::IsSymbolAcceptable(request.UserSymbolInfo->Data))
            return Answer(ErrorCodes::InvalidOperation);
        change.SymbolData = request.UserSymbolInfo->Data;
    }

    // A name or address the same as the stored one is no change; a null one is none either.
    if (!request.UserName.isEmpty() && request.UserName != current->UserName) {
        if (!AccountInput::IsUserNameAcceptable(request.UserName))
            return Answer(ErrorCodes::UserNameBad);
        change.UserName = request.UserName;
    }
    const QString email = AccountInput::TrimmedEmail(request.Email);
    if (request.ClearEmail) {
        if (!current->Email.isEmpty())
            change.Email = QString();
    } else if (!email.isEmpty() && email != current->Email) {
        if (!AccountInput::IsEmailAcceptable(email))
            return Answer(ErrorCodes::EmailBad);
        change.Email = email;
    }
    // An empty new password keeps the old one.
    if (!request.NewPassword.isEmpty()) {
        if (!AccountInput::IsPasswordStrongEnough(request.NewPassword))
            return Answer(ErrorCodes::PasswordNotStrongEnough);
    }

    const bool accountChanges = change.UserName || change.Email || !request.NewPassword.isEmpty();
    // The client's account form always sends the old password, also when nothing else changes.
    if (accountChanges || !request.OldPassword.isEmpty()) {
        const auto stored = store.PasswordHashOf(user);
        if (request.OldPassword.isEmpty() || request.OldPassword.size() > AccountInput::MAX_PASSWORD_LENGTH ||
            !stored || !PasswordHasher::Verify(*stored, request.OldPassword))
            return Answer(ErrorCodes::OldPasswordWrong);
    }
    // A party's players know each other by name for the whole party.
    if (change.UserName && parties.IsInParty(user))
        return Answer(ErrorCodes::InvalidOperation);
    if (!request.NewPassword.isEmpty())
        change.PasswordHash = PasswordHasher::Hash(request.NewPassword);

    switch (store.ChangeAccount(user, change)) {
    case Store::Clash::UserName:
        return Answer(ErrorCodes::UserNameAlreadyRegistered);
    case Store::Clash::Email:
        return Answer(ErrorCodes::EmailBad);
    case Store::Clash::None:
        break;
    }
    if (change.PasswordHash)
        sessions.CloseOthersOf(user, sessionId);
    if (change.SymbolData)
        parties.SymbolChanged(user, Common::UserSymbolInfo(*change.SymbolData));
    return {};
}

} // namespace Quibblix::Server::Accounts
