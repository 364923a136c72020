#pragma once

#include <QList>

namespace Quibblix::Common {

// A piecewise-linear function of a float, given by its points; constant beyond the first and the last.
class FunctionFloat {
public:
    // The points as x0, y0, x1, y1, ...: at least two, x strictly increasing. Raises "ERROR-3658" for
    // a missing point or a lone x, "ERROR-3672" for an x not greater than the one before it.
    explicit FunctionFloat(const QList<float>& x_y_pairs);

    float Get(float x) const;
    float LastX() const { return xx[last]; }

private:
    QList<float> xx;
    QList<float> yy;
    qsizetype count = 0;
    qsizetype last = 0;
};

} // namespace Quibblix::Common
