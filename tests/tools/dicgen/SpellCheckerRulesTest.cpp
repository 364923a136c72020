#include "tools/dicgen/SpellCheckerRules.h"

#include <gtest/gtest.h>

using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

TEST(SpellCheckerRules, ReadsTheStemsWithoutFlagsOrMorphology)
{
    EXPECT_EQ(SpellCheckerStems("4\nrosa/N\nRosa\nevtl.\njulio/Si\tpo:noun\n"),
              QSet<QString>({u"rosa"_s, u"Rosa"_s, u"evtl."_s, u"julio"_s}));
}

TEST(SpellCheckerRules, DropAbbreviationsTheSpellCheckerWritesWithAFullStopOnly)
{
    // Max is a word of its own besides the abbreviation max.; Okt and evtl are only abbreviations.
    const QSet<QString> stems = SpellCheckerStems("5\nevtl.\nOkt.\nmax.\nMax/S\nHaus/Tp\n");
    RuleReports reports;
    EXPECT_EQ(DropSpellCheckerAbbreviations({u"Haus"_s, u"evtl"_s, u"Okt"_s, u"Max"_s, u"Hose"_s}, stems, reports),
              QStringList({u"Haus"_s, u"Max"_s, u"Hose"_s}));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Removed, QStringList({u"evtl"_s, u"Okt"_s}));
}
