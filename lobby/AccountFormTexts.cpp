/*
 * Holds the texts of the account forms in one table and hands out a row's translations by name. A
 * caller passes a name such as ButtonClose to AccountFormTranslations and gets the four texts of
 * that row, which a TranslatedText can then index by the number of the current language. The names
 * are plain strings that tie the table to its callers, so a name has to be changed on both sides
 * together.
 */
#include "lobby/AccountFormTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

// Each row is a name followed by its texts, and the place of a text decides its language: in the
// ButtonClose row, Back stands second and so belongs to English. Swapping two texts still compiles
// but shows the wrong language. The 4 digits, the 4 characters and the two minutes are written
// into the sentences rather than filled in as parameters, so a change of such a number has to be
// made in all four languages.
const std::vector<I18n::PlacedText>& AccountFormTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"RegistrationHeaderText"_s, {u"Regisztráció"_s, u"Registration"_s, u"Registrierung"_s, u"Registro"_s}},
        {u"ResetPasswordHeaderText"_s,
         {u"Új jelszó kérése"_s, u"Reset your password"_s, u"Passwort zurücksetzen"_s, u"Restablecer la contraseña"_s}},
        {u"LabelEmail"_s,
         {u"E-mail cím (nem kötelező)"_s, u"E-mail address (optional)"_s, u"E-Mail-Adresse (freiwillig)"_s,
          u"Correo electrónico (opcional)"_s}},
        {u"LabelResetEmail"_s,
         {u"A fiókod e-mail címe"_s, u"Your account's e-mail address"_s, u"Die E-Mail-Adresse deines Kontos"_s,
          u"El correo electrónico de tu cuenta"_s}},
        {u"LabelIAmNotRobotSolution"_s,
         {u"A képen látható 4 számjegy"_s, u"The 4 digits in the picture"_s, u"Die 4 Ziffern im Bild"_s,
          u"Los 4 dígitos de la imagen"_s}},
        {u"ButtonGetIAmNotRobotPuzzle"_s, {u"Másik kép"_s, u"Another picture"_s, u"Anderes Bild"_s, u"Otra imagen"_s}},
        {u"ButtonRegisterUser"_s, {u"Regisztrálok"_s, u"Register"_s, u"Registrieren"_s, u"Registrarme"_s}},
        {u"ButtonSendEmail"_s, {u"E-mail küldése"_s, u"Send e-mail"_s, u"E-Mail senden"_s, u"Enviar correo"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"TextInfoRetry"_s,
         {u"Elküldtük az e-mailt. Két perc múlva kérhetsz újat."_s,
          u"The e-mail is on its way. You can ask for another in two minutes."_s,
          u"Die E-Mail ist unterwegs. In zwei Minuten kannst du eine neue anfordern."_s,
          u"El correo está en camino. Podrás pedir otro dentro de dos minutos."_s}},
        {u"ErrorMessageUserNameBad"_s,
         {u"Legalább 4 karakter, betűvel kezdődik, és nem lehet sértő."_s,
          u"At least 4 characters, starting with a letter, and nothing offensive."_s,
          u"Mindestens 4 Zeichen, mit einem Buchstaben am Anfang, nichts Beleidigendes."_s,
          u"Al menos 4 caracteres, empezando por una letra, y nada ofensivo."_s}},
        {u"ErrorMessageUserNameExists"_s,
         {u"Ez a név már foglalt."_s, u"This name is already taken."_s, u"Dieser Name ist schon vergeben."_s,
          u"Ese nombre ya está ocupado."_s}},
        {u"ErrorMessagePasswordWeak"_s,
         {u"A jelszó túl gyenge: legyen hosszabb, legyen benne kis- és nagybetű, szám vagy jel."_s,
          u"The password is too weak: make it longer, with upper and lower case, digits or signs."_s,
          u"Das Passwort ist zu schwach: länger, mit Groß- und Kleinbuchstaben, Ziffern oder Zeichen."_s,
          u"La contraseña es muy débil: más larga, con mayúsculas y minúsculas, dígitos o signos."_s}},
        {u"ErrorMessageEmailBad"_s,
         {u"Ez nem e-mail cím."_s, u"This is not an e-mail address."_s, u"Das ist keine E-Mail-Adresse."_s,
          u"Esto no es un correo electrónico."_s}},
        {u"ErrorMessageEmailNotRegistered"_s,
         {u"Ezzel a címmel nincs fiók."_s, u"No account has this address."_s, u"Kein Konto hat diese Adresse."_s,
          u"Ninguna cuenta tiene esta dirección."_s}},
        {u"ErrorMessageIAmNotRobotSolution"_s,
         {u"Írd be a képen látható 4 számjegyet."_s, u"Type the 4 digits of the picture."_s,
          u"Gib die 4 Ziffern des Bildes ein."_s, u"Escribe los 4 dígitos de la imagen."_s}},
        {u"ErrorMessageIAmNotRobotBadSolution"_s,
         {u"Nem ez a szám van a képen."_s, u"That is not the number in the picture."_s,
          u"Das ist nicht die Zahl im Bild."_s, u"Ese no es el número de la imagen."_s}},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return texts;
}

// A misspelt name gives an empty list rather than an error, and a TranslatedText with an empty
// list leaves its text as it was, so the slip shows only as a blank or unchanged text.
QStringList AccountFormTranslations(const QString& name) { return I18n::TranslationsOf(AccountFormTexts(), name); }

} // namespace Quibblix::Lobby
