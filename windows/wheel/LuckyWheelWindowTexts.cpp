/*
 * Holds the window's wording as a table from a text's name to its translations, which the window
 * looks up by name for its labels, buttons and countdown.
 */
#include "windows/wheel/LuckyWheelWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Wheel {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The countdown picks its day format by the current language's number, so the order of
// translations must match that numbering.
const std::vector<I18n::PlacedText>& LuckyWheelWindowTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Szerencsekerék"_s, u"Lucky wheel"_s, u"Glücksrad"_s, u"Rueda de la suerte"_s}},
        {u"ButtonStart"_s, {u"Pörgesd meg!"_s, u"Spin it!"_s, u"Dreh es!"_s, u"¡Gírala!"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"TextLoading"_s, {u"Betöltés…"_s, u"Loading…"_s, u"Wird geladen…"_s, u"Cargando…"_s}},
        {u"TextNextGenerationTimeLeft"_s,
         {u"Következő pörgetés: {0}"_s, u"Next spin in {0}"_s, u"Nächster Dreh in {0}"_s, u"Próximo giro en {0}"_s}},
        // Days before the hours of the countdown.
        {u"DaysFormat"_s, {u"{0} nap"_s, u"{0} d"_s, u"{0} T"_s, u"{0} d"_s}},
    };
    return texts;
}

QStringList LuckyWheelWindowTranslations(const QString& name) { return I18n::TranslationsOf(LuckyWheelWindowTexts(), name); }

} // namespace Quibblix::Windows::Wheel
