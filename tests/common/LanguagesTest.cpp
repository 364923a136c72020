/*
 * Checks that language names and ISO codes convert both ways, and that parsing accepts the exact
 * spelling only.
 */
#include "common/Languages.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

TEST(Languages, NamesAndIsoCodesRoundTripInEnumerationOrder)
{
    const QStringList names = {u"Magyar"_s, u"English"_s, u"Deutsch"_s, u"Espanol"_s};
    const QStringList codes = {u"HU"_s, u"EN"_s, u"DE"_s, u"ES"_s};
    // The lists follow the enumeration order, because i is cast to Languages; a language added to
    // LANGUAGE_COUNT needs an entry in both, or names[i] runs past the end.
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        const auto language = static_cast<Languages>(i);
        EXPECT_EQ(LanguageName(language), names[i]);
        EXPECT_EQ(LanguageIsoCode(language), codes[i]);
        EXPECT_EQ(ParseLanguageName(names[i]), language);
        EXPECT_EQ(ParseLanguageIsoCode(codes[i]), language);
    }
}

TEST(Languages, ParsingIsExact)
{
    for (const QString& bad : {u""_s, u"magyar"_s, u"Magyar "_s, u"Hungarian"_s, u"hu"_s, u"0"_s})
        EXPECT_FALSE(ParseLanguageName(bad).has_value()) << bad.toStdString();
    EXPECT_FALSE(ParseLanguageIsoCode(u"en").has_value());
}
