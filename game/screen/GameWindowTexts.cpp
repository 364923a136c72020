/*
 * One table holds the game screen's fixed texts in four languages, and a lookup by name returns
 * the translations of one of them. The table is built on the first call and shared by later ones,
 * the lookup included. Texts with {0} or {1} are patterns, kept here unfilled: whoever shows them
 * puts in the values.
 */
#include "game/screen/GameWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

// Languages are told apart only by their place, so each entry needs its four texts in the order
// given below, even where they are the same, as for ButtonEnter. Long texts are split into
// adjacent literals which the compiler joins: a piece must end with its own space, and a comma
// lost between two languages would merge them and shift the rest. Placeholders have to agree
// across an entry's languages. In ButtonLeaveParty {0} touches the word, so the value put there
// must bring its own leading space, and an empty one leaves just the word.
const std::vector<I18n::PlacedText>& GameWindowTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"ButtonEnter"_s, {u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s}},
        {u"ButtonMix"_s, {u"Keverés"_s, u"Mix"_s, u"Mischen"_s, u"Mezclar"_s}},
        {u"ButtonHint"_s, {u"Segítség"_s, u"Hint"_s, u"Hinweis"_s, u"Pista"_s}},
        {u"LayoutRandom"_s, {u"Szórt"_s, u"Scatter"_s, u"Verstreut"_s, u"Disperso"_s}},
        {u"LayoutGrid"_s, {u"Rács"_s, u"Grid"_s, u"Raster"_s, u"Cuadrícula"_s}},
        {u"LayoutLine"_s, {u"Sor"_s, u"Line"_s, u"Reihe"_s, u"Fila"_s}},
        {u"FoundWordsHeader"_s, {u"Talált szavak"_s, u"Found words"_s, u"Gefundene Wörter"_s, u"Palabras halladas"_s}},
        // How far the player is in the round: {0} found of {1} possible.
        {u"ProgressWords"_s, {u"Szavak: {0}/{1}"_s, u"Words: {0}/{1}"_s, u"Wörter: {0}/{1}"_s, u"Palabras: {0}/{1}"_s}},
        {u"ProgressScore"_s, {u"Pont: {0}/{1}"_s, u"Score: {0}/{1}"_s, u"Punkte: {0}/{1}"_s, u"Puntos: {0}/{1}"_s}},
        {u"NoWordsYet"_s,
         {u"Még nincs szó. Írj vagy koppints a betűkre!"_s, u"No words yet. Type or tap the letters!"_s,
          u"Noch keine Wörter. Tippe oder drücke die Buchstaben!"_s, u"Aún no hay palabras. ¡Escribe o toca las letras!"_s}},
        {u"LeavePartyHeader"_s,
         {u"Kilépsz a játékból?"_s, u"Leave the game?"_s, u"Das Spiel verlassen?"_s, u"¿Abandonar la partida?"_s}},
        {u"LeavePartyDescription"_s,
         {u"Ha most kilépsz, a csillagaid változása: {0} ★"_s, u"Leaving now changes your stars by {0} ★"_s,
          u"Wenn du jetzt gehst, ändern sich deine Sterne um {0} ★"_s,
          u"Si te vas ahora, tus estrellas cambian en {0} ★"_s}},
        {u"ButtonLeaveParty"_s, {u"Kilépés{0}"_s, u"Leave{0}"_s, u"Verlassen{0}"_s, u"Salir{0}"_s}},
        {u"ButtonStay"_s, {u"Maradok"_s, u"Stay"_s, u"Bleiben"_s, u"Quedarme"_s}},
        {u"ButtonBack"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"HelpPopupHeader"_s, {u"Csillagok"_s, u"Stars"_s, u"Sterne"_s, u"Estrellas"_s}},
        {u"HelpPopupText"_s,
         {u"A játék végén a helyezésed szerint kapsz vagy veszítesz csillagokat: az elsők nyernek, az utolsók "
          u"veszítenek. Aki a játék közben kilép, csillagokat veszít."_s,
          u"At the end of the game you win or lose stars by your place: the first win, the last lose. "
          u"Leaving a game under way costs stars."_s,
          u"Am Ende des Spiels gewinnst oder verlierst du Sterne nach deinem Platz: die Ersten gewinnen, die "
          u"Letzten verlieren. Wer ein laufendes Spiel verlässt, verliert Sterne."_s,
          u"Al final de la partida ganas o pierdes estrellas según tu puesto: los primeros ganan, los últimos "
          u"pierden. Abandonar una partida en curso cuesta estrellas."_s}},
        {u"DictionaryLoading"_s,
         {u"A játék szótára töltődik…"_s, u"Getting this game's dictionary ready…"_s,
          u"Wörterbuch des Spiels wird vorbereitet…"_s, u"Preparando el diccionario de esta partida…"_s}},
        {u"ButtonRematch"_s, {u"Visszavágó"_s, u"Rematch"_s, u"Revanche"_s, u"Revancha"_s}},
        {u"ButtonHelpPopupClose"_s, {u"Értem"_s, u"Got it"_s, u"Verstanden"_s, u"Entendido"_s}},
        {u"SomebodyWantsToPlayWithYouNotification"_s,
         {u"{0} játszani szeretne veled! Koppints ide, és hívd meg egy baráti játékba."_s,
          u"{0} wants to play with you! Tap here to invite them to a friend party."_s,
          u"{0} möchte mit dir spielen! Tippe hier und lade ihn zu einer Freundespartie ein."_s,
          u"¡{0} quiere jugar contigo! Toca aquí para invitarle a una partida de amigos."_s}},
    };
    // The reference stays valid until the program's static objects are destroyed, so callers may
    // keep it; the table is const and does not change after it is built.
    return texts;
}

// The name must be one of the table's keys, the first string of an entry, such as ButtonMix.
QStringList GameWindowTranslations(const QString& name) { return I18n::TranslationsOf(GameWindowTexts(), name); }

} // namespace Quibblix::GameScreen
