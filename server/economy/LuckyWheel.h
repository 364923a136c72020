#pragma once

#include "common/Languages.h"
#include "common/LuckItem.h"
#include "net/wire/ErrorCodes.h"

#include <QDateTime>
#include <QList>
#include <optional>
#include <random>

namespace Quibblix::Server::Economy {

using Common::Languages;
using Common::LuckItem;
using Common::Responses::ErrorCodes;

// One player's wheel: the sectors drawn for the current spin and when the player last spun.
struct WheelState {
    QList<LuckItem> Items;
    // The sectors have been spun; the next period draws new ones.
    bool Spun = false;
    std::optional<QDateTime> LastSpinUtc;

    friend bool operator==(const WheelState&, const WheelState&) = default;
};

// What a player sees of the wheel now.
struct WheelOffer {
    QList<LuckItem> Items;
    bool MustWait = false;
    // Until the next period, whether or not a spin is allowed now.
    qint32 NextGenerationTimeLeftSec = 0;
};

// The daily prize wheel. Spins are counted per period of fixed length from the Unix epoch (UTC
// midnights for a day), so every player's wheel turns over at the same moment.
class LuckyWheel {
public:
    static constexpr int ITEM_COUNT = 16;
    static constexpr qint64 DEFAULT_PERIOD_SEC = 24 * 60 * 60;

    explicit LuckyWheel(qint64 periodSec = DEFAULT_PERIOD_SEC);

    // Sixteen prizes for a player of the language.
    static QList<LuckItem> Draw(Languages language, std::mt19937& random);

    // The wheel to show; draws new sectors when the last ones were spun in an earlier period.
    WheelOffer Offer(WheelState& state, Languages language, const QDateTime& nowUtc, std::mt19937& random) const;

    // Claims the sector the client's spin stopped on. The prize is the one the server drew for that
    // sector; a second spin in a period, a spin of sectors never offered and an index outside the
    // wheel are refused and leave the state as it was.
    ErrorCodes Spin(WheelState& state, qint32 index, const QDateTime& nowUtc, LuckItem& prize) const;

    bool CanSpin(const WheelState& state, const QDateTime& nowUtc) const;

    // The stored form of a wheel's sectors: "type:value" joined with ",". A text that is not a
    // whole wheel of valid prizes decodes to none.
    static QString Encode(const QList<LuckItem>& items);
    static std::optional<QList<LuckItem>> Decode(const QString& text);

    // A prize as the wheel may hold it: one upper-case letter, one digit from 2 to 9, or 1 to 99 stars.
    static bool IsValidPrize(const LuckItem& item);

private:
    qint64 PeriodOf(const QDateTime& utc) const;
    qint64 periodMs;
};

} // namespace Quibblix::Server::Economy
