#pragma once

#include <QDateTime>
#include <optional>

namespace Quibblix::Platform {

// The wall clock in UTC. Tests pin it to a moment and move it by hand, so that rules which
// compare dates (daily prizes, news, reminders) run the same on every day. Main thread only.
class UtcClock {
public:
    static QDateTime Now();

    static void SetNow(const QDateTime& moment);
    static void Advance(qint64 milliseconds);
    static void UseSystemTime();
    static bool IsPinned() { return pinned_.has_value(); }

private:
    static inline std::optional<QDateTime> pinned_;
};

} // namespace Quibblix::Platform
