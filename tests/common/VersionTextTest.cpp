/*
 * Checks the ordering of dotted version texts. Compare gives -1, 0 or 1 after going through the
 * parts as numbers, and IsOlder answers whether the first version comes before the second.
 */
#include "common/VersionText.h"

#include <QString>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::VersionText;

TEST(VersionTextTest, ComparesPartByPartByValue)
{
    struct Case {
        QString a;
        QString b;
        int order;
    };
    // The parts made of twenty nines do not fit in 64 bits, yet they must compare as equal so that
    // .1 against .2 decides.
    const Case cases[] = {
        {u"1.9"_s, u"1.10"_s, -1},       // text order would say the opposite
        {u"1.10.2"_s, u"1.10.10"_s, -1},
        {u"2.0"_s, u"1.99.99"_s, 1},
        {u"1.2"_s, u"1.2.0"_s, 0},        // a missing part is 0
        {u"1.02"_s, u"1.2"_s, 0},
        {u"1.2.1"_s, u"1.2"_s, 1},
        {u"1.0-beta"_s, u"1.0"_s, 1},     // text after the number orders after none
        {u"1.0-alpha"_s, u"1.0-beta"_s, -1},
        {u"99999999999999999999.1"_s, u"99999999999999999999.2"_s, -1},
        {u" 1.3 "_s, u"1.3"_s, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionText::Compare(c.a, c.b), c.order) << c.a.toStdString() << " vs " << c.b.toStdString();
        // With the arguments swapped the sign must flip, so each row tests both directions.
        EXPECT_EQ(VersionText::Compare(c.b, c.a), -c.order) << c.b.toStdString() << " vs " << c.a.toStdString();
    }
}

TEST(VersionTextTest, NoKnownVersionIsNeverNewer)
{
    EXPECT_TRUE(VersionText::IsOlder(u"1.9"_s, u"1.10"_s));
    EXPECT_FALSE(VersionText::IsOlder(u"1.10"_s, u"1.10"_s));
    // A blank second text counts as no known version, and nothing is older than that.
    EXPECT_FALSE(VersionText::IsOlder(u"1.10"_s, u""_s));
    EXPECT_FALSE(VersionText::IsOlder(u"1.10"_s, u"  "_s));
}

} // namespace
} // namespace Quibblix::Test
