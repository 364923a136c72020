/*
 * Keeps the wording of the unknown-words window and its confirmation popup in four languages and
 * finds it by name. One table holds it all; the lookup function searches that table, and the
 * window hands the function to PlaceTexts and calls it for the labels of its buttons. The
 * confirmation toggles appear a second time, as an ordered list of names that are also keys of the
 * table, so a renamed toggle has to change in both places.
 */
#include "windows/unknownwords/UnknownWordsTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::UnknownWords {

// A translation is known by its position, so a new entry needs its four texts in the same order as
// the rest. The {0} in TextUnknownWord marks where the word goes and has to stay in each language,
// though its place in the sentence may differ. The table is built on the first call and lives
// until the program ends, so callers may keep the reference.
const std::vector<I18n::PlacedText>& UnknownWordsTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Ismeretlen szavak"_s, u"Unknown words"_s, u"Unbekannte Wörter"_s, u"Palabras desconocidas"_s}},
        {u"RecentWordsText"_s,
         {u"A játékban el nem fogadott szavaid"_s, u"Your words the game did not accept"_s,
          u"Deine Wörter, die das Spiel nicht kannte"_s, u"Tus palabras que el juego no aceptó"_s}},
        {u"NoRecentWordsText"_s,
         {u"Még nincs ilyen szavad."_s, u"None yet."_s, u"Noch keine."_s, u"Ninguna todavía."_s}},
        {u"DictionaryText"_s,
         {u"Keresés a szótárban"_s, u"Search the dictionary"_s, u"Im Wörterbuch suchen"_s, u"Buscar en el diccionario"_s}},
        {u"DictionaryLoadingText"_s,
         {u"A szótár betöltése..."_s, u"Loading the dictionary..."_s, u"Das Wörterbuch wird geladen..."_s,
          u"Cargando el diccionario..."_s}},
        {u"ButtonNewWordSubmit"_s,
         {u"Új szó beküldése"_s, u"Propose this word"_s, u"Dieses Wort vorschlagen"_s, u"Proponer esta palabra"_s}},
        {u"ButtonReportUnwantedWord"_s,
         {u"Nem kellene a szótárba"_s, u"Should not be in the dictionary"_s, u"Gehört nicht ins Wörterbuch"_s,
          u"No debería estar en el diccionario"_s}},
        {u"ButtonClearList"_s, {u"Lista törlése"_s, u"Clear the list"_s, u"Liste leeren"_s, u"Vaciar la lista"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"TextUnknownWord"_s,
         {u"Beküldöd ezt a szót: {0}?"_s, u"Propose the word {0}?"_s, u"Das Wort {0} vorschlagen?"_s,
          u"¿Proponer la palabra {0}?"_s}},
        {u"ButtonSubmit"_s, {u"Beküldöm"_s, u"Propose"_s, u"Vorschlagen"_s, u"Proponer"_s}},
        {u"ButtonCancel"_s, {u"Mégse"_s, u"Cancel"_s, u"Abbrechen"_s, u"Cancelar"_s}},
        {u"ToggleRealWord_HU_EN_DE_ES"_s,
         {u"Valódi szó, szótárban is megtalálható"_s, u"It is a real word, found in dictionaries"_s,
          u"Es ist ein echtes Wort, das in Wörterbüchern steht"_s, u"Es una palabra real, de las que recogen los diccionarios"_s}},
        {u"ToggleNotName_HU_EN_DE_ES"_s,
         {u"Nem név és nem rövidítés"_s, u"It is not a name or an abbreviation"_s,
          u"Kein Name und keine Abkürzung"_s, u"No es un nombre ni una abreviatura"_s}},
        {u"ToggleSpelling_HU_EN_DE_ES"_s,
         {u"Helyesen írtam, ékezetekkel együtt"_s, u"It is spelt right, accents and all"_s,
          u"Es ist richtig geschrieben, Umlaute eingeschlossen"_s, u"Está bien escrita, tildes incluidas"_s}},
        {u"ToggleBaseForm_HU"_s,
         {u"Szótári alak, nem toldalékolt forma"_s, u"A dictionary form, not an inflected one"_s,
          u"Eine Grundform, keine gebeugte"_s, u"Una forma de diccionario, no flexionada"_s}},
        {u"ToggleNotSlang_EN"_s,
         {u"Nem csak az interneten használt szleng"_s, u"It is not slang of the internet only"_s,
          u"Es ist kein reiner Internetjargon"_s, u"No es jerga solo de internet"_s}},
        {u"ToggleNotAdHocCompound_DE"_s,
         {u"Nem alkalmi összetétel"_s, u"It is not a compound made up for the occasion"_s,
          u"Es ist keine Gelegenheitszusammensetzung"_s, u"No es un compuesto inventado para la ocasión"_s}},
        {u"ToggleDictionaryForm_ES"_s,
         {u"A szótárak ebben az alakban hozzák"_s, u"Dictionaries list it in this form"_s,
          u"Wörterbücher führen es in dieser Form"_s, u"Los diccionarios la recogen en esta forma"_s}},
        {u"ToggleIDontCare_HU_EN_DE_ES"_s,
         {u"Nem érdekel, csak bejelölök mindent"_s, u"I don't care, I just tick everything"_s,
          u"Egal, ich kreuze einfach alles an"_s, u"Me da igual, lo marco todo"_s}},
        {u"ToggleTrustedUnknownWordSubmitter_HU_EN_DE_ES"_s,
         {u"Megbízható beküldő vagyok: mindet bejelölöm"_s, u"I am a trusted submitter: tick them all"_s,
          u"Ich bin ein vertrauenswürdiger Einsender: alles ankreuzen"_s, u"Soy un remitente de confianza: marcarlo todo"_s}},
    };
    return texts;
}

// Names are matched at run time: a misspelt one still compiles and comes back as an empty list, so
// a new control's name has to be checked against the table.
QStringList UnknownWordsTranslations(const QString& name)
{
    return I18n::TranslationsOf(UnknownWordsTexts(), name);
}

const QStringList& ConfirmationToggleNames()
{
    static const QStringList names = {
        u"ToggleRealWord_HU_EN_DE_ES"_s, u"ToggleNotName_HU_EN_DE_ES"_s,  u"ToggleSpelling_HU_EN_DE_ES"_s,
        u"ToggleBaseForm_HU"_s,          u"ToggleNotSlang_EN"_s,          u"ToggleNotAdHocCompound_DE"_s,
        u"ToggleDictionaryForm_ES"_s,    u"ToggleIDontCare_HU_EN_DE_ES"_s, u"ToggleTrustedUnknownWordSubmitter_HU_EN_DE_ES"_s,
    };
    return names;
}

} // namespace Quibblix::Windows::UnknownWords
