#include "server/ops/RequestLog.h"

#include <cstdio>

namespace Quibblix::Server {

RequestLog::RequestLog(std::FILE* out) : out(out) {}

RequestLog::~RequestLog()
{
    Flush();
}

void RequestLog::Write(const QDateTime& nowUtc, std::string_view clientAddress, std::string_view method,
                       std::string_view pathTemplate, Common::Responses::ErrorCodes code, double seconds)
{
    // Methods other than GET and PUT are the client's own text: only their length is bounded.
    const std::string_view verb = method.substr(0, 16);
    char duration[32];
    std::snprintf(duration, sizeof duration, " %.3fms\n", seconds * 1000);
    AppendTime(nowUtc);
    pending += ' ';
    pending += clientAddress;
    pending += ' ';
    for (char c : verb)
        pending += (c >= 'A' && c <= 'Z') ? c : '?';
    pending += ' ';
    pending += pathTemplate;
    pending += ' ';
    pending += Common::Responses::ErrorCodeName(code).toStdString();
    pending += duration;
    if (pending.size() > 64 * 1024)
        Flush();
}

// The date and time to the second are formatted once a second; only the milliseconds change between.
void RequestLog::AppendTime(const QDateTime& nowUtc)
{
    const qint64 ms = nowUtc.toMSecsSinceEpoch();
    if (ms / 1000 != cachedSecond) {
        cachedSecond = ms / 1000;
        cachedText = QDateTime::fromSecsSinceEpoch(cachedSecond, Qt::UTC).toString(Qt::ISODate).toStdString();
        cachedText.pop_back(); // the "Z", which follows the milliseconds
    }
    char milliseconds[8];
    std::snprintf(milliseconds, sizeof milliseconds, ".%03dZ", int(ms % 1000));
    pending += cachedText;
    pending += milliseconds;
}

void RequestLog::Flush()
{
    if (pending.empty())
        return;
    std::fwrite(pending.data(), 1, pending.size(), out);
    std::fflush(out);
    pending.clear();
}

} // namespace Quibblix::Server
