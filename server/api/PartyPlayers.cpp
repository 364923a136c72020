/*
 * Copies what the party engine needs from a user's stored record into a PartyPlayer.
 */
#include "server/api/PartyPlayers.h"

#include "server/accounts/Profiles.h"

namespace Quibblix::Server::Api {

std::optional<PartyPlayer> PartyPlayerOf(Store::UserStore& store, UserId user, Common::Languages language)
{
    const std::optional<Store::UserRecord> record = store.Read(user);
    if (!record)
        return std::nullopt;
    PartyPlayer player;
    player.Id = user;
    player.UserName = record->UserName;
    // Only symbol data of size 4 is used; an empty or other-sized value gives the default symbol.
    player.SymbolInfo = record->SymbolData.size() == 4 ? Common::UserSymbolInfo(record->SymbolData)
                                                        : Common::UserSymbolInfo::CreateDefault();
    player.Language = language;
    player.ExtraItem = record->ExtraLetter;
    // A user without a rank in the language gets NO_RANK.
    player.RankPosition = store.RankOf(user, language).value_or(Accounts::Profiles::NO_RANK);
    player.Strength = record->StatsOf(language).Strength;
    return player;
}

} // namespace Quibblix::Server::Api
