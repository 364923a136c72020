/*
 * Builds a user's wire profile in two steps: the stored record and the statistics of one language
 * are copied in first, then each registered part adds its own members. The overload that takes a
 * user id only reads the record and passes it on to the other one.
 */
#include "server/accounts/Profiles.h"

namespace Quibblix::Server::Accounts {

Profiles::Profiles(Store::UserStore& store) : store(store) {}

// Only the address is kept, so a part added twice is also asked twice.
void Profiles::Add(ProfilePart& part) { parts.push_back(&part); }

std::optional<Common::UserProfile> Profiles::ProfileOf(UserId user, Common::Languages language,
                                                       const QDateTime& nowUtc)
{
    const auto record = store.Read(user);
    if (!record)
        return std::nullopt;
    return ProfileOf(*record, language, nowUtc);
}

Common::UserProfile Profiles::ProfileOf(const Store::UserRecord& user, Common::Languages language,
                                        const QDateTime& nowUtc)
{
    const Store::LanguageStats& stats = user.StatsOf(language);
    Common::UserProfile profile;
    profile.UserName = user.UserName;
    profile.SymbolInfoData = user.SymbolData;
    profile.CountryCode = user.CountryCode;
    // A missing rank is sent as NO_RANK, 10000.
    profile.SetRankPosition(store.RankOf(user.Id, language).value_or(NO_RANK));
    profile.SetStrength(stats.Strength);
    profile.SetStarCount(stats.StarCount);
    profile.SetPartyWonCount(stats.PartyWonCount);
    profile.SetPartyCount(stats.PartyCount);
    profile.SetCompletedAchievementCount(stats.CompletedAchievementCount);
    profile.Language = language;
    profile.flags = user.Flags;
    // Without a valid stored time the profile carries the current one.
    profile.SetLuckyWheelUTC(user.LuckyWheelUtc.isValid() ? user.LuckyWheelUtc : nowUtc);
    profile.ExtraLetter = user.ExtraLetter;
    profile.HintCount = user.HintCount;
    profile.Email = user.Email;
    profile.WatchedWords = user.WatchedWords;
    // The parts run last, so they find the stored values filled in and may overwrite them.
    for (ProfilePart* part : parts)
        part->AddTo(profile, user, language, nowUtc);
    return profile;
}

} // namespace Quibblix::Server::Accounts
