/*
 * Holds the party browser's wording in four languages as one table, built on first use and
 * searched by name when the window is constructed.
 */
#include "lobby/PartyBrowserWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

// The order within an entry is Hungarian, English, German, Spanish, and the position alone marks
// the language. The names must match those the window's constructor asks for.
const std::vector<I18n::PlacedText>& PartyBrowserWindowTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Partik"_s, u"Parties"_s, u"Partien"_s, u"Partidas"_s}},
        {u"TextEmptyList"_s,
         {u"Most nincs nyitott parti. Indíts egyet!"_s, u"No open parties right now. Start one!"_s,
          u"Gerade gibt es keine offenen Partien. Starte eine!"_s, u"Ahora no hay partidas abiertas. ¡Empieza una!"_s}},
        {u"ButtonCreateParty"_s, {u"Új parti"_s, u"New party"_s, u"Neue Partie"_s, u"Nueva partida"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"SpokenOpen"_s,
         {u"nyitott, csatlakozhatsz"_s, u"open, you can join"_s, u"offen, du kannst beitreten"_s, u"abierta, puedes unirte"_s}},
        {u"SpokenClosed"_s,
         {u"zárt, már folyik"_s, u"closed, already under way"_s, u"geschlossen, läuft schon"_s, u"cerrada, ya en curso"_s}},
    };
    // A function-local static, so the reference outlives the call.
    return texts;
}

// An unknown name gives an empty list, not an error.
QStringList PartyBrowserWindowTranslations(const QString& name) { return I18n::TranslationsOf(PartyBrowserWindowTexts(), name); }

} // namespace Quibblix::Lobby
