/*
 * Runs the vowel rule on one sample per language, since the same letter can count differently: Y
 * saves TYP in German but not GY in Hungarian.
 */
#include "tools/dicgen/VowelRule.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

TEST(VowelRule, DropsWhatHasNoVowelOfItsLanguage)
{
    struct Case {
        Languages language;
        QString words;
        QString kept;
    };
    // YD and YRS go although MY and RHYTHM stay, so a Y at the start does not save these English
    // words.
    const Case cases[] = {
        {Languages::English, u"MY RHYTHM YD YRS GS HF XV"_s, u"MY RHYTHM"_s},
        {Languages::Deutsch, u"ÖL TYP BZW PKW KM"_s, u"ÖL TYP"_s},
        // Y only ends digraphs in Hungarian: GY and NY are letter names.
        {Languages::Magyar, u"ÉG ŐR GY NY SZ TV"_s, u"ÉG ŐR"_s},
        {Languages::Espanol, u"YA HOY PCHS"_s, u"YA HOY"_s},
    };
    for (const Case& c : cases) {
        RuleReports reports;
        const QStringList words = c.words.split(u' ');
        const QStringList kept = DropWordsWithoutVowel(c.language, words, reports);
        EXPECT_EQ(kept, c.kept.split(u' ')) << LanguageIsoCode(c.language).toStdString();
        ASSERT_EQ(reports.size(), 1);
        // Every word is either kept or reported as removed, so none gets lost unnoticed.
        EXPECT_EQ(reports[0].Removed.size() + kept.size(), words.size());
    }
}
