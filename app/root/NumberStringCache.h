#pragma once

#include <QString>
#include <array>

namespace Quibblix::Root {

// The decimal texts of the small numbers that the game screen's counters show every frame,
// made once; other numbers are converted on each call.
class NumberStringCache {
public:
    static constexpr int MIN_CACHED = 0;
    static constexpr int MAX_CACHED = 200;

    NumberStringCache();

    QString Get(int number) const;

private:
    std::array<QString, MAX_CACHED - MIN_CACHED + 1> texts;
};

} // namespace Quibblix::Root
