#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quibblix::Server {

// A config file that cannot be read, or a value of the wrong type or range: the message names
// the key ("limits.burst: ...") and the server does not start.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table of the config file. Every reader gives a default for a missing key and throws
// ConfigError for a value of another type or outside its range, so a typo'd value never passes
// silently; each key read is remembered, so that the keys nobody reads can be reported.
class ConfigSection {
public:
    std::int64_t Integer(std::string_view key, std::int64_t fallback, std::int64_t minimum, std::int64_t maximum) const;
    double Number(std::string_view key, double fallback, double minimum, double maximum) const;
    std::string Text(std::string_view key, const std::string& fallback) const;
    bool Flag(std::string_view key, bool fallback) const;
    // A table inside this one (empty when missing).
    ConfigSection Section(std::string_view key) const;
    // The keys of this table, for tables whose keys are names (one per endpoint, per language...).
    std::vector<std::string> Keys() const;

private:
    friend class Config;
    struct State;
    ConfigSection(std::shared_ptr<State> state, std::vector<std::string> path);
    std::string PathOf(std::string_view key) const;

    std::shared_ptr<State> state;
    // The keys from the file's root to this table.
    std::vector<std::string> path;
};

// The server's config file (TOML). Its tables, one per concern:
//   [server_info]  what GetServerInfo tells clients    [http]  sizes and time-outs of requests
//   [limits]       rate limits per address             [metrics]  the metrics page's loopback port
//   [bots]  [wheel]  [news]  [maintenance]  [accounts]  [parties]  [economy]: read by their services
// A service reads its own table with Section("name").
class Config {
public:
    // No file: every value at its default.
    Config();
    static Config Load(const std::filesystem::path& file);
    static Config Parse(std::string_view text);

    ConfigSection Section(std::string_view name) const;
    // "table.key" for every key of the file that no reader asked for (typos, keys of an older version).
    std::vector<std::string> UnreadKeys() const;

private:
    std::shared_ptr<ConfigSection::State> state;
};

} // namespace Quibblix::Server
