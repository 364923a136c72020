/*
 * Holds two integer bounds, stored as given without ordering them, and compares them member by
 * member.
 */
#pragma once

#include <QString>

namespace Quibblix::Common {

struct IntRange {
    int Min = 0;
    int Max = 0;

    IntRange() = default;
    IntRange(int min, int max) : Min(min), Max(max) {}

    // "1000-1000"
    QString ToString() const;

    friend bool operator==(const IntRange&, const IntRange&) = default;
};

} // namespace Quibblix::Common
