/*
 * Holds the fixed texts of the news popup in four languages and looks up the translations of one
 * by its name, for the header and the OK button.
 */
#include "windows/news/NewsTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::News {

const std::vector<I18n::PlacedText>& NewsTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"HeaderText"_s, {u"Hírek"_s, u"News"_s, u"Neuigkeiten"_s, u"Noticias"_s}},
        {u"ButtonOK"_s, {u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s}},
    };
    return texts;
}

QStringList NewsTranslations(const QString& name) { return I18n::TranslationsOf(NewsTexts(), name); }

} // namespace Quibblix::Windows::News
