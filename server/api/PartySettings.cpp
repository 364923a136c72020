/*
 * Builds a PartySettings from the [parties], [bots] and [maintenance] tables, starting from the
 * values a fresh PartyRules carries. Each rule is read with its present value as the fallback and
 * with a lower and an upper bound. Several bounds are rules read a few lines earlier, so the order
 * of the reads matters.
 */
#include "server/api/PartySettings.h"

#include "common/PartyUser.h"
#include "server/ops/Config.h"

namespace Quibblix::Server::Api {

namespace {

// The bounds are ints, so a value that lies within them comes through the cast unchanged.
int Int(const ConfigSection& section, std::string_view key, int fallback, int minimum, int maximum)
{
    return static_cast<int>(section.Integer(key, fallback, minimum, maximum));
}

// A range whose upper end may not lie below its lower one.
Common::IntRange Range(const ConfigSection& section, const std::string& key, Common::IntRange fallback, int minimum,
                       int maximum)
{
    const int low = Int(section, key + "_min", fallback.Min, minimum, maximum);
    // The default upper end is lifted to the lower one first, so the fallback fits its own bounds:
    // with a default of 3 to 10 and a configured minimum of 12, the range becomes 12 to 12.
    return {low, Int(section, key + "_max", std::max(fallback.Max, low), low, maximum)};
}

} // namespace

PartySettings ReadPartySettings(const Config& config, float continueButtonDecreaseWaitTimeSec)
{
    PartySettings settings;
    PartyRules& r = settings.Rules;
    const ConfigSection parties = config.Section("parties");
    r.RoundTimeSec = Int(parties, "round_time_sec", r.RoundTimeSec, 10, 3600);
    r.MaxRoundIndex = Int(parties, "rounds", r.MaxRoundIndex, 1, 100);
    r.MaxUserLimit = Int(parties, "max_players", r.MaxUserLimit, 2, 50);
    // At most half of the round time just read: a 60 second round can lose up to 30 seconds.
    r.Round0ShorterBySec = static_cast<float>(
        parties.Number("warm_up_shorter_by_sec", r.Round0ShorterBySec, 0, r.RoundTimeSec / 2.0));
    r.RoundEndedTimeSec = Int(parties, "round_ended_time_sec", r.RoundEndedTimeSec, 1, 600);
    // Bounded by the round-ended time above, so the shortest pause cannot outlast the whole pause.
    r.MinPauseSec = Int(parties, "min_pause_sec", r.MinPauseSec, 0, r.RoundEndedTimeSec);
    r.AliveTimeoutSec = Int(parties, "alive_timeout_sec", r.AliveTimeoutSec, 5, 3600);
    r.WordGraceMs = Int(parties, "word_grace_ms", r.WordGraceMs, 0, 10'000);
    r.FriendRounds = Range(parties, "friend_rounds", r.FriendRounds, 1, 100);
    r.FriendRoundTimeSec = Range(parties, "friend_round_time_sec", r.FriendRoundTimeSec, 10, 3600);
    r.MaxPartyInfoListCount = Int(parties, "party_list_max", r.MaxPartyInfoListCount, 1, 1000);
    r.WordMinLength = Int(parties, "word_min_length", r.WordMinLength, 2, 50);
    // As in Range, a default below the configured minimum length is raised to it.
    r.WordMaxLength = Int(parties, "word_max_length", std::max(r.WordMaxLength, r.WordMinLength), r.WordMinLength, 50);
    r.WordMinSubWordCount = Int(parties, "word_min_sub_word_count", r.WordMinSubWordCount, 0, 500);
    settings.DictionaryFolder = QString::fromStdString(parties.Text("dictionaries", ""));
    r.ContinueDecreaseSec = continueButtonDecreaseWaitTimeSec;

    const ConfigSection bots = config.Section("bots");
    // One place fewer than the party holds, which leaves room for a person: a limit of 2 allows
    // one bot.
    r.Bots.Count = Int(bots, "count", r.Bots.Count, 0, r.MaxUserLimit - 1);
    r.Bots.JoinAfterSec = Int(bots, "join_after_sec", r.Bots.JoinAfterSec, 0, 3600);
    r.Bots.Strength = Int(bots, "strength", r.Bots.Strength, Common::Party::User::MIN_USER_STRENGTH,
                          Common::Party::User::MAX_USER_STRENGTH);
    r.Bots.InFriendParties = bots.Flag("in_friend_parties", r.Bots.InFriendParties);

    settings.MaintenanceScheduled = config.Section("maintenance").Flag("scheduled", false);
    return settings;
}

} // namespace Quibblix::Server::Api
