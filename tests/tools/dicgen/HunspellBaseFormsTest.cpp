#include "tools/dicgen/HunspellBaseForms.h"
#include "tools/dicgen/GenerationError.h"
#include "tools/dicgen/SourceWordLists.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

using namespace Quibblix::DicGen;
using namespace Quibblix::Test;
using namespace Qt::StringLiterals;

TEST(HunspellBaseForms, KeepsTheStemsThatAreWordsOnTheirOwn)
{
    RuleReports reports;
    const QStringList stems = HunspellBaseForms(ReadWholeFile(FixturePath(u"dicgen/tiny.dic"_s)),
                                                ReadWholeFile(FixturePath(u"dicgen/tiny.aff"_s)), &reports);
    // Left out: üzelm (needs an affix), forogod (forbidden), agrár (only in compounds),
    // mennek (inflected), lovak (a form of another stem), János (a name), ún. (abbreviation),
    // tör (substandard), látá (an old form of lát). The derived ünneplés stays, and so do the
    // irregular verb lát and viszontlát with its preverb, whose dictionary form the morphology
    // gives as an inflection; the phrase is the normaliser's to drop.
    EXPECT_EQ(stems, QStringList({u"ház"_s, u"ünneplés"_s, u"ütközik"_s, u"kutya"_s, u"üzem közben"_s, u"ír"_s,
                                  u"lát"_s, u"viszontlát"_s}));

    // Each rule's report says what it removed and what it looked at but kept.
    ASSERT_EQ(reports.size(), 4);
    EXPECT_EQ(reports[0].Removed, QStringList({u"üzelm"_s, u"forogod"_s, u"agrár"_s, u"tör"_s}));
    EXPECT_EQ(reports[1].Removed, QStringList({u"János"_s, u"ún."_s}));
    EXPECT_EQ(reports[2].Removed, QStringList({u"mennek"_s}));
    EXPECT_EQ(reports[2].Kept, QStringList({u"lát"_s, u"viszontlát"_s}));
    EXPECT_EQ(reports[3].Removed, QStringList({u"lovak"_s, u"látá"_s}));
    EXPECT_EQ(reports[3].Kept, QStringList({u"ünneplés"_s, u"viszontlát"_s}));
}

TEST(HunspellBaseForms, RejectsAliasesTheAffixFileLacks)
{
    EXPECT_THROW(HunspellBaseForms("1\nház/9\n", "AF 1\nAF Ab\n"), GenerationError);
    EXPECT_THROW(HunspellBaseForms("1\nház\t7\n", "AM 1\nAM po:noun\n"), GenerationError);
}

TEST(HunspellBaseForms, RefusesFlagTypesItDoesNotUnderstand)
{
    EXPECT_THROW(HunspellBaseForms("1\nház/1234\n", "FLAG num\n"), GenerationError);
}
