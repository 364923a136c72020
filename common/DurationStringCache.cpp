/*
 * Formats a duration on its first request and afterwards serves it from a cache keyed by the
 * signed seconds.
 */
#include "common/DurationStringCache.h"

#include <QHash>
#include <cstdlib>

namespace Quibblix::Common {

QString DurationStringCache::Get(int seconds)
{
    // Widened first, because the magnitude of the smallest int does not fit in an int.
    const qint64 magnitude = std::llabs(static_cast<qint64>(seconds));
    if (magnitude >= UNKNOWN_FROM_SEC)
        return QStringLiteral("?:??");
    static QHash<int, QString> cache;
    // A missing key is inserted as an empty text, which marks it as not built yet. For example,
    // -65 becomes "-1:05".
    QString& text = cache[seconds];
    if (text.isEmpty()) {
        text = QStringLiteral("%1%2:%3")
                   .arg(seconds < 0 ? QStringLiteral("-") : QString())
                   .arg(magnitude / 60 % 60)
                   .arg(magnitude % 60, 2, 10, QChar(u'0'));
    }
    return text;
}

} // namespace Quibblix::Common
