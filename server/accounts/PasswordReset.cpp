#include "server/accounts/PasswordReset.h"

#include "server/accounts/PasswordHasher.h"
#include "server/accounts/Secrets.h"

namespace Quibblix::Server::Accounts {

namespace {

using Common::Languages;

// Letters and digits that no font mixes up (no 0/O, 1/l/I); twelve of them pass as a strong password.
constexpr QStringView ALPHABET = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";

QString NewTemporaryPassword()
{
    QString password;
    for (int i = 0; i < PasswordReset::TEMPORARY_PASSWORD_LENGTH; ++i)
        password += ALPHABET[Secrets::RandomBelow(static_cast<quint32>(ALPHABET.size()))];
    return password;
}

struct Texts {
    const char16_t* Subject;
    const char16_t* Body;
};

// {0}: the user name, {1}: the temporary password.
Texts TextsIn(Languages language)
{
    switch (language) {
    case Languages::Magyar:
        return {u"Ideiglenes jelszó",
                u"Kedves {0}!\n\nAz ideiglenes jelszavad: {1}\n\nJelentkezz be vele, és a játék kérni fogja, "
                u"hogy adj meg egy új jelszót.\nHa nem te kérted, jelentkezz be vele, és állíts be új jelszót."};
    case Languages::Deutsch:
        return {u"Vorläufiges Passwort",
                u"Hallo {0},\n\ndein vorläufiges Passwort ist: {1}\n\nMelde dich damit an; das Spiel bittet dich "
                u"dann um ein neues Passwort.\nWenn du das nicht angefordert hast, melde dich damit an und wähle "
                u"ein neues Passwort."};
    case Languages::Espanol:
        return {u"Contraseña temporal",
                u"Hola, {0}:\n\nTu contraseña temporal es: {1}\n\nInicia sesión con ella y el juego te pedirá "
                u"una contraseña nueva.\nSi no lo pediste tú, inicia sesión con ella y elige una contraseña nueva."};
    case Languages::English:
        break;
    }
    return {u"Temporary password",
            u"Hello {0},\n\nyour temporary password is: {1}\n\nLog in with it and the game will ask you for a new "
            u"password.\nIf you did not ask for this, log in with it and choose a new password."};
}

} // namespace

PasswordReset::PasswordReset(Store::UserStore& store, Mailer& mailer) : store(store), mailer(mailer) {}

std::optional<QString> PasswordReset::SetTemporaryPassword(UserId user)
{
    if (!store.PasswordHashOf(user))
        return std::nullopt;
    QString password = NewTemporaryPassword();
    store.ResetPassword(user, PasswordHasher::Hash(password));
    return password;
}

Mail PasswordReset::TemporaryPasswordMail(const QString& to, const QString& userName, const QString& temporaryPassword,
                                          Languages language, const QDateTime& nowUtc)
{
    const Texts texts = TextsIn(language);
    QString body = QString::fromUtf16(texts.Body);
    body.replace(QStringLiteral("{0}"), userName).replace(QStringLiteral("{1}"), temporaryPassword);
    return Mail{to, QString::fromUtf16(texts.Subject), body, nowUtc};
}

bool PasswordReset::ResetAndMail(UserId user, Languages language, const QDateTime& nowUtc)
{
    const auto record = store.Read(user);
    if (!record || record->Email.isEmpty())
        return false;
    const auto password = SetTemporaryPassword(user);
    if (!password)
        return false;
    mailer.Send(TemporaryPasswordMail(record->Email, record->UserName, *password, language, nowUtc));
    return true;
}

} // namespace Quibblix::Server::Accounts
