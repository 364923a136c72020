/*
 * Draws sixteen prizes for a player, decides from period numbers whether the player may spin, and
 * turns the sectors into stored text and back. Offer and Spin work on the caller's WheelState:
 * Offer fills in the sectors, and Spin reads the prize from them and marks them spun, so a spin
 * needs sectors put there beforehand. The spin check and the countdown both go through PeriodOf
 * and so share the same boundaries.
 */
#include "server/economy/LuckyWheel.h"

#include "server/economy/UtcPeriods.h"

#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Quibblix::Server::Economy {

namespace {

constexpr int LETTER_SECTORS = 6;
constexpr int MULTIPLIER_SECTORS = 5;
constexpr int MAX_STARS = 99;

// Letters that help in most rounds of the language: its most frequent ones.
QStringView FrequentLetters(Languages language)
{
    switch (language) {
    case Languages::Magyar:
        return u"AETLNKRSIOÁÉZM";
    case Languages::English:
        return u"ETAOINSRHLDC";
    case Languages::Deutsch:
        return u"ENISRATDHULG";
    case Languages::Espanol:
        return u"EAOSRNIDLCTU";
    }
    return u"EAIOSTRN";
}

// Repeated values are weights, since Pick gives each place the same chance: a multiplier is 2 in 3
// of 5 draws, and 10 stars come up in 1 of 7.
constexpr std::array MULTIPLIERS{2, 2, 2, 3, 3};
constexpr std::array STARS{1, 1, 2, 2, 3, 5, 10};

template <typename List>
auto Pick(const List& list, std::mt19937& random)
{
    return list[std::uniform_int_distribution<qsizetype>(0, qsizetype(std::size(list)) - 1)(random)];
}

} // namespace

// At least one second, because PeriodIndex divides by this length: a setting of 0 or less becomes
// 1000 ms.
LuckyWheel::LuckyWheel(qint64 periodSec) : periodMs(std::max<qint64>(periodSec, 1) * 1000) {}

QList<LuckItem> LuckyWheel::Draw(Languages language, std::mt19937& random)
{
    QList<LuckItem> items;
    const QStringView letters = FrequentLetters(language);
    // The kinds go by position: 0 to 5 are letters, 6 to 10 multipliers and 11 to 15 stars. The
    // shuffle afterwards breaks up these groups.
    for (int i = 0; i < ITEM_COUNT; ++i) {
        if (i < LETTER_SECTORS)
            items.append(LuckItem(LuckItem::Types::Letter, QString(Pick(letters, random))));
        else if (i < LETTER_SECTORS + MULTIPLIER_SECTORS)
            items.append(LuckItem(LuckItem::Types::Multiplier, Pick(MULTIPLIERS, random)));
        else
            items.append(LuckItem(LuckItem::Types::Star, Pick(STARS, random)));
    }
    std::shuffle(items.begin(), items.end(), random);
    return items;
}

qint64 LuckyWheel::PeriodOf(const QDateTime& utc) const { return PeriodIndex(utc, periodMs); }

bool LuckyWheel::CanSpin(const WheelState& state, const QDateTime& nowUtc) const
{
    // A last spin dated in a later period, as after the clock was set back, also rules out a spin.
    return !state.LastSpinUtc || PeriodOf(*state.LastSpinUtc) < PeriodOf(nowUtc);
}

WheelOffer LuckyWheel::Offer(WheelState& state, Languages language, const QDateTime& nowUtc,
                             std::mt19937& random) const
{
    WheelOffer offer;
    if (CanSpin(state, nowUtc)) {
        // Unspun sectors are kept, even into later periods, so asking for the offer again does not
        // reroll the prizes.
        if (state.Items.size() != ITEM_COUNT || state.Spun) {
            state.Items = Draw(language, random);
            state.Spun = false;
        }
    } else {
        offer.MustWait = true;
    }
    // Also while a spin is allowed: a spin now makes the player wait for the next period, and the
    // client counts down to it from this answer.
    const qint64 nextMs = (PeriodOf(nowUtc) + 1) * periodMs;
    // Rounds up: 1 ms left reads as 1 second and 1500 ms as 2, so the countdown does not end
    // before the period does.
    offer.NextGenerationTimeLeftSec = qint32((nextMs - nowUtc.toMSecsSinceEpoch() + 999) / 1000);
    offer.Items = state.Items;
    return offer;
}

ErrorCodes LuckyWheel::Spin(WheelState& state, qint32 index, const QDateTime& nowUtc, LuckItem& prize) const
{
    if (!CanSpin(state, nowUtc))
        return ErrorCodes::LuckyWheelMustWait;
    // Spun can still be set here when a new period has begun but Offer has not drawn for it yet;
    // the old sectors do not pay twice.
    if (state.Spun || state.Items.size() != ITEM_COUNT || index < 0 || index >= ITEM_COUNT)
        return ErrorCodes::InvalidOperation;
    prize = state.Items[index];
    state.Spun = true;
    state.LastSpinUtc = nowUtc;
    return ErrorCodes::OK;
}

QString LuckyWheel::Encode(const QList<LuckItem>& items)
{
    QStringList parts;
    for (const LuckItem& item : items)
        parts.append(QString::number(int(item.Type)) + u':' + item.Value);
    return parts.join(u',');
}

std::optional<QList<LuckItem>> LuckyWheel::Decode(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != ITEM_COUNT)
        return std::nullopt;
    QList<LuckItem> items;
    for (const QString& part : parts) {
        const qsizetype colon = part.indexOf(u':');
        bool isNumber = false;
        const int type = part.left(colon).toInt(&isNumber);
        if (colon < 0 || !isNumber)
            return std::nullopt;
        const LuckItem item(LuckItem::Types(type), part.mid(colon + 1));
        if (type < 0 || type > 3 || !IsValidPrize(item))
            return std::nullopt;
        items.append(item);
    }
    return items;
}

bool LuckyWheel::IsValidPrize(const LuckItem& item)
{
    switch (item.Type) {
    case LuckItem::Types::Letter:
        return item.Value.size() == 1 && item.Value[0].isLetter() && item.Value[0].isUpper();
    case LuckItem::Types::Multiplier:
        return item.Value.size() == 1 && item.Value[0] >= u'2' && item.Value[0] <= u'9';
    case LuckItem::Types::Star: {
        bool isNumber = false;
        const int stars = item.Value.toInt(&isNumber);
        // Comparing with the printed number refuses other spellings of the same value, such as
        // "05" or "+5".
        return isNumber && stars >= 1 && stars <= MAX_STARS && item.Value == QString::number(stars);
    }
    case LuckItem::Types::None:
        break;
    }
    return false;
}

} // namespace Quibblix::Server::Economy
