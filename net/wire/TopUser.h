#pragma once

#include "common/UserSymbolInfo.h"
#include "net/wire/CommonWireTables.h"

#include <QString>

namespace Quibblix::Common {

// One leaderboard entry; the numbers live in the slots.
class TopUser : public ValueList {
public:
    TopUser() = default;
    TopUser(QString userName, const UserSymbolInfo& symbol, QString countryCode, qint32 rankPosition, qint32 strength,
            qint32 starCount, qint32 partyWonCount, qint32 partyCount, qint32 completedAchievementCount);

    QString UserName;
    // The text form of the user's symbol, kept as it came.
    QString SymbolInfoData;
    // Two letters.
    QString CountryCode;

    qint32 RankPosition() const { return GetInt(0); }
    void SetRankPosition(qint32 value) { SetInt(0, value); }
    qint32 Strength() const { return GetInt(1); }
    void SetStrength(qint32 value) { SetInt(1, value); }
    qint32 PartyWonCount() const { return GetInt(2); }
    void SetPartyWonCount(qint32 value) { SetInt(2, value); }
    qint32 PartyCount() const { return GetInt(3); }
    void SetPartyCount(qint32 value) { SetInt(3, value); }
    qint32 CompletedAchievementCount() const { return GetInt(4); }
    void SetCompletedAchievementCount(qint32 value) { SetInt(4, value); }
    qint32 StarCount() const { return GetInt(5); }
    void SetStarCount(qint32 value) { SetInt(5, value); }

    // A record over the stored text, not decoded until its parts are asked for.
    UserSymbolInfo SymbolInfo() const { return UserSymbolInfo(SymbolInfoData); }
    void SetSymbolInfo(const UserSymbolInfo& symbol) { SymbolInfoData = symbol.ToString(); }

    // Leaderboard order: more completed achievements first, then more stars, then names in the
    // current locale's order. Negative when this entry comes first; -1 against no entry.
    int CompareTo(const TopUser* other) const;

    QString ToString() const;
};

} // namespace Quibblix::Common

namespace Quibblix::Wire {

template <>
struct WireTable<Common::TopUser> {
    using R = Common::TopUser;
    using Base = Common::ValueList;
    static constexpr auto Members = std::tuple{
        Member("N", &R::UserName, 1),
        Member("I", &R::SymbolInfoData, 2),
        Member("C", &R::CountryCode, 3, Presence::OmittedWhenDefault),
    };
};

} // namespace Quibblix::Wire
