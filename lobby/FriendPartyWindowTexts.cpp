/*
 * Holds the wording of the friend-party window in four languages and finds the translations of one
 * text by its name. The table is filled when it is first asked for, and every later call returns
 * that same table. The lookup adds nothing of its own: it hands the table and the name to the
 * shared search of the placed texts, so a new text needs no more here than a new entry.
 */
#include "lobby/FriendPartyWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

// The table is a local static, so it is built on the first call and does not depend on the order
// in which other static objects start. The position of a string within its entry decides its
// language, so a string left out or swapped shows the wrong language. A text with {0} needs that
// mark in all four strings, or its value is missing in one language.
const std::vector<I18n::PlacedText>& FriendPartyWindowTexts()
{
    // Magyar, English, Deutsch, Espanol. {0} of the greeting is the user's name, coloured and
    // followed by its comma.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Játék barátokkal"_s, u"Play with friends"_s, u"Mit Freunden spielen"_s, u"Jugar con amigos"_s}},
        {u"TextStartPartyInfo"_s,
         {u"Szia {0} indíts egy játékot a barátaidnak, vagy csatlakozz egy barátod játékához!"_s,
          u"Hi {0} start a party for your friends, or join the party of a friend!"_s,
          u"Hallo {0} starte eine Partie für deine Freunde oder tritt der Partie eines Freundes bei!"_s,
          u"¡Hola {0} crea una partida para tus amigos o únete a la de un amigo!"_s}},
        {u"LabelRoundTime"_s, {u"Egy kör hossza"_s, u"Round length"_s, u"Rundenlänge"_s, u"Duración de la ronda"_s}},
        {u"LabelMaxRound"_s, {u"Körök száma"_s, u"Rounds"_s, u"Runden"_s, u"Rondas"_s}},
        {u"ButtonCreateParty"_s,
         {u"Új baráti játék"_s, u"Start a friend party"_s, u"Freundespartie starten"_s, u"Crear partida de amigos"_s}},
        {u"LabelUserName"_s,
         {u"A barátod felhasználóneve"_s, u"Your friend's user name"_s, u"Benutzername deines Freundes"_s,
          u"Nombre de usuario de tu amigo"_s}},
        {u"ButtonJoinParty"_s, {u"Csatlakozás"_s, u"Join"_s, u"Beitreten"_s, u"Unirse"_s}},
        {u"LabelFriends"_s, {u"Legutóbbi barátok"_s, u"Recent friends"_s, u"Letzte Freunde"_s, u"Amigos recientes"_s}},
        {u"ButtonRemoveFriend"_s, {u"Törlés"_s, u"Remove"_s, u"Entfernen"_s, u"Quitar"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"ErrorMessageUserNotExists"_s,
         {u"Nincs ilyen nevű játékos."_s, u"There is no player of this name."_s, u"Es gibt keinen Spieler mit diesem Namen."_s,
          u"No hay ningún jugador con este nombre."_s}},
        {u"ErrorMessageUserNotOnline"_s,
         {u"A barátod most nincs bejelentkezve."_s, u"Your friend is not online now."_s, u"Dein Freund ist gerade nicht online."_s,
          u"Tu amigo no está conectado ahora."_s}},
        {u"ErrorMessageUserNotInParty"_s,
         {u"A barátod most nem játszik. Kérd meg, hogy indítson egy baráti játékot!"_s,
          u"Your friend is not in a party. Ask them to start a friend party!"_s,
          u"Dein Freund ist in keiner Partie. Bitte ihn, eine Freundespartie zu starten!"_s,
          u"Tu amigo no está en ninguna partida. ¡Pídele que cree una partida de amigos!"_s}},
        {u"ErrorMessageCantJoinPartyAnymore"_s,
         {u"A barátod játéka már elkezdődött, ehhez nem lehet csatlakozni. Vége: {0}"_s,
          u"Your friend's party has already begun and can't be joined. It ends in {0}"_s,
          u"Die Partie deines Freundes hat schon begonnen. Sie endet in {0}"_s,
          u"La partida de tu amigo ya ha empezado. Termina en {0}"_s}},
    };
    // The reference stays valid after the call, as the table is static and not a temporary.
    return texts;
}

// The names are plain strings, so a misspelt one still compiles and shows itself as an empty list.
QStringList FriendPartyWindowTranslations(const QString& name) { return I18n::TranslationsOf(FriendPartyWindowTexts(), name); }

} // namespace Quibblix::Lobby
