/*
 * Holds the ranking window's texts in four languages, including the words spoken after a row's
 * counts, and finds the translations of one by name.
 */
#include "windows/ranking/RankingWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Ranking {

// The table is built on the first call and then shared by reference. The {0} of LastNDaysText is
// filled from the server's answer: 7 gives "Players of the last 7 days".
const std::vector<I18n::PlacedText>& RankingWindowTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Ranglista"_s, u"Leaderboard"_s, u"Bestenliste"_s, u"Clasificación"_s}},
        {u"LastNDaysText"_s,
         {u"Az elmúlt {0} nap játékosai"_s, u"Players of the last {0} days"_s, u"Spieler der letzten {0} Tage"_s,
          u"Jugadores de los últimos {0} días"_s}},
        {u"ButtonClose"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"SpokenAchievements"_s, {u"teljesítmény"_s, u"achievements"_s, u"Erfolge"_s, u"logros"_s}},
        {u"SpokenStars"_s, {u"csillag"_s, u"stars"_s, u"Sterne"_s, u"estrellas"_s}},
    };
    return texts;
}

QStringList RankingWindowTranslations(const QString& name)
{
    return I18n::TranslationsOf(RankingWindowTexts(), name);
}

} // namespace Quibblix::Windows::Ranking
