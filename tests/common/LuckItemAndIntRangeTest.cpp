/*
 * Tests how prize items turn values of several types into text, and how an integer range prints.
 */
#include "common/IntRange.h"
#include "common/LuckItem.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

TEST(LuckItem, KeepsAnyValueAsText)
{
    EXPECT_EQ(LuckItem(LuckItem::Types::Letter, u"Q"_s).Value, u"Q"_s);
    EXPECT_EQ(LuckItem(LuckItem::Types::Star, 25).Value, u"25"_s);
    EXPECT_EQ(LuckItem(LuckItem::Types::Multiplier, 2.5).Value, u"2.5"_s);
    // Widened to double, 0.1f is about 0.100000001; those extra digits must not show.
    EXPECT_EQ(LuckItem(LuckItem::Types::Multiplier, 0.1f).Value, u"0.1"_s);
    // Seven digits must not switch to an exponent, as a format with six significant digits would.
    EXPECT_EQ(LuckItem(LuckItem::Types::Star, 1234567.0).Value, u"1234567"_s);
    EXPECT_EQ(LuckItem(LuckItem::Types::Letter, QChar(u'\u0150')).Value, u"\u0150"_s);
    EXPECT_TRUE(LuckItem(LuckItem::Types::None, nullptr).Value.isNull());
    EXPECT_EQ(LuckItem(LuckItem::Types::Multiplier, 3).ToString(), u"Multiplier 3"_s);
    EXPECT_EQ(LuckItem(LuckItem::Types::Star, u"10"_s).ToString(), u"Star 10"_s);
    // A value outside the enumeration is named by its number.
    EXPECT_EQ(LuckItem::TypeName(static_cast<LuckItem::Types>(9)), u"9"_s);
}

TEST(LuckItem, DefaultIsNoPrize)
{
    const LuckItem decoded;
    EXPECT_EQ(decoded.Type, LuckItem::Types::None);
    EXPECT_TRUE(decoded.Value.isNull());
}

TEST(IntRange, TextForm)
{
    EXPECT_EQ(IntRange(1000, 1000).ToString(), u"1000-1000"_s);
    EXPECT_EQ(IntRange(-5, 20).ToString(), u"-5-20"_s);
}
