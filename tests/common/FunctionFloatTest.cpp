/*
 * Tests a function given as x, y pairs in one flat list: linear between the points, constant
 * outside them. Malformed lists are refused in the constructor and an unanswerable x in Get, both
 * by throwing Error, whose message the tests compare.
 */
#include "common/Error.h"
#include "common/FunctionFloat.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

namespace {

QString ConstructionError(const QList<float>& points)
{
    try {
        FunctionFloat function(points);
    } catch (const Error& error) {
        return error.Message();
    }
    return u"no error"_s;
}

} // namespace

TEST(FunctionFloat, IsConstantOutsideAndLinearBetweenThePoints)
{
    const FunctionFloat function({500, 0.11f, 1125, 1});
    EXPECT_EQ(function.Get(400), 0.11f);
    EXPECT_EQ(function.Get(500), 0.11f);
    EXPECT_EQ(function.Get(2000), 1.0f);
    // Halfway between 500 and 1125, so the result is halfway too: 0.11 + 0.89 / 2 = 0.555.
    EXPECT_NEAR(function.Get(812.5f), 0.555f, 0.0001f);
    EXPECT_EQ(function.LastX(), 1125.0f);
}

TEST(FunctionFloat, SeveralSegments)
{
    const FunctionFloat function({0, 0, 1, 1, 2, 5, 3, 5});
    struct Case {
        float x;
        float y;
    };
    const Case cases[] = {{0.5f, 0.5f}, {1, 1}, {1.5f, 3}, {2, 5}, {2.5f, 5}, {-1, 0}, {4, 5}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(function.Get(c.x), c.y) << c.x;
}

// Equal or falling x values give ERROR-3672; an odd count, a single pair or an empty list gives
// ERROR-3658.
TEST(FunctionFloat, RefusesMalformedPoints)
{
    EXPECT_EQ(ConstructionError({1, 0, 1, 5}), u"ERROR-3672"_s);
    EXPECT_EQ(ConstructionError({2, 0, 1, 5}), u"ERROR-3672"_s);
    EXPECT_EQ(ConstructionError({0, 0, 1, 1, 1, 2}), u"ERROR-3672"_s);
    EXPECT_EQ(ConstructionError({1, 2, 3}), u"ERROR-3658"_s);
    EXPECT_EQ(ConstructionError({1, 2}), u"ERROR-3658"_s);
    EXPECT_EQ(ConstructionError({}), u"ERROR-3658"_s);
}

// NaN compares false with any number, so it is neither outside the points nor within a segment.
TEST(FunctionFloat, NotANumberFindsNoSegment)
{
    const FunctionFloat function({0, 0, 1, 1});
    try {
        function.Get(std::numeric_limits<float>::quiet_NaN());
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-9442"_s);
    }
}
