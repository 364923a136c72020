#include "server/store/AccountsSchema.h"

#include <array>

namespace Quibblix::Server::Store {

namespace {

// Times are milliseconds since 1970 UTC. name_key and email_key are the case-folded forms that make
// names and addresses unique regardless of case; email_key is NULL for an account without one.
constexpr const char* ACCOUNTS_V1 = R"sql(
CREATE TABLE users(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE,
    email TEXT NOT NULL DEFAULT '',
    email_key TEXT UNIQUE,
    password_hash TEXT NOT NULL,
    symbol TEXT NOT NULL,
    language INTEGER NOT NULL,
    country_code TEXT NOT NULL DEFAULT 'ZZ',
    flags INTEGER NOT NULL DEFAULT 0,
    lucky_wheel_ms INTEGER,
    extra_letter TEXT NOT NULL DEFAULT '',
    hint_count INTEGER NOT NULL DEFAULT 0,
    watched_words TEXT NOT NULL DEFAULT '',
    rate_app_count INTEGER NOT NULL DEFAULT 0,
    share_app_count INTEGER NOT NULL DEFAULT 0,
    created_ms INTEGER NOT NULL,
    last_login_ms INTEGER
) STRICT;
CREATE INDEX users_by_language ON users(language);
CREATE TABLE user_language_stats(
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    language INTEGER NOT NULL,
    star_count INTEGER NOT NULL DEFAULT 0,
    strength INTEGER NOT NULL DEFAULT 1200,
    party_count INTEGER NOT NULL DEFAULT 0,
    party_won_count INTEGER NOT NULL DEFAULT 0,
    round_won_count INTEGER NOT NULL DEFAULT 0,
    found_word_count INTEGER NOT NULL DEFAULT 0,
    longest_word_length INTEGER NOT NULL DEFAULT 0,
    best_party_score INTEGER NOT NULL DEFAULT 0,
    completed_achievement_count INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, language)
) STRICT, WITHOUT ROWID;
CREATE INDEX stats_by_rank ON user_language_stats(language, completed_achievement_count, star_count);
CREATE TABLE login_tokens(
    digest BLOB PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    created_ms INTEGER NOT NULL,
    last_used_ms INTEGER NOT NULL
) STRICT;
CREATE INDEX login_tokens_by_user ON login_tokens(user_id);
CREATE TABLE client_stats(
    user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
    received_ms INTEGER NOT NULL,
    avg_call_round_trip_ms INTEGER NOT NULL,
    background_picture_name TEXT NOT NULL,
    report_count INTEGER NOT NULL
) STRICT;
)sql";

// A password reset offers a temporary password beside the account's own until one of them is used
// or the offer lapses, so that a reset asked by someone else locks nobody out.
constexpr const char* ACCOUNTS_V2 = R"sql(
ALTER TABLE users ADD COLUMN offered_password_hash TEXT;
ALTER TABLE users ADD COLUMN offered_password_until_ms INTEGER;
)sql";

constexpr std::array ACCOUNTS_STEPS{Migration{1, ACCOUNTS_V1}, Migration{2, ACCOUNTS_V2}};

} // namespace

std::span<const Migration> AccountsSchema() { return ACCOUNTS_STEPS; }

} // namespace Quibblix::Server::Store
