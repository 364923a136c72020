/*
 * Pins down the exact JSON that Encode writes and what Decode makes of it, for texts, floats,
 * 64-bit integers and dates. Ordinary records serve as carriers: AddFoundWordRequest for a text,
 * ServerInfoResponse for a float or a date, AchievementWordListResponse for a 64-bit integer. Many
 * tests encode a value, compare the body and decode it again. Reading is wider than writing: other
 * escapes, number forms and date forms are accepted than the ones Encode produces.
 */
#include "net/wire/Requests.h"
#include "net/wire/Responses.h"
#include "net/wire/WireCodec.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Requests;
using namespace Quibblix::Common::Responses;
using namespace Qt::StringLiterals;
using Quibblix::Wire::Decode;
using Quibblix::Wire::Encode;

namespace {

QByteArray Body(QByteArrayView json) { return json.toByteArray(); }

TEST(JsonForm, StringsEscapeQuotesBackslashesSlashesAndControlCharacters)
{
    QString text;
    // Covers all 32 control characters, U+0000 included, which must not end the text early.
    for (char16_t c = 0; c < 0x20; ++c)
        text.append(QChar(c));
    text += u"\"\\/ é€"_s + QString::fromUcs4(U"\U0001F600") + QChar(u'\x7f');
    const QByteArray expected =
        R"({"W":"\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f)"
        R"(\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c\u001d\u001e\u001f)"
        "\\\"\\\\\\/ \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7f\"}";
    const QByteArray body = Encode(AddFoundWordRequest(text));
    EXPECT_EQ(body, expected);
    const auto read = Decode<AddFoundWordRequest>(body);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FoundWord, text);
}

TEST(JsonForm, LoneSurrogatesBecomeReplacementCharacters)
{
    const QString text = QString(QChar(0xD800)) + u"A"_s;
    // The literal is split before the A because a \x escape takes in every hex digit that follows,
    // and A is one.
    EXPECT_EQ(Encode(AddFoundWordRequest(text)), Body("{\"W\":\"\xEF\xBF\xBD" "A\"}"));
    // Three broken cases: a high surrogate before a plain letter, a low one on its own, and a high
    // one before an escape that is not a low surrogate. In the last, the escaped A must survive
    // and not be swallowed as the second half of a pair.
    const auto read = Decode<AddFoundWordRequest>(R"({"W":"\ud800A\udc00\ud800\u0041"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FoundWord, u"\uFFFDA\uFFFD\uFFFDA"_s);
}

TEST(JsonForm, ReaderUnescapesEverythingJsonAllows)
{
    const auto read = Decode<AddFoundWordRequest>(R"({"W":"\u00E9\uD83D\uDE00\"\/\\\b\f\n\r\t"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FoundWord, u"é"_s + QString::fromUcs4(U"\U0001F600") + u"\"/\\\b\f\n\r\t"_s);
}

TEST(JsonForm, FloatsAreWrittenInTheirShortestRoundTripForm)
{
    // Includes a whole number written without a fraction, the largest finite float and the
    // smallest positive one. The text has just enough digits to read back as the same float, so
    // 0.1f is 0.1 and not the longer decimal value it really holds.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},         {1.0f, "1"},         {-2.5f, "-2.5"},        {0.3f, "0.3"},
        {16777216.0f, "16777216"}, {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"}, {123456.7f, "123456.7"},
    };
    for (const auto& [value, text] : cases) {
        ServerInfoResponse info;
        info.ContinueButtonDecreaseWaitTimeSec = value;
        const QByteArray body = Encode(info);
        // The commas on both sides make the match cover the whole number; without them 0.1 would
        // also be found in 0.10000000149.
        EXPECT_TRUE(body.contains(QByteArray(",\"C\":") + text + ",")) << body.constData();
        const auto read = Decode<ServerInfoResponse>(body);
        ASSERT_TRUE(read) << text;
        // Compares bits, which is stricter than ==, since that takes 0 and -0 as equal.
        EXPECT_EQ(std::bit_cast<quint32>(read->ContinueButtonDecreaseWaitTimeSec), std::bit_cast<quint32>(value));
    }
}

TEST(JsonForm, NonFiniteFloatsTravelAsStrings)
{
    for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()}) {
        ServerInfoResponse info;
        info.ContinueButtonDecreaseWaitTimeSec = value;
        const auto read = Decode<ServerInfoResponse>(Encode(info));
        ASSERT_TRUE(read);
        // NaN is not equal to itself, so an EXPECT_EQ would fail even after a perfect round trip.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(read->ContinueButtonDecreaseWaitTimeSec));
        else
            EXPECT_EQ(read->ContinueButtonDecreaseWaitTimeSec, value);
    }
}

TEST(JsonForm, FloatsReadFromAnyJsonNumber)
{
    // Numbers too small for a float read as zero and are not refused, unlike numbers too large for
    // one.
    for (const auto& [json, value] : {std::pair{"{\"C\":2}", 2.0f}, std::pair{"{\"C\":2.5E1}", 25.0f},
                                      std::pair{"{\"C\":1e-60}", 0.0f}, std::pair{"{\"C\":-1e-400}", -0.0f},
                                      std::pair{"{\"C\":1e-40}", 1e-40f}, std::pair{"{\"C\":-0.000001}", -1e-6f}}) {
        const auto read = Decode<ServerInfoResponse>(QByteArrayView(json, qstrlen(json)));
        ASSERT_TRUE(read) << json;
        EXPECT_EQ(read->ContinueButtonDecreaseWaitTimeSec, value) << json;
    }
}

TEST(JsonForm, SixtyFourBitIntegersAreExactBothWays)
{
    // 2^53 + 1 is the first positive whole number a double cannot hold, so going through a double
    // would show here.
    for (const qint64 bits : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), qint64(-1),
                              (qint64(1) << 53) + 1}) {
        AchievementWordListResponse list;
        list.WordListBits = bits;
        const QByteArray body = Encode(list);
        EXPECT_EQ(body, "{\"E\":0,\"W\":null,\"B\":" + QByteArray::number(bits) + "}");
        const auto read = Decode<AchievementWordListResponse>(body);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->WordListBits, bits);
    }
}

TEST(JsonForm, DateTimesAreMillisecondsSinceTheEpochInUtc)
{
    // A refused body comes back as a null date, which equals none of the expected instants.
    const auto read = [](const char* date) {
        const auto info = Decode<ServerInfoResponse>(QByteArray(R"({"T":")") + date + "\"}");
        return info ? info->ServerTimeUTC : QDateTime();
    };
    const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(read(R"(\/Date(0)\/)"), epoch);
    EXPECT_EQ(read(R"(\/Date(-1000)\/)"), epoch.addSecs(-1));
    // Without backslashes this is the same text, as \/ is merely an escaped slash in JSON.
    EXPECT_EQ(read("/Date(1700000000123)/"), epoch.addMSecs(1700000000123));
    // A zone suffix names the zone the sender displayed; the number is the instant all the same.
    EXPECT_EQ(read(R"(\/Date(1000+0100)\/)"), epoch.addMSecs(1000));
    // The first minus belongs to the number and the second begins the zone.
    EXPECT_EQ(read(R"(\/Date(-1000-0530)\/)"), epoch.addMSecs(-1000));
    EXPECT_EQ(read(R"(\/Date(-62135596800000)\/)"), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    // Checked separately because QDateTime equality compares instants and ignores the time
    // specification.
    EXPECT_EQ(read(R"(\/Date(1000)\/)").timeSpec(), Qt::UTC);

    ServerInfoResponse info;
    info.ServerTimeUTC = epoch.addMSecs(-1);
    EXPECT_TRUE(Encode(info).startsWith(R"({"E":0,"T":"\/Date(-1)\/",)"));
    info.ServerTimeUTC = QDateTime();
    // A null date has no null on the wire; it goes out as 0001-01-01, the instant read above.
    EXPECT_TRUE(Encode(info).startsWith(R"({"E":0,"T":"\/Date(-62135596800000)\/",)"));
}

// Lends its member addresses to the checks below, which run at compile time: a wrong answer stops
// the build.
struct TwoKeys {
    QString H;
    QString P;
};
using Quibblix::Wire::IsInWriteOrder;
using Quibblix::Wire::Member;
// Equal order numbers go by ordinal key order, and order numbers rank before keys.
static_assert(IsInWriteOrder(std::tuple{Member("H", &TwoKeys::H, 2), Member("P", &TwoKeys::P, 2)}));
static_assert(!IsInWriteOrder(std::tuple{Member("P", &TwoKeys::P, 2), Member("H", &TwoKeys::H, 2)}));
static_assert(IsInWriteOrder(std::tuple{Member("P", &TwoKeys::P, 1), Member("H", &TwoKeys::H, 2)}));
// E is a prefix of ETA, and the shorter key comes first.
static_assert(IsInWriteOrder(std::tuple{Member("E", &TwoKeys::H, 0), Member("ETA", &TwoKeys::P, 0)}));

TEST(JsonForm, ServerInfoIsWrittenInTableOrder)
{
    ServerInfoResponse info;
    info.ErrorCode = ErrorCodes::ClientVersionTooOld;
    info.ServerTimeUTC = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    info.ClientVersionMinimum = u"1.0"_s;
    info.ClientVersionLatest = u"1.4"_s;
    info.RecommendedPartyPollTimeMilisec = 900;
    info.MaxPartyPollTimeMilisec = 5000;
    info.ContinueButtonDecreaseWaitTimeSec = 1.5f;
    info.MaxHintsToUseUpForMostConsecutivePartyDayAchievement = 3;
    info.StatisticsSendFrequencyMinutes = 10;
    info.LanguagePartyOnlineCount = 4;
    info.LanguageUserOnlineCount = 17;
    info.LanguageUserRegisteredCount = 2300;
    // The order is not alphabetical (T comes before C), so a writer that sorted by key alone would
    // fail.
    EXPECT_EQ(Encode(info), Body(R"({"E":10,"T":"\/Date(1700000000000)\/","Y":"1.0","Z":"1.4","R":900,"M":5000,)"
                                 R"("C":1.5,"A":3,"S":10,"P":4,"U":17,"G":2300})"));
}

} // namespace
