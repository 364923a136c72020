/*
 * Holds the wording of the main menu, its corner menu and its rate and share questions in four
 * languages, as one table keyed by name. The table is built once and handed out by reference, and
 * the lookup by name searches that same table. Nothing here knows which language is chosen: a
 * caller gets the translations together and the choice falls elsewhere.
 */
#include "lobby/MainMenuTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

// Each entry pairs a name with its texts in the fixed order Hungarian, English, German, Spanish.
// The position alone tells the language, so a new entry needs its four texts in that order. Where
// a text holds {0}, each translation of it holds {0} too, so the inserted value has a place in
// whichever language is shown. The sign on ButtonCornerMenu is the same in the four languages, and
// its words stand apart under SpokenCornerMenu.
const std::vector<I18n::PlacedText>& MainMenuTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderLabel"_s, {u"{0}"_s, u"{0}"_s, u"{0}"_s, u"{0}"_s}},
        {u"TextLinkPlayStoreEffect"_s,
         {u"Új verzió érhető el: {0}"_s, u"A new version is available: {0}"_s, u"Eine neue Version ist verfügbar: {0}"_s,
          u"Hay una versión nueva: {0}"_s}},
        {u"TextHintCount"_s, {u"Tippek: {0}"_s, u"Hints: {0}"_s, u"Tipps: {0}"_s, u"Pistas: {0}"_s}},
        {u"ButtonJoinPartyAny"_s, {u"Játék!"_s, u"Play!"_s, u"Spielen!"_s, u"¡Jugar!"_s}},
        {u"ButtonPartyBrowser"_s, {u"Partik"_s, u"Parties"_s, u"Partien"_s, u"Partidas"_s}},
        {u"ButtonJoinPartyFriend"_s,
         {u"Játék barátokkal"_s, u"Play with friends"_s, u"Mit Freunden spielen"_s, u"Jugar con amigos"_s}},
        {u"ButtonLuckyWheel"_s, {u"Szerencsekerék"_s, u"Lucky wheel"_s, u"Glücksrad"_s, u"Rueda de la suerte"_s}},
        {u"ButtonShareApp"_s, {u"Megosztás"_s, u"Share"_s, u"Teilen"_s, u"Compartir"_s}},
        {u"ButtonMoreGames"_s, {u"További játékok"_s, u"More games"_s, u"Weitere Spiele"_s, u"Más juegos"_s}},
        {u"ButtonCornerMenu"_s, {u"☰"_s, u"☰"_s, u"☰"_s, u"☰"_s}},
        {u"SpokenCornerMenu"_s, {u"Menü"_s, u"Menu"_s, u"Menü"_s, u"Menú"_s}},
        {u"ButtonLanguage"_s, {u"Nyelv: {0}"_s, u"Language: {0}"_s, u"Sprache: {0}"_s, u"Idioma: {0}"_s}},
        {u"ButtonLogout"_s, {u"Kilépés"_s, u"Log out"_s, u"Abmelden"_s, u"Cerrar sesión"_s}},
        {u"ButtonSettings"_s, {u"Beállítások"_s, u"Settings"_s, u"Einstellungen"_s, u"Ajustes"_s}},
        {u"ButtonAchievements"_s, {u"Érmek"_s, u"Achievements"_s, u"Erfolge"_s, u"Logros"_s}},
        {u"ButtonRanking"_s, {u"Ranglista"_s, u"Leaderboard"_s, u"Bestenliste"_s, u"Clasificación"_s}},
        {u"ButtonUnknownWords"_s,
         {u"Ismeretlen szavak"_s, u"Unknown words"_s, u"Unbekannte Wörter"_s, u"Palabras desconocidas"_s}},
        {u"ButtonWatchedWords"_s, {u"Figyelt szavak"_s, u"Watched words"_s, u"Beobachtete Wörter"_s, u"Palabras vigiladas"_s}},
        {u"ButtonMarathonRunner"_s, {u"Maratonfutó"_s, u"Marathon runner"_s, u"Marathonläufer"_s, u"Maratoniano"_s}},
        {u"ButtonHints"_s, {u"Tippek"_s, u"Hints"_s, u"Tipps"_s, u"Pistas"_s}},
        {u"ButtonAbout"_s, {u"Névjegy"_s, u"About"_s, u"Über"_s, u"Acerca de"_s}},
        {u"ButtonEmail"_s, {u"Írj nekünk"_s, u"Write to us"_s, u"Schreib uns"_s, u"Escríbenos"_s}},
        {u"ButtonWeb"_s, {u"Weboldal"_s, u"Web site"_s, u"Webseite"_s, u"Sitio web"_s}},
        {u"RateAppQuestion"_s,
         {u"Tetszik a játék? Értékeld, kérlek!"_s, u"Enjoying the game? Please rate it!"_s,
          u"Gefällt dir das Spiel? Bitte bewerte es!"_s, u"¿Te gusta el juego? ¡Valóralo, por favor!"_s}},
        {u"RateAppYes"_s, {u"Értékelem"_s, u"Rate it"_s, u"Bewerten"_s, u"Valorar"_s}},
        {u"RateAppNo"_s, {u"Most nem"_s, u"Not now"_s, u"Nicht jetzt"_s, u"Ahora no"_s}},
        {u"ShareAppQuestion"_s,
         {u"Ajánld a játékot a barátaidnak!"_s, u"Tell your friends about the game!"_s,
          u"Empfiehl das Spiel deinen Freunden!"_s, u"¡Recomienda el juego a tus amigos!"_s}},
        {u"ShareAppYes"_s, {u"Megosztom"_s, u"Share"_s, u"Teilen"_s, u"Compartir"_s}},
        {u"ShareAppNo"_s, {u"Most nem"_s, u"Not now"_s, u"Nicht jetzt"_s, u"Ahora no"_s}},
    };
    // The table is a function-local static, built on the first call and kept until the program
    // ends, so the returned reference stays valid after the call.
    return texts;
}

// The name is matched at run time, so a misspelt one still compiles and gives an empty list.
// "ButtonLogout", for example, gives Kilépés, Log out, Abmelden, Cerrar sesión.
QStringList MainMenuTranslations(const QString& name) { return I18n::TranslationsOf(MainMenuTexts(), name); }

} // namespace Quibblix::Lobby
