/*
 * Tests in-place shuffling and a modulo that stays non-negative. The shuffle draws from
 * CommonHelper's generator, so both shuffle tests seed it twice with one value and compare what
 * comes out.
 */
#include "common/CommonHelper.h"
#include "common/CommonMath.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

TEST(CommonMath, MixKeepsTheElementsAndDependsOnTheSharedGenerator)
{
    const QStringList letters = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s};
    CommonHelper::Seed(3);
    QStringList first = letters;
    CommonMath::Mix(first);
    CommonHelper::Seed(3);
    QStringList second = letters;
    CommonMath::Mix(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, letters);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, letters);

    QStringList empty;
    CommonMath::Mix(empty);
    EXPECT_TRUE(empty.isEmpty());
}

// Three elements mean 3 * 2 swaps with two draws each, the 12 calls below. If Mix drew another
// number of times, the next value would almost surely differ.
TEST(CommonMath, MixDrawsTwoPositionsPerSwapAndTwoSwapsPerElement)
{
    CommonHelper::Seed(11);
    QList<int> list = {1, 2, 3};
    CommonMath::Mix(list);
    const int next = CommonHelper::GetRandomInt(0, 1000000);
    CommonHelper::Seed(11);
    for (int i = 0; i < 12; ++i)
        CommonHelper::GetRandomInt(0, 3);
    EXPECT_EQ(CommonHelper::GetRandomInt(0, 1000000), next);
}

TEST(CommonMath, SafeModuloStaysInZeroToM)
{
    struct IntCase {
        int value;
        int m;
        int expected;
    };
    // C++ gives -7 % 3 as -1; the expected answer is that plus 3.
    const IntCase ints[] = {{7, 3, 1}, {-1, 3, 2}, {-3, 3, 0}, {-7, 3, 2}, {0, 5, 0}, {4, 5, 4}};
    for (const IntCase& c : ints)
        EXPECT_EQ(CommonMath::SafeModuloInt(c.value, c.m), c.expected) << c.value << " mod " << c.m;

    struct FloatCase {
        float value;
        float m;
        float expected;
    };
    // In float, -1e-10 + 1 rounds to exactly 1, which is no longer below m; the last row requires
    // 0 for it.
    const FloatCase floats[] = {{7.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}, {-4, 2, 0}, {1, 2, 1}, {-1e-10f, 1, 0}};
    for (const FloatCase& c : floats) {
        const float r = CommonMath::SafeModuloFloat(c.value, c.m);
        EXPECT_FLOAT_EQ(r, c.expected) << c.value << " mod " << c.m;
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, c.m);
    }
}
