/*
 * Makes random temporary passwords, stores their hashes and mails the plain text in the user's
 * language. There are two paths: one replaces the account's password at once, the other stores an
 * offer with an expiry time and leaves the own password alone. Both read the account's address
 * before they change anything, and both write to the store before they hand the mail over, so a
 * mailed password is already known to the store.
 */
#include "server/accounts/PasswordReset.h"

#include "server/accounts/PasswordHasher.h"
#include "server/accounts/Secrets.h"

namespace Quibblix::Server::Accounts {

namespace {

using Common::Languages;

// Letters and digits that no font mixes up (no 0/O, 1/l/I); twelve of them pass as a strong password.
constexpr QStringView ALPHABET = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";

// Each character is an independent, uniform draw from 57 characters, which gives about 70 bits
// over twelve characters.
QString NewTemporaryPassword()
{
    QString password;
    for (int i = 0; i < PasswordReset::TEMPORARY_PASSWORD_LENGTH; ++i)
        password += ALPHABET[Secrets::RandomBelow(static_cast<quint32>(ALPHABET.size()))];
    return password;
}

// The pointers refer to string literals, so a Texts may be copied and returned freely.
struct Texts {
    const char16_t* Subject;
    const char16_t* Body;
    // The last line, for a password offered beside the account's own or for one set in its place.
    const char16_t* ClosingOffered;
    const char16_t* ClosingSet;
};

// {0}: the user name, {1}: the temporary password.
Texts TextsIn(Languages language)
{
    // The placeholders stand only in the bodies; subjects and closing lines are used as they are
    // written.
    switch (language) {
    case Languages::Magyar:
        return {u"Ideiglenes jelszó",
                u"Kedves {0}!\n\nAz ideiglenes jelszavad: {1}\n\nJelentkezz be vele, és a játék kérni fogja, "
                u"hogy adj meg egy új jelszót.\n",
                u"Ha nem te kérted, ne törődj vele: a jelszavad marad, ami volt.",
                u"A szerver üzemeltetője állította be neked."};
    case Languages::Deutsch:
        return {u"Vorläufiges Passwort",
                u"Hallo {0},\n\ndein vorläufiges Passwort ist: {1}\n\nMelde dich damit an; das Spiel bittet dich "
                u"dann um ein neues Passwort.\n",
                u"Wenn du das nicht angefordert hast, beachte diese Nachricht nicht: dein Passwort bleibt, wie es ist.",
                u"Der Betreiber des Servers hat es für dich gesetzt."};
    case Languages::Espanol:
        return {u"Contraseña temporal",
                u"Hola, {0}:\n\nTu contraseña temporal es: {1}\n\nInicia sesión con ella y el juego te pedirá "
                u"una contraseña nueva.\n",
                u"Si no lo pediste tú, no hagas caso de este mensaje: tu contraseña sigue siendo la misma.",
                u"El responsable del servidor la ha puesto para ti."};
    // English leaves the switch and shares the return below with a value that matches no case.
    case Languages::English:
        break;
    }
    return {u"Temporary password",
            u"Hello {0},\n\nyour temporary password is: {1}\n\nLog in with it and the game will ask you for a new "
            u"password.\n",
            u"If you did not ask for this, ignore this message: your password stays as it is.",
            u"The server's operator set it for you."};
}

} // namespace

PasswordReset::PasswordReset(Store::UserStore& store, Mailer& mailer) : store(store), mailer(mailer) {}

std::optional<QString> PasswordReset::SetTemporaryPassword(UserId user)
{
    // A user without a stored hash is unknown; stopping here avoids a costly hash and a write for
    // nobody.
    if (!store.PasswordHashOf(user))
        return std::nullopt;
    QString password = NewTemporaryPassword();
    // Only the hash goes to the store, so the returned text is the one chance to pass the password
    // on.
    store.ResetPassword(user, PasswordHasher::Hash(password));
    return password;
}

Mail PasswordReset::TemporaryPasswordMail(const QString& to, const QString& userName, const QString& temporaryPassword,
                                          Languages language, const QDateTime& nowUtc, Delivery delivery)
{
    const Texts texts = TextsIn(language);
    // Each body ends with a line break, so the closing sentence starts on a line of its own.
    QString body = QString::fromUtf16(texts.Body)
                   + QString::fromUtf16(delivery == Delivery::Offered ? texts.ClosingOffered : texts.ClosingSet);
    body.replace(QStringLiteral("{0}"), userName).replace(QStringLiteral("{1}"), temporaryPassword);
    return Mail{to, QString::fromUtf16(texts.Subject), body, nowUtc};
}

bool PasswordReset::ResetAndMail(UserId user, Languages language, const QDateTime& nowUtc)
{
    // Checked before the reset: an account without an address would otherwise lose its password
    // and never be told the new one.
    const auto record = store.Read(user);
    if (!record || record->Email.isEmpty())
        return false;
    // This looks the user up again and can still return none, in which case no mail is sent.
    const auto password = SetTemporaryPassword(user);
    if (!password)
        return false;
    mailer.Send(TemporaryPasswordMail(record->Email, record->UserName, *password, language, nowUtc, Delivery::Set));
    return true;
}

bool PasswordReset::OfferAndMail(UserId user, Languages language, const QDateTime& nowUtc)
{
    const auto record = store.Read(user);
    if (!record || record->Email.isEmpty())
        return false;
    const QString password = NewTemporaryPassword();
    // Does not go through SetTemporaryPassword, which would replace the account's own password.
    // The offer ends 24 * 3600 = 86400 seconds after nowUtc.
    store.OfferTemporaryPassword(user, PasswordHasher::Hash(password), nowUtc.addSecs(OFFER_HOURS * 3600));
    mailer.Send(TemporaryPasswordMail(record->Email, record->UserName, password, language, nowUtc, Delivery::Offered));
    return true;
}

} // namespace Quibblix::Server::Accounts
