/*
 * Builds a leaderboard entry, orders two entries and prints one as text. The numbers go through
 * setters into the slots of the base class, while the texts are plain members. The stored rank
 * plays no part in the ordering, which works from achievements, stars and names.
 */
#include "net/wire/TopUser.h"

#include <QCollator>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

namespace {

// The difference of two counts, kept within int so that its sign is always right.
int Difference(qint32 a, qint32 b)
{
    // The subtraction runs in 64 bits: 2147483647 minus -1 gives 2147483648, which is clamped to
    // 2147483647 instead of overflowing int.
    return int(std::clamp(qint64(a) - qint64(b), qint64(std::numeric_limits<int>::min()),
                          qint64(std::numeric_limits<int>::max())));
}

} // namespace

TopUser::TopUser(QString userName, const UserSymbolInfo& symbol, QString countryCode, qint32 rankPosition,
                 qint32 strength, qint32 starCount, qint32 partyWonCount, qint32 partyCount,
                 qint32 completedAchievementCount)
    : UserName(std::move(userName)), SymbolInfoData(symbol.ToString()), CountryCode(std::move(countryCode))
{
    // The argument order differs from the slot order: starCount is the third number passed but
    // goes to slot 5.
    SetRankPosition(rankPosition);
    SetStrength(strength);
    SetStarCount(starCount);
    SetPartyWonCount(partyWonCount);
    SetPartyCount(partyCount);
    SetCompletedAchievementCount(completedAchievementCount);
}

int TopUser::CompareTo(const TopUser* other) const
{
    if (!other)
        return -1;
    // Other minus this puts larger counts first: 5 achievements here against 3 there give -2, so
    // this entry leads.
    if (other->CompletedAchievementCount() != CompletedAchievementCount())
        return Difference(other->CompletedAchievementCount(), CompletedAchievementCount());
    if (other->StarCount() != StarCount())
        return Difference(other->StarCount(), StarCount());
    // Reached when both counts tie, so 0 means equal in order, not that the remaining fields
    // match.
    return QCollator().compare(UserName.isNull() ? u""_s : UserName,
                               other->UserName.isNull() ? u""_s : other->UserName);
}

QString TopUser::ToString() const
{
    // The multi-argument arg fills all places in one pass, so a user name containing %2 is not
    // expanded.
    return u"UserName=%1\nCompletedAchievementCount=%2\nStarCount=%3\nRankPosition=%4\nSymbolInfo=%5\n"
           u"CountryCode=%6\nStrength=%7\nPartyCount=%8\nPartyWonCount=%9\n"_s.arg(
               UserName, QString::number(CompletedAchievementCount()), QString::number(StarCount()),
               QString::number(RankPosition()), SymbolInfo().ToString(), CountryCode, QString::number(Strength()),
               QString::number(PartyCount()), QString::number(PartyWonCount()));
}

} // namespace Quibblix::Common
