#include "tools/dicgen/EnglishRules.h"

#include <gtest/gtest.h>

using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

namespace {

QStringList Words(const QString& text)
{
    return text.split(u' ');
}

const RuleReport* ReportOf(const RuleReports& reports, QStringView rulePrefix)
{
    for (const RuleReport& report : reports) {
        if (report.Rule.startsWith(rulePrefix))
            return &report;
    }
    return nullptr;
}

} // namespace

TEST(EnglishRules, RemoveAbbreviationsNumeralsAndContractionsButNotWords)
{
    const QStringList large = Words(u"CAT CATS MY MIX MIXES MIXING XIV II EDUC OBOE RECD GOVT WARMTH TRANSF"_s);
    const QStringList standard = Words(u"CAT CATS MY MIX MIXES MIXING XIV II RECD GOVT WARMTH"_s);
    RuleReports reports;
    // OBOE is the large list's only and short, like EDUC: the standard-size list decides.
    EXPECT_EQ(ApplyEnglishRules(large, standard, reports), Words(u"CAT CATS MY MIX MIXES MIXING WARMTH"_s));

    const RuleReport* numerals = ReportOf(reports, u"Roman");
    ASSERT_NE(numerals, nullptr);
    EXPECT_EQ(numerals->Removed, Words(u"XIV II"_s));
    EXPECT_EQ(numerals->Kept, Words(u"MIX"_s));
    EXPECT_EQ(ReportOf(reports, u"short")->Removed, Words(u"EDUC OBOE"_s));
    // Nothing the list inflects ends in CD, VT or NSF; WARMTH is a long word of the standard list,
    // and MY ends in a vowel.
    const RuleReport* contractions = ReportOf(reports, u"ending");
    ASSERT_NE(contractions, nullptr);
    EXPECT_EQ(contractions->Removed, Words(u"RECD GOVT TRANSF"_s));
    EXPECT_EQ(contractions->Kept, Words(u"WARMTH"_s));
}
