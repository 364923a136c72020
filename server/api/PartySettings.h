#pragma once

#include "server/party/PartyRules.h"

#include <QString>

namespace Quibblix::Server {
class Config;
}

namespace Quibblix::Server::Api {

struct PartySettings {
    PartyRules Rules;
    // While set, nobody joins or creates a party ([maintenance] scheduled).
    bool MaintenanceScheduled = false;
    // Where "dic.{ISO}" of each language lies; empty: the app's own choice.
    QString DictionaryFolder;
};

// [parties]: round_time_sec, rounds, max_players, warm_up_shorter_by_sec, round_ended_time_sec,
//   min_pause_sec, alive_timeout_sec, word_grace_ms, friend_rounds_min, friend_rounds_max,
//   friend_round_time_sec_min, friend_round_time_sec_max, party_list_max, word_min_length,
//   word_max_length, word_min_sub_word_count, dictionaries
// [bots]: count, join_after_sec, strength, in_friend_parties
// [maintenance]: scheduled
// The Continue press's shortening is the one GetServerInfo tells the clients.
PartySettings ReadPartySettings(const Config& config, float continueButtonDecreaseWaitTimeSec);

} // namespace Quibblix::Server::Api
