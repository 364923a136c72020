/*
 * Prepares message bodies and paths for the debug log, putting *** in place of chosen values.
 */
#include "net/agent/DebugLogText.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Quibblix::Net {

QString DebugLogBody(const QByteArray& body)
{
    QJsonDocument document = QJsonDocument::fromJson(body);
    // Arrays and text that does not parse end here too, leaving only the size.
    if (!document.isObject())
        return u"(%1 bytes)"_s.arg(body.size());
    QJsonObject object = document.object();
    for (const QString& secret : {u"P"_s, u"O"_s, u"N"_s, u"H"_s, u"S"_s})
        if (object.value(secret).isString())
            object.insert(secret, u"***"_s);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString DebugLogPath(const QString& path, int sessionSegment, const QString& sessionId)
{
    QStringList segments = path.split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i)
        if (i == sessionSegment || (!sessionId.isEmpty() && segments[i] == sessionId))
            segments[i] = u"***"_s;
    return segments.join(u'/');
}

} // namespace Quibblix::Net
