/*
 * Builds the request bodies from the caller's values. Strings, lists and the symbol are taken by
 * value and moved into the members, so passing a temporary costs no deep copy. The login
 * constructor alone checks its arguments; the others store what they are given.
 */
#include "net/wire/Requests.h"

#include "common/Error.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Common::Requests {

LoginRequest::LoginRequest(QString userName, QString password, QString passwordHash, Languages language,
                           ClientOSs clientOS, QString clientVersion)
    : UserName(std::move(userName)), PasswordHash(std::move(passwordHash)), Password(std::move(password)),
      Language(language), ClientOS(clientOS), ClientVersion(std::move(clientVersion))
{
    // Equal answers mean that both are empty or both are filled, and either case throws; one
    // filled and one empty compares true with false and passes. The test reads the members because
    // the parameters have already been moved from.
    if (Password.isEmpty() == PasswordHash.isEmpty())
        throw Error(u"ERROR-3890"_s);
}

RegisterUserRequest::RegisterUserRequest(QString userName, QString password, QString email, Languages language,
                                         ClientOSs clientOS, QString clientVersion, QString iAmNotRobotSolution)
    : UserName(std::move(userName)), Password(std::move(password)), Email(std::move(email)), Language(language),
      ClientOS(clientOS), ClientVersion(std::move(clientVersion)), IAmNotRobotSolution(std::move(iAmNotRobotSolution))
{
}

ResetPasswordRequest::ResetPasswordRequest(QString email, Languages language, QString iAmNotRobotSolution)
    : Email(std::move(email)), Language(language), IAmNotRobotSolution(std::move(iAmNotRobotSolution))
{
}

UpdateUserRequest::UpdateUserRequest(QString userName, QString email, bool clearEmail,
                                     std::optional<Common::UserSymbolInfo> userSymbolInfo, QString oldPassword,
                                     QString newPassword)
    : UserName(std::move(userName)), Email(std::move(email)), ClearEmail(clearEmail),
      UserSymbolInfo(std::move(userSymbolInfo)), OldPassword(std::move(oldPassword)), NewPassword(std::move(newPassword))
{
}

// A word list of std::nullopt stays none; it is not turned into an empty list.
UnknownWordsRequest::UnknownWordsRequest(Languages language, std::optional<QStringList> wordList)
    : Language(language), WordList(std::move(wordList))
{
}

AddFoundWordRequest::AddFoundWordRequest(QString foundWord) : FoundWord(std::move(foundWord)) {}

} // namespace Quibblix::Common::Requests
