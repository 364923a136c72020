#include "server/accounts/AccountInput.h"

#include "common/BasicValidator.h"
#include "common/UserSymbolInfo.h"

namespace Quibblix::Server::Accounts {

namespace {

using Common::BasicValidator;
using Common::UserSymbolInfo;

// The last symbol of the selectable range; the one after it is the maker's own.
constexpr char16_t LAST_SELECTABLE_SYMBOL = UserSymbolInfo::KELVOR_CHAR - 1;

bool HasControlOrSpace(QStringView text)
{
    for (const QChar c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    return false;
}

} // namespace

bool AccountInput::IsUserNameAcceptable(QStringView userName)
{
    return userName.size() <= MAX_USER_NAME_LENGTH && BasicValidator::CheckUserName(userName);
}

bool AccountInput::IsEmailAcceptable(QStringView email)
{
    // Mail headers are written from the address: no line break or other control may ride along.
    return email.size() <= MAX_EMAIL_LENGTH && !HasControlOrSpace(email) && BasicValidator::CheckEmail(email);
}

bool AccountInput::IsPasswordStrongEnough(QStringView password)
{
    return password.size() <= MAX_PASSWORD_LENGTH &&
           BasicValidator::GetPasswordStrength(password) == Common::PasswordStrength::Strong;
}

bool AccountInput::IsSymbolAcceptable(QStringView symbolData)
{
    if (symbolData.size() != 4)
        return false;
    const char16_t symbol = symbolData[0].unicode();
    if (symbol < UserSymbolInfo::FIRST_SYMBOL_CHAR || symbol > LAST_SELECTABLE_SYMBOL)
        return false;
    const QStringView alphabet(UserSymbolInfo::encodingChars);
    for (qsizetype i = 1; i < 4; ++i)
        if (!alphabet.contains(symbolData[i]))
            return false;
    return true;
}

QString AccountInput::TrimmedEmail(const QString& email) { return email.trimmed(); }

} // namespace Quibblix::Server::Accounts
