#include "common/CommonMath.h"

#include <cmath>

namespace Quibblix::Common {

int CommonMath::SafeModuloInt(int value, int m)
{
    const int r = value % m;
    return r < 0 ? r + m : r;
}

float CommonMath::SafeModuloFloat(float value, float m)
{
    float r = std::fmod(value, m);
    if (r < 0)
        r += m;
    // A tiny negative remainder plus m can round up to m itself.
    return r >= m ? 0.0f : r;
}

} // namespace Quibblix::Common
