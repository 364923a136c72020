#pragma once

#include "net/wire/ErrorCodes.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Quibblix::Server {

// Counters and gauges of the running server, written as a Prometheus text page. Used from the
// io_context's thread only.
class Metrics {
public:
    // One answered request: its endpoint's path template, its code and how long it took.
    void Record(std::string_view pathTemplate, Common::Responses::ErrorCodes code, double seconds);

    // A value that goes up and down (parties, players online, bots...). The name follows
    // Prometheus' rules ([a-z_]+) and gets the "quibblix_" prefix on the page.
    void SetGauge(std::string_view name, std::string_view help, double value);

    // The page, in the text exposition format 0.0.4.
    std::string Page() const;

private:
    static constexpr std::array<double, 12> BUCKET_BOUNDS{0.0001, 0.00025, 0.0005, 0.001, 0.0025, 0.005,
                                                           0.01,   0.025,   0.05,   0.1,   0.5,    1.0};
    struct Endpoint {
        std::map<qint32, quint64> CountByCode;
        std::array<quint64, BUCKET_BOUNDS.size()> Buckets{};
        quint64 Count = 0;
        double SumSeconds = 0;
    };
    struct Gauge {
        std::string Help;
        double Value = 0;
    };

    std::map<std::string, Endpoint, std::less<>> endpoints;
    std::map<std::string, Gauge, std::less<>> gauges;
};

} // namespace Quibblix::Server
