/*
 * Tests helpers for random numbers, swapping, joining lists to text, clamping, comma-separated
 * lists held in a string, and bit masks. The random tests work on one shared generator: they seed
 * it first and then compare sequences, so a helper that draws once more or once less shifts what
 * follows. The others compare results with tables or fixed values.
 */
#include "common/CommonHelper.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

namespace {

QList<int> Draws(int count)
{
    QList<int> draws;
    for (int i = 0; i < count; ++i)
        draws.append(CommonHelper::GetRandomInt(0, 1000000));
    return draws;
}

} // namespace

TEST(CommonHelperRandom, SeedingRepeatsTheSequence)
{
    CommonHelper::Seed(42);
    const QList<int> first = Draws(5);
    CommonHelper::Seed(42);
    EXPECT_EQ(Draws(5), first);
}

// Drawing nothing is part of the contract: had one of the three calls used up a number, the second
// run of Draws would come out shifted against the first.
TEST(CommonHelperRandom, EmptyRangeGivesTheMinimumWithoutDrawing)
{
    CommonHelper::Seed(7);
    const QList<int> expected = Draws(3);
    CommonHelper::Seed(7);
    EXPECT_EQ(CommonHelper::GetRandomInt(3, 3), 3);
    EXPECT_EQ(CommonHelper::GetRandomInt(5, 2), 5);
    EXPECT_EQ(CommonHelper::GetRandomFloat(2.5f, 1.0f), 2.5f);
    EXPECT_EQ(Draws(3), expected);
}

TEST(CommonHelperRandom, DrawsStayInTheirRange)
{
    CommonHelper::Seed(1);
    std::set<int> seen;
    // Enough draws that missing one of the three values is practically impossible. The upper bound
    // is excluded for integers, while the float check also admits it.
    for (int i = 0; i < 300; ++i) {
        const int value = CommonHelper::GetRandomInt(1, 4);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 4);
        seen.insert(value);
        const float f = CommonHelper::GetRandomFloat(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(CommonHelper::GetRandomFloat(1.5f, 1.5f), 1.5f);
}

TEST(CommonHelper, SwapExchangesTwoElements)
{
    QStringList list = {u"A"_s, u"B"_s, u"C"_s};
    CommonHelper::Swap(list, 0, 2);
    EXPECT_EQ(list, (QStringList{u"C"_s, u"B"_s, u"A"_s}));
    std::vector<int> numbers = {1, 2};
    CommonHelper::Swap(numbers, 0, 1);
    EXPECT_EQ(numbers, (std::vector<int>{2, 1}));
}

TEST(CommonHelper, ToStringList)
{
    const QStringList abc = {u"A"_s, u"B"_s, u"C"_s};
    struct Case {
        qsizetype startIndex;
        qsizetype maxItems;
        QString expected;
    };
    // An ellipsis in front says that elements before startIndex were left out, one at the end that
    // more follow. From index 1 with one item that gives ...B..., but a start at the end, index 3,
    // gives an empty text without dots.
    const Case cases[] = {
        {0, 2147483647, u"A, B, C"_s}, {0, 2, u"A, B..."_s}, {1, 1, u"...B..."_s}, {1, 5, u"...B, C"_s},
        {0, 0, u""_s},                 {3, 1, u""_s},        {2, 1, u"...C"_s},
        // A negative count shows no element but says that some were left out.
        {0, -1, u"..."_s},
        // A negative start counts as the first element: nothing before the list is read.
        {-1, 2, u"A, B..."_s},         {-5, 2147483647, u"A, B, C"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonHelper::ToStringList(abc, u", "_s, c.startIndex, c.maxItems), c.expected)
            << c.startIndex << " " << c.maxItems;
    EXPECT_EQ(CommonHelper::ToStringList(QStringList{}), u""_s);
    // The last argument replaces the closing ellipsis.
    EXPECT_EQ(CommonHelper::ToStringList(QList<int>{1, 2, 3}, u";"_s, 0, 2, u"+"_s), u"1;2+"_s);
}

TEST(CommonHelper, ClampAndClamp01)
{
    EXPECT_EQ(CommonHelper::Clamp(-3, 0, 10), 0);
    EXPECT_EQ(CommonHelper::Clamp(11, 0, 10), 10);
    EXPECT_EQ(CommonHelper::Clamp(4, 0, 10), 4);
    EXPECT_EQ(CommonHelper::Clamp01(-0.1f), 0.0f);
    EXPECT_EQ(CommonHelper::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(CommonHelper::Clamp01(0.25f), 0.25f);
}

TEST(CommonHelper, IndexOfValueMatchesWholeElementsOnly)
{
    struct Case {
        QString list;
        QString value;
        int expected;
    };
    // The result is a character position, not an element number: the B that stands alone in
    // AB,ABC,B is at 7. Case matters, the first match wins, and an empty value is not found even
    // where an element is empty.
    const Case cases[] = {
        {u"AB,ABC,B"_s, u"B"_s, 7}, {u"ABC"_s, u"AB"_s, -1},   {u"ABC"_s, u"BC"_s, -1},
        {u"A,B"_s, u"A,B"_s, -1},   {u"x,AB,AB"_s, u"AB"_s, 2}, {u"ab,AB"_s, u"AB"_s, 3},
        {u""_s, u"A"_s, -1},        {QString(), u"A"_s, -1},    {u"A,,B"_s, u""_s, -1},
        {u"A,,B"_s, u"B"_s, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonHelper::IndexOfValue(c.list, c.value), c.expected)
            << c.list.toStdString() << " / " << c.value.toStdString();
    EXPECT_EQ(CommonHelper::IndexOfValue(u"5,12,1"_s, 1), 5) << "numbers are compared by their text";
    EXPECT_EQ(CommonHelper::IndexOfValue(u"a;b"_s, u"b"_s, u';'), 2);
}

// A comma goes in only when the list is not empty and does not end in one already; a value that is
// there is added again.
TEST(CommonHelper, AppendWithValue)
{
    EXPECT_EQ(CommonHelper::AppendWithValue(u""_s, u"A"_s), u"A"_s);
    EXPECT_EQ(CommonHelper::AppendWithValue(QString(), 7), u"7"_s);
    EXPECT_EQ(CommonHelper::AppendWithValue(u"A,"_s, u"B"_s), u"A,B"_s);
    EXPECT_EQ(CommonHelper::AppendWithValue(u"A"_s, u"A"_s), u"A,A"_s);
}

TEST(CommonHelper, RemoveValueRepairsTheCommas)
{
    struct Case {
        QString list;
        QString value;
        QString expected;
    };
    // The neighbouring comma goes with the element, and only the first match is removed: A,B,A
    // without A leaves B,A. An empty value removes nothing.
    const Case cases[] = {
        {u"A,B,C"_s, u"B"_s, u"A,C"_s}, {u"A,B,C"_s, u"A"_s, u"B,C"_s}, {u"A,B,C"_s, u"C"_s, u"A,B"_s},
        {u"A"_s, u"A"_s, u""_s},        {u"A,B,A"_s, u"A"_s, u"B,A"_s}, {u"AB,B"_s, u"B"_s, u"AB"_s},
        {u"A,B"_s, u"X"_s, u"A,B"_s},   {u"A,B"_s, u""_s, u"A,B"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonHelper::RemoveValue(c.list, c.value), c.expected)
            << c.list.toStdString() << " - " << c.value.toStdString();
    // isNull is needed here, because comparing a null QString with an empty one gives equal.
    EXPECT_TRUE(CommonHelper::RemoveValue(QString(), u"A"_s).isNull());
    EXPECT_EQ(CommonHelper::RemoveValue(u"3,4"_s, 4), u"3"_s);
}

TEST(CommonHelper, Bits)
{
    EXPECT_EQ(CommonHelper::GetWithBitSet(0b0101, 0b0010, true), 0b0111);
    EXPECT_EQ(CommonHelper::GetWithBitSet(0b0111, 0b0110, false), 0b0001);
    EXPECT_EQ(CommonHelper::GetWithBitSet(0b0001, 0b0010, false), 0b0001);
    EXPECT_TRUE(CommonHelper::GetBit(0b1000, 0b1000));
    EXPECT_FALSE(CommonHelper::GetBit(0b0111, 0b1000));
    EXPECT_TRUE(CommonHelper::GetBit(0b0100, 0b1100)) << "any bit of the mask";
}
