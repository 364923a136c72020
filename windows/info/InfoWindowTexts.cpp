/*
 * Keeps the wording of several windows in one table, where each row joins a name to its
 * translations. Callers don't index the table: they ask InfoWindowTranslations for a name, either
 * directly, as HintsWindow does for its back button, or by handing the function to
 * Lobby::PlaceTexts along with the names they want. The strings leave here with their placeholders
 * still open, and the window that shows a text supplies the values later. A row's name is
 * therefore a contract with its callers and has to change on both sides at once, as does the
 * number or meaning of its placeholders.
 */
#include "windows/info/InfoWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Info {

// The table is built on the first call and shared by all later ones. A translation is known only
// by its position in the row, so a string added, dropped or swapped shifts languages without a
// compile error. Each translation of a row carries the same placeholders, because one set of
// parameters serves them all: with a hint count of 3, "Your hints: {0}" reads "Your hints: 3" and
// "Tippjeid: {0}" reads "Tippjeid: 3". In the hint explanation each of {0} and {1} needs its own
// closing color tag after it, or the colour would run on into the following words.
const std::vector<I18n::PlacedText>& InfoWindowTexts()
{
    // Magyar, English, Deutsch, Espanol. {0} and {1} of the hint explanation open the colours of
    // a hinted word's first letter and of its other letters. The signs of the rules are drawn by
    // the interface font: ★ stars, ✊ strength, U+01D2 the achievement medal.
    static const std::vector<I18n::PlacedText> texts = {
        {u"ButtonBack"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"HintsHeaderText"_s, {u"Tippek"_s, u"Hints"_s, u"Tipps"_s, u"Pistas"_s}},
        {u"TextInfoUsingHintInGame"_s,
         {u"Ha elakadsz egy körben, a Tipp gomb megmutat egy szót, amit még megtalálhatsz: a betűi "
          u"kigyulladnak, az első {0}ilyen színű</color>, a többi {1}ilyen</color>.\n"
          u"Minden tipp egyet fogyaszt a tippjeidből. Tippeket a küldetések teljesítésével kapsz."_s,
          u"Stuck in a round? The Hint button lights up a word you can still find: its first letter turns "
          u"{0}this colour</color>, the others {1}this one</color>.\n"
          u"Every hint uses up one of your hints. You earn hints by completing missions."_s,
          u"Kommst du in einer Runde nicht weiter? Der Tipp-Knopf lässt ein Wort aufleuchten, das du noch "
          u"finden kannst: sein erster Buchstabe wird {0}so</color>, die anderen {1}so</color>.\n"
          u"Jeder Tipp verbraucht einen deiner Tipps. Tipps bekommst du für erfüllte Missionen."_s,
          u"¿Atascado en una ronda? El botón Pista ilumina una palabra que aún puedes encontrar: su primera "
          u"letra se vuelve {0}de este color</color>, las demás {1}de este</color>.\n"
          u"Cada pista gasta una de tus pistas. Las pistas se ganan completando misiones."_s}},
        {u"HintSampleWord"_s, {u"KERT"_s, u"STAR"_s, u"HAUS"_s, u"MESA"_s}},
        {u"TextCurrentHintCount"_s, {u"Tippjeid: {0}"_s, u"Your hints: {0}"_s, u"Deine Tipps: {0}"_s, u"Tus pistas: {0}"_s}},
        {u"LanguageHeaderText"_s, {u"Nyelv"_s, u"Language"_s, u"Sprache"_s, u"Idioma"_s}},
        {u"TextAppName"_s, {u"{0}"_s, u"{0}"_s, u"{0}"_s, u"{0}"_s}},
        {u"TextVersion"_s, {u"verzió: {0}"_s, u"version: {0}"_s, u"Version: {0}"_s, u"versión: {0}"_s}},
        {u"HowToPlayHeader"_s, {u"Hogyan játssz?"_s, u"How to play"_s, u"So wird gespielt"_s, u"Cómo se juega"_s}},
        {u"TextHowToPlay"_s,
         {u"Minden kör egy hosszú szó betűit osztja ki. Találj meg belőlük minél több szót, mielőtt lejár az "
          u"idő: érintsd meg vagy gépeld be a betűket, az Enter ellenőrzi a szót. Egy szó legalább két betűs, "
          u"és a hossza négyzetét éri: egy 5 betűs szó 25 pontot, egy 10 betűs 100-at.\n\n"
          u"A Keverés összekeveri a betűket, az elrendezés gomb sorba, rácsba vagy szétszórva rakja őket. A "
          u"törlés visszaveszi az utolsó betűt; közvetlenül az Enter után visszahozza a szót, hosszan nyomva "
          u"pedig az egészet törli.\n\n"
          u"Egy parti bemelegítő körrel indul, amíg egy második játékos meg nem érkezik, aztán jönnek a körei. "
          u"A kör legjobb pontszáma nyeri a kört; a parti nyertesei ★ csillagokat kapnak, az erőd ✊ pedig "
          u"minden parti után a többiekhez mérve változik. Aki egy futó partiból kilép, egy csillagot veszít.\n\n"
          u"A tipp megmutat egy szót, amit még megtalálhatsz. Tippeket a küldetésekért ǒ kapsz, a napi "
          u"szerencsekerék pedig extra betűt, szószorzót vagy csillagokat ad.\n\n"
          u"Olyan szót találtál, amit a szótár nem ismer? A parti után beküldheted az ismeretlen szavak "
          u"ablakában."_s,
          u"Every round deals the letters of one long word. Find as many of the words hidden in them as you "
          u"can before the clock runs out: tap the letters or type them, and Enter checks the word. A word "
          u"has at least two letters and scores its length squared: a 5-letter word is worth 25 points, a "
          u"10-letter one 100.\n\n"
          u"Mix shuffles the letters, and the layout button lays them out in a line, a grid or scattered. "
          u"Backspace takes the last letter back; right after Enter it brings the word back, and a long press "
          u"clears it.\n\n"
          u"A game starts with a warm-up round until a second player arrives, then plays its rounds. The best "
          u"score of a round wins the round; the winners of the game win ★ stars, and your strength ✊ moves "
          u"with every game against the other players. Leaving a running game costs a star.\n\n"
          u"A hint lights up a word you can still find. You earn hints with achievements ǒ, and the daily "
          u"lucky wheel gives an extra letter, a word multiplier or stars.\n\n"
          u"Found a word the dictionary does not know? Submit it in the unknown words window after the game."_s,
          u"Jede Runde verteilt die Buchstaben eines langen Wortes. Finde so viele der darin versteckten Wörter, "
          u"wie du kannst, bevor die Zeit abläuft: tippe die Buchstaben an oder gib sie ein, Enter prüft das "
          u"Wort. Ein Wort hat mindestens zwei Buchstaben und zählt seine Länge zum Quadrat: ein Wort mit 5 "
          u"Buchstaben bringt 25 Punkte, eines mit 10 Buchstaben 100.\n\n"
          u"Mischen wirbelt die Buchstaben durcheinander, der Layout-Knopf legt sie in eine Reihe, ein Gitter "
          u"oder verstreut. Die Rücktaste nimmt den letzten Buchstaben zurück; direkt nach Enter holt sie das "
          u"Wort zurück, lang gedrückt löscht sie es.\n\n"
          u"Eine Partie beginnt mit einer Aufwärmrunde, bis ein zweiter Spieler kommt, dann folgen ihre Runden. "
          u"Die beste Punktzahl einer Runde gewinnt die Runde; die Gewinner der Partie bekommen ★ Sterne, und "
          u"deine Stärke ✊ ändert sich mit jeder Partie gegenüber den anderen. Wer eine laufende Partie "
          u"verlässt, verliert einen Stern.\n\n"
          u"Ein Tipp lässt ein Wort aufleuchten, das du noch finden kannst. Tipps bekommst du für Erfolge ǒ, "
          u"und das tägliche Glücksrad schenkt einen Extrabuchstaben, einen Wortmultiplikator oder Sterne.\n\n"
          u"Ein Wort gefunden, das das Wörterbuch nicht kennt? Reiche es nach der Partie im Fenster der "
          u"unbekannten Wörter ein."_s,
          u"Cada ronda reparte las letras de una palabra larga. Encuentra tantas de las palabras escondidas en "
          u"ellas como puedas antes de que se acabe el tiempo: toca las letras o escríbelas, y Enter comprueba "
          u"la palabra. Una palabra tiene al menos dos letras y vale su longitud al cuadrado: una de 5 letras "
          u"vale 25 puntos, una de 10 letras 100.\n\n"
          u"Mezclar baraja las letras, y el botón de disposición las coloca en línea, en cuadrícula o "
          u"dispersas. Retroceso quita la última letra; justo después de Enter recupera la palabra, y una "
          u"pulsación larga la borra.\n\n"
          u"Una partida empieza con una ronda de calentamiento hasta que llega un segundo jugador, y luego juega "
          u"sus rondas. La mejor puntuación de una ronda gana la ronda; los ganadores de la partida ganan ★ "
          u"estrellas, y tu fuerza ✊ cambia con cada partida frente a los demás. Abandonar una partida en "
          u"curso cuesta una estrella.\n\n"
          u"Una pista ilumina una palabra que aún puedes encontrar. Las pistas se ganan con los logros ǒ, y la "
          u"rueda de la suerte diaria da una letra extra, un multiplicador de palabra o estrellas.\n\n"
          u"¿Has encontrado una palabra que el diccionario no conoce? Envíala después de la partida en la "
          u"ventana de palabras desconocidas."_s}},
    };
    // Returning a reference is sound because the table is static and outlives the call; as a plain
    // local it would be gone by the time the caller read it. When editing the long texts above,
    // mind that adjacent literals are joined with nothing between them, so a piece that ends in
    // the middle of a sentence needs its trailing space, while paragraphs are parted by the two
    // line breaks written at their end. The scores quoted in the rules are the length squared, 5 x
    // 5 = 25 and 10 x 10 = 100, and have to agree in all four languages.
    return texts;
}

// Looks the name up in the shared table, building it if this is the first use. For "ButtonBack"
// the list is Vissza, Back, Zurück, Volver, in the table's language order. The name must match the
// row's exactly: a misspelt one still compiles and only shows up at run time as an empty list. The
// signature, a name in and a list of strings out, is also what lets windows pass this function
// itself as the last argument of Lobby::PlaceTexts.
QStringList InfoWindowTranslations(const QString& name) { return I18n::TranslationsOf(InfoWindowTexts(), name); }

} // namespace Quibblix::Windows::Info
