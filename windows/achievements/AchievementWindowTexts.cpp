/*
 * Keeps the four-language texts of the achievement window and its popup in one table, and looks up
 * the translations of a single name in it.
 */
#include "windows/achievements/AchievementWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Achievements {

// The table is built on the first call and kept, so the returned reference stays valid for later
// callers.
const std::vector<I18n::PlacedText>& AchievementWindowTexts()
{
    // Magyar, English, Deutsch, Espanol. {0} of a tab is its count.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Érmek"_s, u"Achievements"_s, u"Erfolge"_s, u"Logros"_s}},
        {u"TabDone"_s, {u"Kész{0}"_s, u"Done{0}"_s, u"Erledigt{0}"_s, u"Hechos{0}"_s}},
        {u"TabCurrent"_s, {u"Folyamatban{0}"_s, u"Current{0}"_s, u"Aktuell{0}"_s, u"Actuales{0}"_s}},
        {u"TabFuture"_s, {u"Jövőbeli{0}"_s, u"Future{0}"_s, u"Künftig{0}"_s, u"Futuros{0}"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"PopupHeaderText"_s,
         {u"Új érem!"_s, u"New achievement!"_s, u"Neuer Erfolg!"_s, u"¡Nuevo logro!"_s}},
        {u"ButtonPopupOK"_s, {u"Szuper!"_s, u"Great!"_s, u"Super!"_s, u"¡Genial!"_s}},
    };
    return texts;
}

// Passed by name to PlaceTexts as its lookup, so a change of signature here also affects the
// popup's constructor.
QStringList AchievementWindowTranslations(const QString& name)
{
    return I18n::TranslationsOf(AchievementWindowTexts(), name);
}

} // namespace Quibblix::Windows::Achievements
