#pragma once

#include "common/Languages.h"
#include "common/PartyUser.h"
#include "common/UserSymbolInfo.h"
#include "server/common/Ids.h"

#include <QString>

namespace Quibblix::Server {

// What the party engine needs to know of a joining player, read by the routes from the profile.
struct PartyPlayer {
    UserId Id = 0;
    QString UserName;
    Common::UserSymbolInfo SymbolInfo;
    // The language of the player's session; a new party of this player plays in it.
    Common::Languages Language = Common::Languages::English;
    // The item brought into the party: "" for none, one upper-case letter (an extra letter) or one
    // digit 2..9 (a word-score multiplier).
    QString ExtraItem;
    int RankPosition = 0;
    int Strength = Common::Party::User::DEFAULT_USER_STRENGTH;
};

} // namespace Quibblix::Server
