#pragma once

#include <QString>

namespace Quibblix::Common {

// Durations as the round clocks show them: minutes within the hour and two-digit seconds, a minus
// sign for negative values. The texts are built once per value; used from the main thread only.
class DurationStringCache {
public:
    // Magnitudes from this many seconds up are shown as "?:??".
    static constexpr int UNKNOWN_FROM_SEC = 10800;

    static QString Get(int seconds);
};

} // namespace Quibblix::Common
