#pragma once

#include <QByteArray>
#include <QString>

namespace Quibblix::Net {

// A body as the debug log writes it: passwords, password hashes and session ids (the members P,
// O, N, H and S) become "***", so that the log holds no secret. A body that is no JSON object is
// written as its size only.
QString DebugLogBody(const QByteArray& body);

// A path as the debug log writes it: the segment that holds a session id (-1: none is known) and
// any segment equal to the current session's id become "***".
QString DebugLogPath(const QString& path, int sessionSegment, const QString& sessionId);

} // namespace Quibblix::Net
