/*
 * Checks a record that packs a symbol and three colour components into four characters, and reads
 * them back. Each component is scaled to a level from 0 to 63 and stored as one character. Bad
 * components are refused when encoding, while bad data is reported only when the part concerned is
 * read.
 */
#include "common/Error.h"
#include "common/UserSymbolInfo.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

namespace {

// The fallback text makes a missing error visible in the comparison.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.Message();
    }
    return u"no error"_s;
}

} // namespace

TEST(UserSymbolInfo, EncodesTheSymbolAndTruncatedColourLevels)
{
    const UserSymbolInfo info(QChar(0x00C2), 1.0f, 0.0f, 0.5f);
    // The characters are symbol, red, green, blue. 1.0 gives level 63, written as _, and 0.5 gives
    // 31.5, cut to 31 and written as V.
    EXPECT_EQ(info.Data, u"\u00C2_0V"_s);
    EXPECT_EQ(info.ToString(), info.Data);
    EXPECT_EQ(UserSymbolInfo::CreateDefault().Data, u"\u00C0ii_"_s);
    EXPECT_EQ(UserSymbolInfo::CreateDefault().Symbol(), QChar(UserSymbolInfo::DEFAULT_SYMBOL_CHAR));
    EXPECT_TRUE(UserSymbolInfo().Data.isEmpty()) << "a decoded record without symbol holds nothing";
}

TEST(UserSymbolInfo, DecodesLevelsOfSixtyThree)
{
    struct Case {
        char16_t character;
        float expected;
    };
    const Case cases[] = {{u'_', 1.0f}, {u'0', 0.0f}, {u'V', 31.0f / 63.0f}, {u'i', 44.0f / 63.0f}, {u'-', 62.0f / 63.0f}};
    for (const Case& c : cases) {
        const UserSymbolInfo info(u"\u00C2"_s + QChar(c.character) + u"00"_s);
        EXPECT_FLOAT_EQ(info.R(), c.expected) << char(c.character);
    }
}

TEST(UserSymbolInfo, AColourDoesNotSurviveEncodingExactly)
{
    const UserSymbolInfo info(QChar(0x00C5), 0.7f, 0.7f, 0.7f);
    // 0.7 * 63 is 44.1, cut to level 44, and 44 / 63 reads back as about 0.698.
    EXPECT_EQ(info.Data.mid(1), u"iii"_s);
    EXPECT_NEAR(info.G(), 0.698f, 0.0005f);
    EXPECT_NE(info.G(), 0.7f);
}

TEST(UserSymbolInfo, ComponentsOutsideTheUnitRangeAreRefused)
{
    EXPECT_THROW(UserSymbolInfo(QChar(0x00C2), 1.02f, 0, 0), std::out_of_range);
    EXPECT_THROW(UserSymbolInfo(QChar(0x00C2), 0, -0.5f, 0), std::out_of_range);
    // NaN compares false with both bounds, so a test for below 0 or above 1 alone would let it
    // through.
    EXPECT_THROW(UserSymbolInfo(QChar(0x00C2), 0, 0, std::numeric_limits<float>::quiet_NaN()), std::out_of_range);
}

TEST(UserSymbolInfo, ShortOrForeignDataRaisesTheCodeWithTheOffendingText)
{
    // Construction accepts two characters, and red can still be read. Only green, which has no
    // character, raises the error, with the whole data as its text.
    const UserSymbolInfo shortData(u"\u00C2V"_s);
    EXPECT_FLOAT_EQ(shortData.R(), 31.0f / 63.0f);
    EXPECT_EQ(ErrorOf([&] { shortData.G(); }), u"ERROR-7311 : \u00C2V"_s);
    EXPECT_EQ(shortData.Data, u"\u00C2V"_s);

    const UserSymbolInfo foreign(u"\u00C2*00"_s);
    // For a character outside the 64 known ones the text is that character alone.
    EXPECT_EQ(ErrorOf([&] { foreign.R(); }), u"ERROR-8375 : *"_s);
    EXPECT_EQ(ErrorOf([] { UserSymbolInfo().Symbol(); }), u"ERROR-7311 : "_s);
    EXPECT_EQ(ErrorOf([] { UserSymbolInfo().B(); }), u"ERROR-7311 : "_s);
}
