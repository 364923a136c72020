/*
 * Passes a message to the Qt logging function of its level while the switch is on; noquote keeps
 * Qt from quoting and escaping the text.
 */
#include "common/Log.h"

#include <QDebug>

namespace Quibblix::Common {

void Log::Debug(const QString& message)
{
    if (IsEnabled())
        qDebug().noquote() << message;
}

void Log::Info(const QString& message)
{
    if (IsEnabled())
        qInfo().noquote() << message;
}

void Log::Warning(const QString& message)
{
    if (IsEnabled())
        qWarning().noquote() << message;
}

void Log::Error(const QString& message)
{
    if (IsEnabled())
        qCritical().noquote() << message;
}

} // namespace Quibblix::Common
