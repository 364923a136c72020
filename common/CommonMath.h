#pragma once

#include "common/CommonHelper.h"

#include <iterator>

namespace Quibblix::Common {

class CommonMath {
public:
    // Shuffles by 2 x n swaps of two uniformly drawn positions, from the shared generator.
    template <typename List>
    static void Mix(List& list)
    {
        const int n = static_cast<int>(std::size(list));
        for (int i = 0; i < 2 * n; ++i) {
            const int a = CommonHelper::GetRandomInt(0, n);
            const int b = CommonHelper::GetRandomInt(0, n);
            CommonHelper::Swap(list, a, b);
        }
    }

    // A modulo whose result lies in [0, m) for negative values too; m must be positive.
    static int SafeModuloInt(int value, int m);
    static float SafeModuloFloat(float value, float m);
};

} // namespace Quibblix::Common
