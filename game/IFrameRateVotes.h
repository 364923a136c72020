#pragma once

namespace Quibblix::Game {

// The frame-rate governor as the game screen's animations ask it for a faster rate while they run.
class IFrameRateVotes {
public:
    enum class Rate { Half, Max };

    virtual ~IFrameRateVotes() = default;
    virtual void AddFPSVote(const void* voter, Rate rate, float durationSec) = 0;
    virtual void RemoveVotesOf(const void* voter) = 0;
};

} // namespace Quibblix::Game
