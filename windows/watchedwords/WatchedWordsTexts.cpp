/*
 * Keeps the four-language wording of the watched-words window and its removal question, and looks
 * it up by name. The window asks for its labels, button texts and error messages through the
 * lookup function while it is being built.
 */
#include "windows/watchedwords/WatchedWordsTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::WatchedWords {

// ButtonAdd and DeleteQuestion hold a {0} that the window fills at run time, the first with the
// cost and the second with the word: a five-letter word makes the English button read "Watch it (5
// hints)". The placeholder has to stay in each of the four texts. The table is built on the first
// call, and later calls return the same one.
const std::vector<I18n::PlacedText>& WatchedWordsTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Figyelt szavak"_s, u"Watched words"_s, u"Beobachtete Wörter"_s, u"Palabras vigiladas"_s}},
        {u"DescriptionText"_s,
         {u"Ha egy kör betűiből kirakható egy figyelt szavad, a játék megmutatja. Betűnként egy segítségbe kerül."_s,
          u"When a round's letters make one of your watched words, the game points it out. It costs one hint per letter."_s,
          u"Lassen die Buchstaben einer Runde eines deiner beobachteten Wörter zu, zeigt das Spiel es dir. Es kostet einen Tipp pro Buchstabe."_s,
          u"Cuando las letras de una ronda forman una de tus palabras vigiladas, el juego te la señala. Cuesta una pista por letra."_s}},
        {u"LabelWord"_s, {u"Új figyelt szó"_s, u"A word to watch"_s, u"Ein Wort zum Beobachten"_s, u"Una palabra que vigilar"_s}},
        {u"ButtonAdd"_s,
         {u"Figyelem ({0} segítség)"_s, u"Watch it ({0} hints)"_s, u"Beobachten ({0} Tipps)"_s, u"Vigilar ({0} pistas)"_s}},
        {u"ButtonHints"_s, {u"Segítségek"_s, u"Hints"_s, u"Tipps"_s, u"Pistas"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"NoWatchedWordsText"_s,
         {u"Még nem figyelsz egy szót sem."_s, u"You watch no word yet."_s, u"Du beobachtest noch kein Wort."_s,
          u"Todavía no vigilas ninguna palabra."_s}},
        {u"ErrorMessageUnknownWord"_s,
         {u"Ez a szó nincs a szótárban."_s, u"This word is not in the dictionary."_s, u"Dieses Wort steht nicht im Wörterbuch."_s,
          u"Esta palabra no está en el diccionario."_s}},
        {u"ErrorMessageNotEnoughHints"_s,
         {u"Nincs elég segítséged."_s, u"You do not have enough hints."_s, u"Du hast nicht genug Tipps."_s,
          u"No tienes pistas suficientes."_s}},
        {u"ErrorMessageWordAlreadyWatched"_s,
         {u"Ezt a szót már figyeled."_s, u"You watch this word already."_s, u"Dieses Wort beobachtest du schon."_s,
          u"Ya vigilas esta palabra."_s}},
        {u"DeleteQuestion"_s,
         {u"Nem figyeled tovább: {0}? A segítségek nem járnak vissza."_s,
          u"Stop watching {0}? The hints are not given back."_s,
          u"{0} nicht mehr beobachten? Die Tipps gibt es nicht zurück."_s,
          u"¿Dejar de vigilar {0}? Las pistas no se devuelven."_s}},
        {u"DeleteYes"_s, {u"Törlés"_s, u"Remove"_s, u"Entfernen"_s, u"Quitar"_s}},
        {u"DeleteNo"_s, {u"Mégse"_s, u"Cancel"_s, u"Abbrechen"_s, u"Cancelar"_s}},
    };
    return texts;
}

// Returns a list of the caller's own. DeleteYes serves twice, as the label of the question's yes
// button and as the window's spokenRemove text, so rewording it changes both.
QStringList WatchedWordsTranslations(const QString& name)
{
    return I18n::TranslationsOf(WatchedWordsTexts(), name);
}

} // namespace Quibblix::Windows::WatchedWords
