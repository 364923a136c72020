/*
 * Turns one path parameter into its segment text; percent-encoded output is pure ASCII, so reading
 * it as Latin-1 loses nothing.
 */
#include "net/wire/Endpoints.h"

#include <QUrl>

namespace Quibblix::Wire::Endpoints {

QString PathSegment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString PathSegment(qint64 number)
{
    return QString::number(number);
}

QString PathSegment(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace Quibblix::Wire::Endpoints
