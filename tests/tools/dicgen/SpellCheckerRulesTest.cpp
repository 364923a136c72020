/*
 * Works on small spell-checker dictionaries written inline: a count, then a stem per line, with
 * flags after a slash. The stems read from them feed the abbreviation rule, and together with an
 * affix file they give the suffix forms.
 */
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
    // Hose stays although the stems lack it altogether: a word goes only when its form with the
    // full stop is a stem and its bare form is not.
    EXPECT_EQ(DropSpellCheckerAbbreviations({u"Haus"_s, u"evtl"_s, u"Okt"_s, u"Max"_s, u"Hose"_s}, stems, reports),
              QStringList({u"Haus"_s, u"Max"_s, u"Hose"_s}));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Removed, QStringList({u"evtl"_s, u"Okt"_s}));
}

TEST(SpellCheckerRules, SuffixFlagsMakeTheirFormsOfTheStemsThatCarryThem)
{
    // An SFX rule names its flag, the ending to strip (0 for none), the ending to add and the
    // condition on the stem's end. So paterno gives paterna, jefe passes [^u]e and gives jefa, and
    // ladrón gives ladrona.
    const QByteArray aff = "SET UTF-8\nSFX G Y 4\nSFX G o a o\nSFX G e a [^u]e\nSFX G 0 a [dlrz]\nSFX G ón ona ón\n"
                           "SFX S Y 1\nSFX S 0 s [aeiou]\n";
    const QByteArray dic = "6\npaterno/GS\nmoro/GS\njefe/G\nladrón/G\nmarqués/S\npatricio/GS\n";
    const QSet<QString> forms = SpellCheckerStemsAndSuffixForms(dic, aff, u"G"_s, {u"patricio"_s});
    EXPECT_EQ(forms, (QSet<QString>{u"paterno"_s, u"paterna"_s, u"moro"_s, u"mora"_s, u"jefe"_s, u"jefa"_s, u"ladrón"_s,
                                    u"ladrona"_s, u"marqués"_s, u"patricio"_s}))
        << "only the flags asked for, where their condition holds, and none of a skipped stem";
}
