/*
 * Counts answered requests and holds gauges in memory, and writes both as one Prometheus text
 * page. Record adds a request to its endpoint's entry, SetGauge overwrites a named value, and Page
 * only reads the two maps, so a scrape resets nothing. Both maps are ordered, which keeps
 * endpoints and gauges in the same order from page to page.
 */
#include "server/ops/Metrics.h"

#include <QString>
#include <sstream>

namespace Quibblix::Server {

namespace {

// A label value with the three characters the format escapes.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        // A raw line break would end the sample line early, so it becomes a backslash and an n.
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        escaped += c;
    }
    return escaped;
}

} // namespace

void Metrics::Record(std::string_view pathTemplate, Common::Responses::ErrorCodes code, double seconds)
{
    auto found = endpoints.find(pathTemplate);
    // The map can look up a string_view directly (std::less<>), so a std::string is built only for
    // an endpoint's first request.
    if (found == endpoints.end())
        found = endpoints.emplace(std::string(pathTemplate), Endpoint{}).first;
    Endpoint& endpoint = found->second;
    ++endpoint.CountByCode[qint32(code)];
    ++endpoint.Count;
    endpoint.SumSeconds += seconds;
    // Buckets are cumulative, as Prometheus expects: 0.003 s raises the 0.005 bucket and the
    // larger ones, but not 0.0025. A request of 2 s raises no bucket, only Count and SumSeconds,
    // and so shows under +Inf alone.
    for (std::size_t i = 0; i < BUCKET_BOUNDS.size(); ++i)
        if (seconds <= BUCKET_BOUNDS[i])
            ++endpoint.Buckets[i];
}

void Metrics::SetGauge(std::string_view name, std::string_view help, double value)
{
    auto found = gauges.find(name);
    // The help text is kept from the first call for a name; later calls change the value only.
    if (found == gauges.end())
        found = gauges.emplace(std::string(name), Gauge{std::string(help), 0}).first;
    found->second.Value = value;
}

std::string Metrics::Page() const
{
    std::ostringstream page;
    page << "# HELP quibblix_requests_total Requests answered, by endpoint and answer code.\n"
         << "# TYPE quibblix_requests_total counter\n";
    for (const auto& [name, endpoint] : endpoints)
        for (const auto& [code, count] : endpoint.CountByCode)
            page << "quibblix_requests_total{endpoint=\"" << Escaped(name) << "\",code=\""
                 << Common::Responses::ErrorCodeName(Common::Responses::ErrorCodes(code)).toStdString() << "\"} "
                 << count << "\n";
    page << "# HELP quibblix_request_duration_seconds Time from a request's arrival to its answer.\n"
         << "# TYPE quibblix_request_duration_seconds histogram\n";
    for (const auto& [name, endpoint] : endpoints) {
        const std::string label = "endpoint=\"" + Escaped(name) + "\"";
        for (std::size_t i = 0; i < BUCKET_BOUNDS.size(); ++i)
            page << "quibblix_request_duration_seconds_bucket{" << label << ",le=\"" << BUCKET_BOUNDS[i] << "\"} "
                 << endpoint.Buckets[i] << "\n";
        page << "quibblix_request_duration_seconds_bucket{" << label << ",le=\"+Inf\"} " << endpoint.Count << "\n"
             << "quibblix_request_duration_seconds_sum{" << label << "} " << endpoint.SumSeconds << "\n"
             << "quibblix_request_duration_seconds_count{" << label << "} " << endpoint.Count << "\n";
    }
    for (const auto& [name, gauge] : gauges)
        page << "# HELP quibblix_" << name << " " << gauge.Help << "\n"
             << "# TYPE quibblix_" << name << " gauge\n"
             << "quibblix_" << name << " " << gauge.Value << "\n";
    return page.str();
}

} // namespace Quibblix::Server
