/*
 * Orders dotted version numbers by value rather than as text.
 */
#include "server/accounts/ClientVersion.h"

#include <QList>

namespace Quibblix::Server::Accounts {

namespace {

QList<qint64> Parts(QStringView version)
{
    QList<qint64> parts;
    for (const QStringView part : version.trimmed().split(u'.')) {
        bool ok = false;
        const qint64 number = part.toLongLong(&ok);
        // Negative and unreadable parts become 0, so "1.x.3" compares as 1.0.3.
        parts.append(ok && number > 0 ? number : 0);
    }
    return parts;
}

} // namespace

bool IsVersionOlder(QStringView version, QStringView than)
{
    const QList<qint64> mine = Parts(version);
    const QList<qint64> theirs = Parts(than);
    // The first differing part decides: "1.9" against "1.10" gives 9 < 10, so older; "1.2" against
    // "1.2.0" runs out equal, so not older.
    for (qsizetype i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
        const qint64 a = i < mine.size() ? mine[i] : 0;
        const qint64 b = i < theirs.size() ? theirs[i] : 0;
        if (a != b)
            return a < b;
    }
    return false;
}

} // namespace Quibblix::Server::Accounts
