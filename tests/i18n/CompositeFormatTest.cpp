/*
 * Checks a formatter that fills numbered placeholders from a list of arguments and returns no
 * value when the format is malformed or an argument is missing.
 */
#include "i18n/CompositeFormat.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Quibblix::I18n;
using namespace Qt::StringLiterals;

TEST(CompositeFormat, FillsPlaceholders)
{
    struct Case {
        QString Format;
        QVariantList Arguments;
        QString Expected;
    };
    // The zeros of a number format set the least digits, not counting the sign: -5 as 00 gives
    // -05, and 2.5 as 000 rounds up to 003. Width 4 pads on the left, -4 on the right.
    const Case cases[] = {
        {u"{0} days ago"_s, {3}, u"3 days ago"_s},
        {u"{1} before {0}, {1} again"_s, {u"a"_s, u"b"_s}, u"b before a, b again"_s},
        {u"no placeholder"_s, {1}, u"no placeholder"_s},
        {u"{{0}} is {0}"_s, {7}, u"{0} is 7"_s},
        {u"[{0,4}][{0,-4}]"_s, {u"ab"_s}, u"[  ab][ab  ]"_s},
        {u"{0}{1:0}:{2:00}"_s, {u"-"_s, 5, 7}, u"-5:07"_s},
        {u"{0:00}|{1:000}|{2:0}"_s, {-5, 2.5, 1.4}, u"-05|003|1"_s},
        {u"{0:00}"_s, {u"text"_s}, u"text"_s},
        {u"{0} {1}"_s, {true, 0.1}, u"True 0.1"_s},
        {u"{0}"_s, {std::numeric_limits<qulonglong>::max()}, u"18446744073709551615"_s},
        {u"{0}{1}%</color>"_s, {u"<#ff0000>"_s, 42}, u"<#ff0000>42%</color>"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompositeFormat(c.Format, c.Arguments), c.Expected) << c.Format.toStdString();
}

TEST(CompositeFormat, FailsOnMissingArgumentsAndMalformedBraces)
{
    const QString failing[] = {
        u"{2}"_s, u"{0} {2}"_s, u"{"_s, u"}"_s, u"a { b"_s, u"a } b"_s, u"{x}"_s, u"{}"_s, u"{0"_s,
        u"{0,}"_s, u"{0,x}"_s, u"{0:#.#}"_s, u"{99999999999}"_s, u"{-1}"_s,
    };
    // Two arguments make {2} the first index out of range.
    for (const QString& format : failing)
        EXPECT_FALSE(CompositeFormat(format, {1, 2}).has_value()) << format.toStdString();
    EXPECT_FALSE(CompositeFormat(u"{0}"_s, {}).has_value());
}
