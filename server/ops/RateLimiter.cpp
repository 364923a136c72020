/*
 * Limits requests per address with token buckets that refill without a timer: Take works out the
 * gain from the time since the bucket's last use. Admit charges the general bucket and, for
 * endpoints with a rule, their own one too, and a bucket without a whole token starts the block.
 * Sweep forgets addresses whose state no longer differs from a new one's, so that the map does not
 * keep every address ever seen.
 */
#include "server/ops/RateLimiter.h"

#include "server/ops/Config.h"

#include <algorithm>

namespace Quibblix::Server {

RateLimits ReadRateLimits(const ConfigSection& section)
{
    RateLimits limits;
    limits.Enabled = section.Flag("enabled", limits.Enabled);
    limits.General.Burst = double(section.Integer("burst", qint64(limits.General.Burst), 1, 1'000'000'000));
    limits.General.PerSecond = section.Number("per_second", limits.General.PerSecond, 0.001, 1e9);
    limits.BlockMs = section.Integer("block_seconds", limits.BlockMs / 1000, 1, 86'400) * 1000;
    // Only endpoints already in the default table are looked up, so a section for another endpoint
    // adds no rule.
    for (auto& [endpoint, rule] : limits.PerEndpoint) {
        const ConfigSection own = section.Section(endpoint);
        rule.Burst = double(own.Integer("burst", qint64(rule.Burst), 1, 1'000'000'000));
        // Configured per minute but stored per second: Login's default of 1/30 is passed as 2 per
        // minute, and the result is divided by 60 again.
        rule.PerSecond = own.Number("per_minute", rule.PerSecond * 60, 0.001, 1e9) / 60;
    }
    return limits;
}

RateLimiter::RateLimiter(RateLimits limits) : limits(std::move(limits)) {}

bool RateLimiter::Take(Bucket& bucket, const TokenBucketRule& rule, qint64 nowMs)
{
    // A clock that steps back counts as no time passed, so it takes no tokens away.
    const double elapsedSec = double(std::max<qint64>(0, nowMs - bucket.UpdatedMs)) / 1000;
    bucket.Tokens = std::min(rule.Burst, bucket.Tokens + elapsedSec * rule.PerSecond);
    bucket.UpdatedMs = nowMs;
    if (bucket.Tokens < 1)
        return false;
    bucket.Tokens -= 1;
    return true;
}

bool RateLimiter::IsFull(const Bucket& bucket, const TokenBucketRule& rule, qint64 nowMs)
{
    return bucket.Tokens + double(nowMs - bucket.UpdatedMs) / 1000 * rule.PerSecond >= rule.Burst;
}

bool RateLimiter::Admit(const std::string& address, std::string_view endpointName, qint64 nowMs)
{
    if (!limits.Enabled)
        return true;
    auto [entry, added] = addresses.try_emplace(address);
    Address& state = entry->second;
    if (added)
        state.General = {limits.General.Burst, nowMs};
    if (nowMs < state.BlockedUntilMs)
        return false;
    if (state.BlockedUntilMs != 0) {
        // The block is over: the address starts with full buckets, as a new one would.
        state = Address{{limits.General.Burst, nowMs}, {}, 0};
    }
    bool admitted = Take(state.General, limits.General, nowMs);
    if (const auto rule = limits.PerEndpoint.find(endpointName); rule != limits.PerEndpoint.end()) {
        // The key is a view of the name held in limits, which lives as long as the limiter; a view
        // of endpointName could dangle after the call.
        auto [bucket, fresh] = state.PerEndpoint.try_emplace(rule->first, Bucket{rule->second.Burst, nowMs});
        // Take stands before admitted so that the endpoint's bucket is charged even when the
        // general one has refused.
        admitted = Take(bucket->second, rule->second, nowMs) && admitted;
    }
    if (!admitted)
        state.BlockedUntilMs = nowMs + limits.BlockMs;
    return admitted;
}

void RateLimiter::Sweep(qint64 nowMs)
{
    std::erase_if(addresses, [&](const auto& entry) {
        const Address& state = entry.second;
        if (nowMs < state.BlockedUntilMs)
            return false;
        // After a block the next request would get full buckets anyway, so forgetting the address
        // changes nothing for it.
        if (state.BlockedUntilMs != 0)
            return true;
        if (!IsFull(state.General, limits.General, nowMs))
            return false;
        return std::all_of(state.PerEndpoint.begin(), state.PerEndpoint.end(), [&](const auto& bucket) {
            return IsFull(bucket.second, limits.PerEndpoint.find(bucket.first)->second, nowMs);
        });
    });
}

} // namespace Quibblix::Server
