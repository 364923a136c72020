#pragma once

#include "net/wire/ErrorCodes.h"

#include <QDateTime>
#include <cstdio>
#include <string>
#include <string_view>

namespace Quibblix::Server {

// One line per request: time, client address, verb, the endpoint's path template, the answer's
// code and the duration. Only the template is written, never the path itself, so that no session
// id, user name or word reaches the log; bodies are never written. Lines are buffered and
// flushed by Flush (the server calls it every second and when it stops).
class RequestLog {
public:
    explicit RequestLog(std::FILE* out);
    ~RequestLog();

    void Write(const QDateTime& nowUtc, std::string_view clientAddress, std::string_view method,
               std::string_view pathTemplate, Common::Responses::ErrorCodes code, double seconds);
    void Flush();

private:
    void AppendTime(const QDateTime& nowUtc);

    std::FILE* out;
    std::string pending;
    qint64 cachedSecond = -1;
    std::string cachedText;
};

} // namespace Quibblix::Server
