/*
 * Implements a participant whose counted setters compare before storing and report a difference to
 * the counter of the owning party, if there is one. The yes/no states share one integer slot, so
 * SetFlag rewrites that slot as a whole.
 */
#include "common/PartyUser.h"

#include "common/CommonHelper.h"
#include "common/SpecialChars.h"

namespace Quibblix::Common {

const FunctionFloat Party::User::NegativeDeltaStrengthFactorFunction({500, 0.11f, 1125, 1.0f});
const FunctionFloat Party::User::PositiveDeltaStrengthFactorFunction({2375, 1.0f, 3000, 0.11f});

// The party pointer is set before the body runs, so the setters here already count changes on the
// party, even though the user is not yet in its UserList.
Party::User::User(Party& party, QString userName, UserSymbolInfo symbolInfo, int strength, int rankPosition,
                  bool isBot, const QDateTime& utcNow)
    : UserName(std::move(userName)), SymbolInfo(std::move(symbolInfo)), Strength(strength), IsBot(isBot),
      LastTimeUTCKnownAlive(utcNow), party(&party)
{
    SetRankPosition(rankPosition);
    SetAlive(true);
    SetPressedContinue(false);
    SetEndPartyCalculationsDidRun(false);
    SetLeftPartyEarly(false);
    userNameWantsToPlayWithYou = QStringLiteral("");
}

bool Party::User::GetFlag(int bit) const { return CommonHelper::GetBit(GetInt(SLOT_FLAGS), bit); }

void Party::User::SetFlag(int bit, bool value)
{
    // Giving a flag the value it already has leaves the slot equal and counts nothing.
    SetCounted(SLOT_FLAGS, CommonHelper::GetWithBitSet(GetInt(SLOT_FLAGS), bit, value));
}

void Party::User::SetUserNameWantsToPlayWithYou(const QString& value)
{
    if (userNameWantsToPlayWithYou != value && party)
        party->CountChange();
    userNameWantsToPlayWithYou = value;
}

void Party::User::SetSymbolInfo(const UserSymbolInfo& value)
{
    if (SymbolInfo != value && party)
        party->CountChange();
    SymbolInfo = value;
}

void Party::User::SetCounted(qsizetype slot, qint64 value)
{
    // Without an owning party the value is still stored, just not counted.
    if (GetLong(slot) != value && party)
        party->CountChange();
    SetLong(slot, value);
}

QString Party::User::ToString() const
{
    return UserName + u'(' + QString::number(Strength) + SpecialChars::StrengthChar + QStringLiteral(")(") +
           QString::number(RankPosition()) + SpecialChars::StarChar + u')';
}

} // namespace Quibblix::Common
