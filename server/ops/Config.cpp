/*
 * Reads typed values from a parsed TOML file and keeps track of which keys were asked for. A
 * Config and the sections made from it share one state, the parsed root table and the set of keys
 * read, while a section adds just its path. Each read walks from the root along that path, marks
 * the key if present, then checks type and range. UnreadKeys compares the file with that set, so
 * it means something only after the services have read their settings.
 */
#include "server/ops/Config.h"

#include <set>
#include <sstream>
#include <toml++/toml.h>

namespace Quibblix::Server {

// Held by shared_ptr, so a section stays usable after its Config is gone, and copies of a Config
// share one record of reads.
struct ConfigSection::State {
    toml::table Root;
    std::set<std::string> Read;

    // The table at the path, or none when a key on the way is missing; a key on the way that is
    // not a table is an error.
    const toml::table* TableAt(const std::vector<std::string>& path) const
    {
        const toml::table* table = &Root;
        std::string walked;
        for (const std::string& key : path) {
            // Builds the dotted name for the error: for the path {"a", "b"} it is "a", then "a.b".
            walked += walked.empty() ? key : "." + key;
            const toml::node* node = table->get(key);
            if (!node)
                return nullptr;
            table = node->as_table();
            if (!table)
                throw ConfigError(walked + ": expected a table");
        }
        return table;
    }

    // The node of a key, marked as read; none when missing.
    const toml::node* NodeAt(const std::vector<std::string>& path, std::string_view key, const std::string& fullKey)
    {
        const toml::table* table = TableAt(path);
        const toml::node* node = table ? table->get(key) : nullptr;
        // Marked before the caller checks the value, and only when the key exists; a key left to
        // its default adds nothing.
        if (node)
            Read.insert(fullKey);
        return node;
    }
};

namespace {

template <class T>
std::string RangeText(T minimum, T maximum)
{
    // A stream prints doubles briefly, "from 0.1 to 3600", where std::to_string would pad them
    // with zeros.
    std::ostringstream text;
    text << "from " << minimum << " to " << maximum;
    return text.str();
}

} // namespace

ConfigSection::ConfigSection(std::shared_ptr<State> state, std::vector<std::string> path)
    : state(std::move(state)), path(std::move(path))
{
}

// Joins path and key with dots: {"limits"} and "burst" give "limits.burst". UnreadKeys must spell
// its paths the same way, or keys that were read would be reported as unread.
std::string ConfigSection::PathOf(std::string_view key) const
{
    std::string text;
    for (const std::string& part : path)
        text += part + ".";
    return text + std::string(key);
}

std::int64_t ConfigSection::Integer(std::string_view key, std::int64_t fallback, std::int64_t minimum,
                                    std::int64_t maximum) const
{
    const toml::node* node = state->NodeAt(path, key, PathOf(key));
    // The fallback is returned as given, without a check against minimum and maximum.
    if (!node)
        return fallback;
    // value_exact does no conversion, so 2.0 or "2" is refused here rather than turned into 2.
    const auto value = node->value_exact<std::int64_t>();
    if (!value || *value < minimum || *value > maximum)
        throw ConfigError(PathOf(key) + ": expected an integer " + RangeText(minimum, maximum));
    return *value;
}

double ConfigSection::Number(std::string_view key, double fallback, double minimum, double maximum) const
{
    const toml::node* node = state->NodeAt(path, key, PathOf(key));
    if (!node)
        return fallback;
    // An integer is a number too ("2" for 2.0).
    const auto value = node->is_integer() ? std::optional<double>(double(*node->value<std::int64_t>()))
                                          : node->value_exact<double>();
    // Written as a negated "inside the range" because TOML allows nan: both comparisons are false
    // for it, so it is refused.
    if (!value || !(*value >= minimum && *value <= maximum))
        throw ConfigError(PathOf(key) + ": expected a number " + RangeText(minimum, maximum));
    return *value;
}

std::string ConfigSection::Text(std::string_view key, const std::string& fallback) const
{
    const toml::node* node = state->NodeAt(path, key, PathOf(key));
    if (!node)
        return fallback;
    const auto value = node->value_exact<std::string>();
    if (!value)
        throw ConfigError(PathOf(key) + ": expected a text");
    return *value;
}

bool ConfigSection::Flag(std::string_view key, bool fallback) const
{
    const toml::node* node = state->NodeAt(path, key, PathOf(key));
    if (!node)
        return fallback;
    const auto value = node->value_exact<bool>();
    if (!value)
        throw ConfigError(PathOf(key) + ": expected true or false");
    return *value;
}

ConfigSection ConfigSection::Section(std::string_view key) const
{
    std::vector<std::string> inner = path;
    inner.emplace_back(key);
    // Called only for its exception when a key on the path is not a table. A missing table is
    // fine: reads in the section then return their fallbacks.
    state->TableAt(inner);
    return ConfigSection(state, std::move(inner));
}

// Listing marks nothing as read, so a listed key still counts as unread until a reader asks for
// its value.
std::vector<std::string> ConfigSection::Keys() const
{
    std::vector<std::string> keys;
    if (const toml::table* table = state->TableAt(path))
        for (const auto& [key, node] : *table)
            keys.emplace_back(key.str());
    return keys;
}

// Defined here because State is an incomplete type in the header.
Config::Config() : state(std::make_shared<ConfigSection::State>()) {}

Config Config::Load(const std::filesystem::path& file)
{
    Config config;
    try {
        config.state->Root = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        std::ostringstream text;
        text << file.string() << ":" << error.source().begin.line << ": " << error.description();
        throw ConfigError(text.str());
    }
    return config;
}

Config Config::Parse(std::string_view text)
{
    Config config;
    try {
        config.state->Root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        std::ostringstream message;
        message << "line " << error.source().begin.line << ": " << error.description();
        throw ConfigError(message.str());
    }
    return config;
}

ConfigSection Config::Section(std::string_view name) const
{
    // Starts from a root section with an empty path, so a top-level name gets the same table check
    // as a nested one.
    return ConfigSection(state, {}).Section(name);
}

std::vector<std::string> Config::UnreadKeys() const
{
    std::vector<std::string> unread;
    // A lambda cannot name itself, so it receives itself as an argument to recurse.
    auto walk = [&](auto& self, const toml::table& table, const std::string& prefix) -> void {
        for (const auto& [key, node] : table) {
            const std::string path = prefix + std::string(key.str());
            // Tables are descended into and not reported themselves, so an empty one leaves no
            // trace; an array counts as a single key.
            if (const toml::table* inner = node.as_table())
                self(self, *inner, path + ".");
            else if (!state->Read.contains(path))
                unread.push_back(path);
        }
    };
    walk(walk, state->Root, "");
    return unread;
}

} // namespace Quibblix::Server
