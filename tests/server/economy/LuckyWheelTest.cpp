/*
 * Exercises the life of a lucky wheel: drawing sixteen prizes, storing them as text, offering them
 * to a player and granting one per period. Offer fills the WheelState that a later Spin reads and
 * marks as spun, so a test has to offer before it can spin. Times are passed in as fixed UTC
 * instants, which lets the tests step over midnight without waiting.
 */
#include "server/economy/LuckyWheel.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server::Economy;
using namespace Qt::StringLiterals;
using Quibblix::Common::Responses::ErrorCodes;

namespace {

// The trailing Z in the texts makes Qt parse them as UTC, so the results don't depend on the time
// zone of the machine.
QDateTime WheelTimeAt(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// GoogleTest builds a new Fixture for each TEST_F, so every test starts with a default WheelState
// that holds no offer. The fixed seed repeats the same random sequence on each run.
struct Fixture : ::testing::Test {
    LuckyWheel wheel;
    WheelState state;
    std::mt19937 random{7};
    LuckItem prize;
};

} // namespace

TEST(LuckyWheelDraw, SixteenValidPrizesOfEveryKindWithTheLanguagesLetters)
{
    std::mt19937 random(1);
    for (Languages language : {Languages::Magyar, Languages::English, Languages::Deutsch, Languages::Espanol}) {
        const QList<LuckItem> items = LuckyWheel::Draw(language, random);
        ASSERT_EQ(items.size(), LuckyWheel::ITEM_COUNT);
        int letters = 0, multipliers = 0, stars = 0;
        for (const LuckItem& item : items) {
            EXPECT_TRUE(LuckyWheel::IsValidPrize(item)) << qPrintable(item.ToString());
            // Each comparison adds 0 or 1, so the three counters tally the kinds on one wheel.
            letters += item.Type == LuckItem::Types::Letter;
            multipliers += item.Type == LuckItem::Types::Multiplier;
            stars += item.Type == LuckItem::Types::Star;
        }
        EXPECT_GT(letters, 0);
        EXPECT_GT(multipliers, 0);
        EXPECT_GT(stars, 0);
        // Encoding and decoding must return equal items in the same order, because a spin names
        // its prize by index.
        EXPECT_EQ(LuckyWheel::Decode(LuckyWheel::Encode(items)), items);
    }
}

TEST(LuckyWheelDraw, PrizeRules)
{
    using T = LuckItem::Types;
    // A letter is one upper-case character, accented ones included, so CS fails for its length.
    // The multiplier 2 passes while 1 and 10 fail; a star count of 5 passes while 0, 100 and the
    // zero-padded 05 fail.
    const struct {
        LuckItem item;
        bool valid;
    } cases[] = {
        {{T::Letter, u"A"_s}, true},          {{T::Letter, u"\u00C9"_s}, true}, {{T::Letter, u"a"_s}, false},
        {{T::Letter, u"CS"_s}, false},        {{T::Letter, u"7"_s}, false},     {{T::Multiplier, u"2"_s}, true},
        {{T::Multiplier, u"1"_s}, false},     {{T::Multiplier, u"10"_s}, false}, {{T::Star, u"5"_s}, true},
        {{T::Star, u"0"_s}, false},           {{T::Star, u"100"_s}, false},     {{T::Star, u"05"_s}, false},
        {{T::None, u""_s}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LuckyWheel::IsValidPrize(c.item), c.valid) << qPrintable(c.item.ToString());
}

TEST(LuckyWheelDraw, StoredTextThatIsNoWholeWheelDecodesToNone)
{
    std::mt19937 random(3);
    const QString good = LuckyWheel::Encode(LuckyWheel::Draw(Languages::English, random));
    // The bad texts are an empty one, a single item, a seventeenth item, a type number 9, an item
    // without its colon and a negative value. The last three are edits of the good text and differ
    // from it only if it contains 1: and 3:, which relies on the draw holding every kind.
    for (const QString& bad : {QString(), u"1:A"_s, good + u",1:B"_s, QString(good).replace(u"1:"_s, u"9:"_s),
                               QString(good).replace(u"1:"_s, u"1"_s), QString(good).replace(u"3:"_s, u"3:-1"_s)})
        EXPECT_FALSE(LuckyWheel::Decode(bad)) << qPrintable(bad);
}

TEST_F(Fixture, OneSpinPerDayAndTheGrantedPrizeIsTheServersSector)
{
    const WheelOffer offer = wheel.Offer(state, Languages::English, WheelTimeAt("2026-12-26T10:00:00Z"), random);
    ASSERT_FALSE(offer.MustWait);
    ASSERT_EQ(offer.Items.size(), 16);

    ASSERT_EQ(wheel.Spin(state, 5, WheelTimeAt("2026-12-26T10:00:09Z"), prize), ErrorCodes::OK);
    EXPECT_EQ(prize, offer.Items[5]);

    // The copy proves that a refused second spin leaves the whole state as it was, not just the
    // prize.
    const WheelState afterSpin = state;
    LuckItem second;
    EXPECT_EQ(wheel.Spin(state, 6, WheelTimeAt("2026-12-26T10:01:00Z"), second), ErrorCodes::LuckyWheelMustWait);
    EXPECT_EQ(state, afterSpin);

    // Later the same day: the spun wheel is shown with the time until midnight UTC.
    const WheelOffer waiting = wheel.Offer(state, Languages::English, WheelTimeAt("2026-12-26T23:59:30Z"), random);
    EXPECT_TRUE(waiting.MustWait);
    EXPECT_EQ(waiting.NextGenerationTimeLeftSec, 30);
    EXPECT_EQ(waiting.Items, offer.Items);

    // The next day brings new sectors and a new spin.
    const WheelOffer tomorrow = wheel.Offer(state, Languages::English, WheelTimeAt("2026-12-27T00:00:00Z"), random);
    EXPECT_FALSE(tomorrow.MustWait);
    // At exactly 00:00:00 the new day has already begun, so the time left is a full 86400 seconds
    // and not 0.
    EXPECT_EQ(tomorrow.NextGenerationTimeLeftSec, 24 * 3600) << "a spin now waits for the next midnight";
    EXPECT_FALSE(state.Spun);
    EXPECT_EQ(wheel.Spin(state, 0, WheelTimeAt("2026-12-27T00:00:08Z"), prize), ErrorCodes::OK);
    EXPECT_EQ(prize, tomorrow.Items[0]);
}

TEST_F(Fixture, ASpinThatEndsAfterMidnightClaimsTheWheelItWasDrawnFor)
{
    // The offer comes five seconds before midnight and the spin four seconds after it. The spin
    // still pays sector 15 of the old wheel, but it counts for the new day, so the next offer must
    // wait.
    const WheelOffer offer = wheel.Offer(state, Languages::Deutsch, WheelTimeAt("2026-12-26T23:59:55Z"), random);
    ASSERT_EQ(wheel.Spin(state, 15, WheelTimeAt("2026-12-27T00:00:04Z"), prize), ErrorCodes::OK);
    EXPECT_EQ(prize, offer.Items[15]);
    EXPECT_TRUE(wheel.Offer(state, Languages::Deutsch, WheelTimeAt("2026-12-27T00:00:05Z"), random).MustWait);
}

TEST_F(Fixture, BadIndexesAndUnofferedWheelsAreRefusedWithoutUsingTheSpin)
{
    // Nothing has been offered yet, so even the valid index 0 is refused.
    EXPECT_EQ(wheel.Spin(state, 0, WheelTimeAt("2026-12-26T10:00:00Z"), prize), ErrorCodes::InvalidOperation);
    wheel.Offer(state, Languages::Espanol, WheelTimeAt("2026-12-26T10:00:00Z"), random);
    const WheelState offered = state;
    // The indexes sit just outside the range 0 to 15 on both sides, then far beyond it. A refusal
    // must not use up the spin, which the last two checks confirm with index 15.
    for (qint32 index : {-1, 16, 1000, std::numeric_limits<qint32>::min()}) {
        EXPECT_EQ(wheel.Spin(state, index, WheelTimeAt("2026-12-26T10:00:09Z"), prize), ErrorCodes::InvalidOperation);
        EXPECT_EQ(state, offered);
    }
    EXPECT_TRUE(wheel.CanSpin(state, WheelTimeAt("2026-12-26T10:00:10Z")));
    EXPECT_EQ(wheel.Spin(state, 15, WheelTimeAt("2026-12-26T10:00:10Z"), prize), ErrorCodes::OK);
}

TEST(LuckyWheelPeriod, AConfiguredPeriodCountsFromTheEpoch)
{
    // Periods of 3600 seconds counted from the epoch end on full UTC hours, whenever the spin
    // happens. At 10:59:20 that leaves 40 seconds, while an hour counted from the spin at 10:59:10
    // would leave 3590.
    const LuckyWheel hourly(3600);
    WheelState state;
    std::mt19937 random(5);
    LuckItem prize;
    hourly.Offer(state, Languages::Magyar, WheelTimeAt("2026-12-26T10:59:00Z"), random);
    ASSERT_EQ(hourly.Spin(state, 3, WheelTimeAt("2026-12-26T10:59:10Z"), prize), ErrorCodes::OK);
    EXPECT_EQ(hourly.Offer(state, Languages::Magyar, WheelTimeAt("2026-12-26T10:59:20Z"), random).NextGenerationTimeLeftSec, 40);
    EXPECT_FALSE(hourly.Offer(state, Languages::Magyar, WheelTimeAt("2026-12-26T11:00:00Z"), random).MustWait);
}
