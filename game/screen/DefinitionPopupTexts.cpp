/*
 * Keeps the popup's labels, button captions and part-of-speech names in one table, searched by
 * name.
 */
#include "game/screen/DefinitionPopupTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

// The table is built on the first call and kept for later ones. The order of languages within an
// entry matters, because DefinitionPopup picks a part-of-speech name by the number of the current
// language. The names starting with PartOfSpeech_ are put together there from a prefix and a
// letter, "n" giving PartOfSpeech_n, so renaming an entry here means changing that code too.
QStringList DefinitionPopupTranslations(const QString& name)
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"DefinitionLookingUp"_s, {u"Keresem a jelentését…"_s, u"Looking it up…"_s, u"Wird nachgeschlagen…"_s, u"Buscando…"_s}},
        {u"DefinitionNotFound"_s,
         {u"Nincs meghatározás"_s, u"No definition found"_s, u"Keine Definition gefunden"_s, u"No se encontró ninguna definición"_s}},
        {u"DefinitionOnTheWiki"_s,
         {u"A szó jelentését a Wikiszótárban olvashatod el."_s, u"Read what the word means in Wiktionary, the free dictionary."_s,
          u"Was das Wort bedeutet, steht im Wiktionary, dem freien Wörterbuch."_s,
          u"Lee lo que significa la palabra en Wikcionario, el diccionario libre."_s}},
        {u"ButtonDefinitionOpenPage"_s, {u"Megnyitás a Wikiszótárban"_s, u"Open in Wiktionary"_s, u"Im Wiktionary öffnen"_s, u"Abrir en Wikcionario"_s}},
        {u"ButtonDefinitionClose"_s, {u"Bezárás"_s, u"Close"_s, u"Schließen"_s, u"Cerrar"_s}},
        {u"PartOfSpeech_n"_s, {u"főnév"_s, u"noun"_s, u"Substantiv"_s, u"sustantivo"_s}},
        {u"PartOfSpeech_v"_s, {u"ige"_s, u"verb"_s, u"Verb"_s, u"verbo"_s}},
        {u"PartOfSpeech_a"_s, {u"melléknév"_s, u"adjective"_s, u"Adjektiv"_s, u"adjetivo"_s}},
        {u"PartOfSpeech_r"_s, {u"határozószó"_s, u"adverb"_s, u"Adverb"_s, u"adverbio"_s}},
    };
    return I18n::TranslationsOf(texts, name);
}

} // namespace Quibblix::GameScreen
