/*
 * Keeps the wording of the login window in four languages and finds it by name. One function holds
 * the whole table; the other hands that table and a name to the general lookup and returns the
 * translations found. The names are the only link between an entry and the code that asks for it,
 * so renaming one here means renaming it there as well.
 */
#include "lobby/LoginWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

// The position in the inner list alone tells the language, so a new text needs all four
// translations in the same order. Placeholders are numbered: with 12 and 3400 as parameters the
// English ServerInfoText reads "12 online · 3400 registered", and a translation may move {0} and
// {1} but must not renumber them. HeaderText is nothing but its parameter.
const std::vector<I18n::PlacedText>& LoginWindowTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"{0}"_s, u"{0}"_s, u"{0}"_s, u"{0}"_s}},
        {u"TextVersion"_s, {u"ver: {0}"_s, u"ver: {0}"_s, u"ver: {0}"_s, u"ver: {0}"_s}},
        {u"ServerInfoText"_s,
         {u"{0} online · {1} regisztrált"_s, u"{0} online · {1} registered"_s, u"{0} online · {1} registriert"_s,
          u"{0} en línea · {1} registrados"_s}},
        {u"TextLinkPlayStoreEffect"_s,
         {u"Új verzió érhető el: {0}"_s, u"A new version is available: {0}"_s, u"Eine neue Version ist verfügbar: {0}"_s,
          u"Hay una versión nueva: {0}"_s}},
        {u"TextWarningTestServer"_s, {u"Tesztszerver!"_s, u"Test server!"_s, u"Testserver!"_s, u"¡Servidor de prueba!"_s}},
        {u"ErrorMessageUserDoesNotExists"_s,
         {u"Nincs ilyen felhasználó."_s, u"There is no such user."_s, u"Diesen Benutzer gibt es nicht."_s,
          u"Ese usuario no existe."_s}},
        {u"ErrorMessagePasswordWrong"_s,
         {u"Hibás jelszó."_s, u"Wrong password."_s, u"Falsches Passwort."_s, u"Contraseña incorrecta."_s}},
        {u"ErrorMessageClientVersionTooOld"_s,
         {u"Ez a verzió túl régi. Frissíts itt: {0}"_s, u"This version is too old. Update it here: {0}"_s,
          u"Diese Version ist zu alt. Hier aktualisieren: {0}"_s, u"Esta versión es demasiado antigua. Actualízala aquí: {0}"_s}},
        {u"ErrorMessageTestServerUrl"_s,
         {u"Csak https:// kezdetű cím adható meg."_s, u"Only an https:// address can be used."_s,
          u"Nur eine https://-Adresse ist möglich."_s, u"Solo se admite una dirección https://."_s}},
        {u"LabelUserName"_s, {u"Felhasználónév"_s, u"User name"_s, u"Benutzername"_s, u"Nombre de usuario"_s}},
        {u"LabelPassword"_s, {u"Jelszó"_s, u"Password"_s, u"Passwort"_s, u"Contraseña"_s}},
        {u"LabelSavePassword"_s,
         {u"Jelszó megjegyzése"_s, u"Remember password"_s, u"Passwort merken"_s, u"Recordar contraseña"_s}},
        {u"ButtonLogin"_s, {u"Belépés"_s, u"Log in"_s, u"Anmelden"_s, u"Entrar"_s}},
        {u"ButtonRegister"_s, {u"Regisztráció"_s, u"Register"_s, u"Registrieren"_s, u"Registrarse"_s}},
        {u"ButtonResetPassword"_s,
         {u"Elfelejtett jelszó"_s, u"Forgot password?"_s, u"Passwort vergessen?"_s, u"¿Olvidaste la contraseña?"_s}},
        {u"ButtonOfflineGame"_s,
         {u"Gyakorlás offline"_s, u"Offline practice"_s, u"Offline üben"_s, u"Práctica sin conexión"_s}},
        {u"ButtonLanguage"_s, {u"Nyelv: {0}"_s, u"Language: {0}"_s, u"Sprache: {0}"_s, u"Idioma: {0}"_s}},
        {u"ButtonQuitGame"_s, {u"Kilépés"_s, u"Quit"_s, u"Beenden"_s, u"Salir"_s}},
        {u"QuitGameQuestion"_s,
         {u"Biztosan kilépsz a játékból?"_s, u"Do you really want to quit the game?"_s,
          u"Möchtest du das Spiel wirklich beenden?"_s, u"¿Seguro que quieres salir del juego?"_s}},
        {u"QuitGameYes"_s, {u"Igen"_s, u"Yes"_s, u"Ja"_s, u"Sí"_s}},
        {u"QuitGameNo"_s, {u"Nem"_s, u"No"_s, u"Nein"_s, u"No"_s}},
        {u"TextDictionaryLoading"_s,
         {u"Szótár betöltése…"_s, u"Loading the dictionary…"_s, u"Wörterbuch wird geladen…"_s,
          u"Cargando el diccionario…"_s}},
        {u"TextDictionaryFailed"_s,
         {u"A szótár nem tölthető be. Válassz másik nyelvet, vagy telepítsd újra a játékot."_s,
          u"The dictionary could not be loaded. Choose another language or reinstall the game."_s,
          u"Das Wörterbuch konnte nicht geladen werden. Wähle eine andere Sprache oder installiere das Spiel neu."_s,
          u"No se pudo cargar el diccionario. Elige otro idioma o reinstala el juego."_s}},
    };
    // The table is a static local, built on the first call and reused by later ones. The reference
    // therefore stays valid after the return, and code that runs while other static objects are
    // still being set up finds it complete too.
    return texts;
}

// Asking for "LabelPassword" gives Jelszó, Password, Passwort, Contraseña, in the order of the
// table. The list is returned by value, so changing it leaves the table as it was.
QStringList LoginWindowTranslations(const QString& name) { return I18n::TranslationsOf(LoginWindowTexts(), name); }

} // namespace Quibblix::Lobby
