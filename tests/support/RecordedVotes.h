#pragma once

#include "game/IFrameRateVotes.h"

#include <map>
#include <utility>

namespace Quibblix::Test {

// The frame-rate governor as the game screen's animations see it, keeping each voter's last vote.
class RecordedVotes : public Game::IFrameRateVotes {
public:
    std::map<const void*, std::pair<Rate, float>> Votes;
    void AddFPSVote(const void* voter, Rate rate, float durationSec) override { Votes[voter] = {rate, durationSec}; }
    void RemoveVotesOf(const void* voter) override { Votes.erase(voter); }
};

} // namespace Quibblix::Test
