/*
 * Checks the minutes:seconds text of a duration, asking twice per value to cover the first and the
 * repeated lookup.
 */
#include "common/DurationStringCache.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

TEST(DurationStringCache, MinutesWithinTheHourAndTwoDigitSeconds)
{
    struct Case {
        int seconds;
        QString text;
    };
    const Case cases[] = {
        {0, u"0:00"_s},     {5, u"0:05"_s},     {65, u"1:05"_s},     {599, u"9:59"_s},
        {3599, u"59:59"_s}, {3600, u"0:00"_s},  {3725, u"2:05"_s},   {10799, u"59:59"_s},
        {-5, u"-0:05"_s},   {-61, u"-1:01"_s},  {10800, u"?:??"_s},  {-10800, u"?:??"_s},
        {std::numeric_limits<int>::min(), u"?:??"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DurationStringCache::Get(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(DurationStringCache::Get(c.seconds), c.text) << c.seconds << " from the cache";
    }
}
