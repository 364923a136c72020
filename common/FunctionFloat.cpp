/*
 * Checks and splits the points once, so that evaluation can rely on strictly increasing x values
 * and at least one segment.
 */
#include "common/FunctionFloat.h"

#include "common/Error.h"

namespace Quibblix::Common {

FunctionFloat::FunctionFloat(const QList<float>& x_y_pairs)
{
    if (x_y_pairs.size() < 4 || x_y_pairs.size() % 2 != 0)
        throw Error(QStringLiteral("ERROR-3658"));
    count = x_y_pairs.size() / 2;
    last = count - 1;
    for (qsizetype i = 0; i < count; ++i) {
        const float x = x_y_pairs[2 * i];
        // Written as a negation so that NaN is refused too.
        if (i > 0 && !(x > xx.back()))
            throw Error(QStringLiteral("ERROR-3672"));
        xx.append(x);
        yy.append(x_y_pairs[2 * i + 1]);
    }
}

float FunctionFloat::Get(float x) const
{
    if (x <= xx[0])
        return yy[0];
    if (x >= xx[last])
        return yy[last];
    for (qsizetype i = 0; i < last; ++i) {
        // The first right end not below x settles the segment, as x is already known to lie beyond
        // the left one.
        if (!(x <= xx[i + 1]))
            continue;
        if (x == xx[i + 1] || yy[i + 1] == yy[i])
            return yy[i + 1];
        // The divisor is positive because x increases strictly. Between (0, 0) and (10, 5), x = 4
        // gives a share of 0.4 and the result 2.
        const double share = static_cast<double>(x - xx[i]) / static_cast<double>(xx[i + 1] - xx[i]);
        return static_cast<float>(yy[i] + share * static_cast<double>(yy[i + 1] - yy[i]));
    }
    // Only a value that compares with nothing, such as NaN, gets here.
    throw Error(QStringLiteral("ERROR-9442"));
}

} // namespace Quibblix::Common
