/*
 * Exercises a list of 64-bit slots that is read and written by index. The getters and setters work
 * on Values; OnSerializing trims that live list and copies it to ValuesArray, and OnDeSerializing
 * rebuilds Values from ValuesArray on the receiving side. Reading outside the list gives zero,
 * while writing past its end extends it.
 */
#include "common/ValueList.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace Quibblix::Common;

namespace {

ValueList WithValues(QList<qint64> values)
{
    ValueList list;
    list.Values = std::move(values);
    return list;
}

} // namespace

TEST(ValueList, ReadingPastTheEndGivesZeroAndNeverGrows)
{
    ValueList list = WithValues({4, -1, 9});
    EXPECT_EQ(list.GetLong(7), 0);
    EXPECT_EQ(list.GetInt(7), 0);
    EXPECT_FALSE(list.GetBool(7));
    EXPECT_EQ(list.GetLong(-1), 0);
    EXPECT_EQ(list.Values.size(), 3);
}

TEST(ValueList, WritingGrowsWithZerosUpToTheIndex)
{
    ValueList list = WithValues({4, -1, 9});
    list.SetInt(7, 1);
    EXPECT_EQ(list.Values, (QList<qint64>{4, -1, 9, 0, 0, 0, 0, 1}));
    // Slot 2 already exists, so the length stays 8: the call may lengthen the list but must not
    // cut it.
    list.EnsureListLengthForIndex(2);
    EXPECT_EQ(list.Values.size(), 8);
    EXPECT_THROW(list.SetLong(-1, 5), std::out_of_range);
}

TEST(ValueList, IntSlotsAreSignExtendedAndReadAsTheLowBits)
{
    ValueList list;
    list.SetInt(0, -5);
    EXPECT_EQ(list.GetLong(0), -5);
    EXPECT_EQ(list.GetInt(0), -5);
    // Bit 32 is set and the low 32 bits hold 7, so the int read drops the upper half and gives 7.
    list.SetLong(1, 0x1'0000'0007LL);
    EXPECT_EQ(list.GetInt(1), 7);
    EXPECT_TRUE(list.GetBool(1));
    list.SetLong(2, 0x1'0000'0000LL);
    EXPECT_EQ(list.GetInt(2), 0);
    EXPECT_TRUE(list.GetBool(2)) << "a boolean looks at the whole 64-bit slot";
}

TEST(ValueList, EncodingTrimsTrailingZerosButKeepsAnAllZeroList)
{
    struct Case {
        QList<qint64> values;
        QList<qint64> sent;
    };
    const Case cases[] = {
        {{5, 0, 0}, {5}},
        {{0, 0}, {0, 0}},
        {{}, {}},
        {{0, 3, 0, 1, 0}, {0, 3, 0, 1}},
        {{-1}, {-1}},
    };
    for (const Case& c : cases) {
        ValueList list = WithValues(c.values);
        list.OnSerializing();
        EXPECT_EQ(list.ValuesArray, c.sent);
        EXPECT_EQ(list.Values, c.sent) << "the live list is trimmed as well";
    }
}

TEST(ValueList, SixtyFourBitSlotsSurviveEncodeAndDecode)
{
    const qint64 timeStamp = 63'900'000'000'123LL;
    ValueList sent;
    sent.SetLong(5, timeStamp);
    sent.SetLong(6, std::numeric_limits<qint64>::min());
    sent.OnSerializing();

    ValueList received;
    // Only ValuesArray crosses over. Writing slot 5 first filled slots 0 to 4 with zeros, which
    // lie before non-zero values and so survive the trim: seven slots arrive.
    received.ValuesArray = sent.ValuesArray;
    received.OnDeSerializing();
    EXPECT_EQ(received.GetLong(5), timeStamp);
    EXPECT_EQ(received.GetLong(6), std::numeric_limits<qint64>::min());
    EXPECT_EQ(received.Values.size(), 7);
}
