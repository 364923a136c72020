#include "server/store/EconomySchema.h"

#include <array>

namespace Quibblix::Server::Store {

namespace {

// Times are milliseconds since 1970 UTC, days whole UTC days since 1970. An achievement counter
// that holds for every language has language -1; a word mission's row holds its found-word bits
// for one language. announced_level is the highest level the player has been told of.
constexpr const char* ECONOMY_V1 = R"sql(
CREATE TABLE economy_users(
    user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
    last_party_day INTEGER NOT NULL DEFAULT -1,
    streak INTEGER NOT NULL DEFAULT 0,
    last_normal_party_day INTEGER NOT NULL DEFAULT -1,
    normal_parties_that_day INTEGER NOT NULL DEFAULT 0,
    wheel_items TEXT NOT NULL DEFAULT '',
    wheel_spun INTEGER NOT NULL DEFAULT 0,
    news_delivered_id INTEGER NOT NULL DEFAULT 0,
    news_read_id INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX economy_users_by_day ON economy_users(last_party_day);
CREATE TABLE achievement_values(
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    achievement INTEGER NOT NULL,
    language INTEGER NOT NULL,
    value INTEGER NOT NULL,
    announced_level INTEGER NOT NULL,
    PRIMARY KEY(user_id, achievement, language)
) STRICT, WITHOUT ROWID;
CREATE TABLE unknown_words(
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    language INTEGER NOT NULL,
    word TEXT NOT NULL,
    is_report INTEGER NOT NULL,
    received_ms INTEGER NOT NULL,
    UNIQUE(user_id, language, word, is_report)
) STRICT;
CREATE TABLE news(
    id INTEGER PRIMARY KEY,
    posted_ms INTEGER NOT NULL,
    sprite_name TEXT NOT NULL,
    text TEXT NOT NULL
) STRICT;
)sql";

constexpr std::array ECONOMY_STEPS{Migration{1, ECONOMY_V1}};

} // namespace

std::span<const Migration> EconomySchema() { return ECONOMY_STEPS; }

} // namespace Quibblix::Server::Store
