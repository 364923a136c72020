#pragma once

#include <QDateTime>

namespace Quibblix::Common {

// The time stamps of the shared records count from 0001-01-01 00:00 UTC: whole milliseconds in
// the party's slots, whole seconds in the party browser's lines. Both truncate.
class UtcTime {
public:
    // 0001-01-01 00:00 UTC, what a stamp of 0 stands for.
    static QDateTime MinValue();

    static qint64 ToMillisecondsSince0001(const QDateTime& time);
    static QDateTime FromMillisecondsSince0001(qint64 milliseconds);

    static qint64 ToSecondsSince0001(const QDateTime& time);
    static QDateTime FromSecondsSince0001(qint64 seconds);
};

} // namespace Quibblix::Common
