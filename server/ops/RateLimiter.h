#pragma once

#include <QtGlobal>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quibblix::Server {

class ConfigSection;

// A bucket holds up to Burst tokens and gains PerSecond of them each second; a request takes one.
struct TokenBucketRule {
    double Burst = 0;
    double PerSecond = 0;
};

struct RateLimits {
    bool Enabled = true;
    // Every request of an address.
    TokenBucketRule General{200, 40};
    // Requests of these endpoints also take a token from their own, smaller bucket.
    std::map<std::string, TokenBucketRule, std::less<>> PerEndpoint{
        {"Login", {10, 1.0 / 30}},
        {"RegisterUser", {5, 1.0 / 300}},
        {"ResetPassword", {3, 1.0 / 300}},
        {"GetIAmNotRobotPuzzle", {10, 1.0 / 30}},
    };
    // How long an address that ran a bucket dry is refused.
    qint64 BlockMs = 120'000;
};

// [limits]: enabled, burst, per_second, block_seconds; [limits.<Endpoint>]: burst, per_minute.
RateLimits ReadRateLimits(const ConfigSection& limits);

// Per-address token buckets. An address that empties one is blocked for BlockMs from that moment;
// its requests during the block are refused and do not extend it, and it starts afresh after.
class RateLimiter {
public:
    explicit RateLimiter(RateLimits limits);

    // Whether the request may go on; takes its tokens when it may.
    bool Admit(const std::string& address, std::string_view endpointName, qint64 nowMs);

    // Drops what is known of addresses whose buckets have refilled and that are not blocked.
    void Sweep(qint64 nowMs);
    std::size_t TrackedAddresses() const { return addresses.size(); }

private:
    struct Bucket {
        double Tokens = 0;
        qint64 UpdatedMs = 0;
    };
    struct Address {
        Bucket General;
        std::map<std::string_view, Bucket> PerEndpoint;
        qint64 BlockedUntilMs = 0;
    };

    static bool Take(Bucket& bucket, const TokenBucketRule& rule, qint64 nowMs);
    static bool IsFull(const Bucket& bucket, const TokenBucketRule& rule, qint64 nowMs);

    RateLimits limits;
    std::unordered_map<std::string, Address> addresses;
};

} // namespace Quibblix::Server
