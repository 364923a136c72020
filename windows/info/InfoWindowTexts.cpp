#include "windows/info/InfoWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows {

const std::vector<I18n::PlacedText>& InfoWindowTexts()
{
    // Magyar, English, Deutsch, Espanol. {0} and {1} of the hint explanation open the colours of
    // a hinted word's first letter and of its other letters.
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
    };
    return texts;
}

QStringList InfoWindowTranslations(const QString& name) { return I18n::TranslationsOf(InfoWindowTexts(), name); }

} // namespace Quibblix::Windows
