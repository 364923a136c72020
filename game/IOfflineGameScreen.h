#pragma once

#include "common/Party.h"

namespace Quibblix::Game {

// What the offline game asks of the game screen that shows it.
class IOfflineGameScreen {
public:
    virtual ~IOfflineGameScreen() = default;
    // A new state: new letters and an empty word entry, or the round-ended window. No extra item.
    virtual void RefreshUIBecauseNewPartyState(Common::Party& party, Common::Party::User& me) = 0;
    // The session's profile and the hint button get this many hints, and the button glows.
    virtual void SetHintCount(int count) = 0;
};

} // namespace Quibblix::Game
