#include "tools/dicgen/NameRules.h"

#include <gtest/gtest.h>

using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

namespace {

QStringList Words(const QString& text)
{
    return text.split(u' ');
}

} // namespace

TEST(NameRules, GermanNamesGoUnlessTheListShowsThemAsNouns)
{
    // Koch has an umlaut plural, Müller a dative plural, Frauen is the plural of Frau; Berlin and
    // Anna have only their genitives, which go with them. Berliner is no name of the lists.
    const QStringList entries =
        Words(u"Haus Koch Köche Müller Müllern Berlin Berliner Berlins Anna Annas Frau Frauen kochen"_s);
    RuleReports reports;
    EXPECT_EQ(DropGermanNames(entries, Words(u"Koch Müller Berlin Anna Frauen"_s), reports),
              Words(u"Haus Koch Köche Müller Müllern Berliner Frau Frauen kochen"_s));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Removed, Words(u"Berlin Anna Berlins Annas"_s));
    EXPECT_EQ(reports[0].Kept, Words(u"Koch Müller Frauen"_s));
}

TEST(NameRules, SpanishNamesGoUnlessTheSpellCheckerOrTheListShowsThemAsWords)
{
    const QSet<QString> stems = {u"rosa"_s, u"Rosa"_s, u"Pablo"_s, u"julio"_s, u"Mora"_s};
    RuleReports reports;
    const QStringList entries = Words(u"rosa pablo mesa julio Toledo mora moras paterna paternas hurtado hurtar ana ano"_s);
    EXPECT_EQ(DropSpanishNames(entries, Words(u"Rosa Pablo Julio Toledo Mora Paterna Hurtado Ana"_s), stems, reports),
              Words(u"rosa mesa julio Toledo mora moras paterna paternas hurtado hurtar ano"_s));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Removed, Words(u"pablo ana"_s)) << "a word of the other gender does not make a name a word";
    EXPECT_EQ(reports[0].Kept, Words(u"rosa julio mora paterna hurtado"_s));
}
