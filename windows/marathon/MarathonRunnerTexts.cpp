/*
 * Holds the marathon-runner window's wording in one table of named rows, which the window reads by
 * name through MarathonRunnerTranslations and whose placeholders it fills when it is shown.
 */
#include "windows/marathon/MarathonRunnerTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Marathon {

// Built once, on the first call. The position in a row decides the language, and {0} has to stay
// in each translation: with a limit of 3 the English explanation ends "for a gap of up to 3 days."
const std::vector<I18n::PlacedText>& MarathonRunnerTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Maratonfutó"_s, u"Marathon runner"_s, u"Marathonläufer"_s, u"Maratoniano"_s}},
        {u"TextInfoUsingHintInMarathonRunnerAchievement"_s,
         {u"A Maratonfutó küldetés azokat a napokat számolja, amelyeken egymás után játszol. Ha ez be van "
          u"kapcsolva, minden kimaradt napot egy tipped ment meg, legfeljebb {0} napos kihagyásig."_s,
          u"The Marathon Runner mission counts the days you play in a row. With this switch on, each missed "
          u"day is saved by one of your hints, for a gap of up to {0} days."_s,
          u"Die Mission Marathonläufer zählt die Tage, an denen du nacheinander spielst. Ist dieser Schalter an, "
          u"rettet je ein Tipp einen verpassten Tag, bei einer Lücke von bis zu {0} Tagen."_s,
          u"La misión Maratoniano cuenta los días que juegas seguidos. Con este interruptor activado, cada día "
          u"perdido se salva con una de tus pistas, para huecos de hasta {0} días."_s}},
        {u"MarathonRunnerToggleSwitch"_s,
         {u"Kimaradt nap mentése tippel"_s, u"Save a missed day with a hint"_s, u"Verpassten Tag mit Tipp retten"_s,
          u"Salvar un día perdido con una pista"_s}},
        {u"TextCurrentHintCount"_s, {u"Tippjeid: {0}"_s, u"Your hints: {0}"_s, u"Deine Tipps: {0}"_s, u"Tus pistas: {0}"_s}},
        {u"ButtonBack"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
    };
    return texts;
}

// The window passes this function to Lobby::PlaceTexts and also calls it for its switch and back
// button, so the row names must match the ones used there.
QStringList MarathonRunnerTranslations(const QString& name) { return I18n::TranslationsOf(MarathonRunnerTexts(), name); }

} // namespace Quibblix::Windows::Marathon
