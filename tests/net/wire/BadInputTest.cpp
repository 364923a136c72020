/*
 * Feeds the JSON decoder bodies it must refuse, and a few unusual ones it must accept. The table
 * pairs each body with a reader for one record type, and a refusal shows as an empty result from
 * Decode. No reason for a refusal is checked, so a row should hold a single fault; a second one
 * could keep it passing after the first is no longer caught. The tests after the table mark the
 * same limits from the accepted side: nesting depth, blanks and the largest and smallest numbers.
 */
#include "net/wire/Responses.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Responses;
using Quibblix::Wire::Decode;
using Quibblix::Wire::JsonReader;

namespace {

// Reduces Decode to yes or no and drops the record, so that readers for different record types
// share one signature and fit in one table.
template <class Record>
bool Reads(QByteArrayView body)
{
    return Decode<Record>(body).has_value();
}

struct BadBody {
    const char* name;
    std::function<bool(QByteArrayView)> reads;
    // Built from a plain C string, so a body ends at its first zero byte; one that contains a zero
    // would need an explicit length.
    QByteArray body;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const BadBody& row, std::ostream* os) { *os << row.name; }

class BadBodies : public testing::TestWithParam<BadBody> {};

TEST_P(BadBodies, AreDecodeFailures) { EXPECT_FALSE(GetParam().reads(GetParam().body)) << GetParam().body.constData(); }

// Each reader is chosen for the members its record has: this one for codes, texts, floats and
// dates, the next for a 64-bit integer, then lists of records, a nested record with a language,
// slots, and slots inside list items.
const auto serverInfo = Reads<ServerInfoResponse>;
const auto words = Reads<AchievementWordListResponse>;
const auto board = Reads<LeaderboardResponse>;
const auto profile = Reads<UserProfileResponse>;
const auto topUser = Reads<TopUser>;
const auto progresses = Reads<AchievementProgressesResponse>;

// Row names become part of the test names, so they must be unique and consist of letters, digits
// and underscores. ServerInfoResponse does not know the key Q, so rows using it show that a
// skipped value is still checked in full. Range rows sit just past a limit: 2147483648 is one
// above the largest int, and 253402300800000 is one millisecond after the end of the year 9999. An
// integer member refuses 1.0 and 1e3 although their values are whole.
INSTANTIATE_TEST_SUITE_P(
    Wire, BadBodies,
    testing::Values(
        // Truncated and malformed bodies.
        BadBody{"Empty", serverInfo, ""}, BadBody{"OnlyBrace", serverInfo, "{"}, BadBody{"CutAfterKey", serverInfo, R"({"E":)"},
        BadBody{"CutAfterValue", serverInfo, R"({"E":0)"}, BadBody{"CutInString", serverInfo, R"({"Y":"abc)"},
        BadBody{"CutInEscape", serverInfo, R"({"Y":"abc\)"}, BadBody{"CutInUnicodeEscape", serverInfo, R"({"Y":"\u00)"},
        BadBody{"CutInNestedList", board, R"({"L":[{"V":[1,2)"}, BadBody{"CutInLiteral", serverInfo, R"({"Q":tru)"},
        BadBody{"NotAnObject", serverInfo, "[]"}, BadBody{"Null", serverInfo, "null"}, BadBody{"BareNumber", serverInfo, "5"},
        BadBody{"TrailingGarbage", serverInfo, "{}x"}, BadBody{"TwoObjects", serverInfo, "{}{}"},
        BadBody{"TrailingComma", serverInfo, R"({"E":0,})"}, BadBody{"TrailingCommaInList", topUser, R"({"V":[1,]})"},
        BadBody{"MissingColon", serverInfo, R"({"E" 0})"}, BadBody{"MissingComma", serverInfo, R"({"E":0 "G":1})"},
        BadBody{"UnquotedKey", serverInfo, "{E:0}"}, BadBody{"SingleQuotes", serverInfo, "{'E':0}"},
        BadBody{"BadEscape", serverInfo, R"({"Y":"\x"})"}, BadBody{"BadUnicodeEscape", serverInfo, R"({"Y":"\u12G4"})"},
        BadBody{"RawControlCharacter", serverInfo, "{\"Y\":\"a\x01\"}"},
        BadBody{"BadLiteralInUnknownMember", serverInfo, R"({"Q":nul})"},
        // Wrong types.
        BadBody{"CodeAsString", serverInfo, R"({"E":"0"})"}, BadBody{"CodeAsBool", serverInfo, R"({"E":true})"},
        BadBody{"CodeAsNull", serverInfo, R"({"E":null})"}, BadBody{"TextAsNumber", serverInfo, R"({"Y":5})"},
        BadBody{"TextAsObject", serverInfo, R"({"Y":{}})"}, BadBody{"BitsAsString", words, R"({"B":"12"})"},
        BadBody{"FloatAsWord", serverInfo, R"({"C":"fast"})"}, BadBody{"FloatAsBool", serverInfo, R"({"C":false})"},
        BadBody{"DateAsNumber", serverInfo, R"({"T":5})"}, BadBody{"DateAsIsoText", serverInfo, R"({"T":"2024-01-01T00:00:00Z"})"},
        BadBody{"DateWithoutNumber", serverInfo, R"({"T":"\/Date()\/"})"},
        BadBody{"DateWithLetters", serverInfo, R"({"T":"\/Date(12a)\/"})"},
        BadBody{"DateWithShortZone", serverInfo, R"({"T":"\/Date(12+01)\/"})"},
        BadBody{"ProfileAsList", profile, R"({"U":[]})"}, BadBody{"ListAsObject", board, R"({"L":{}})"},
        BadBody{"ListOfNumbers", board, R"({"L":[1]})"}, BadBody{"LanguageAsText", profile, R"({"U":{"V":[],"L":"EN"}})"},
        // Numbers that do not fit their member.
        BadBody{"IntAboveRange", serverInfo, R"({"E":2147483648})"}, BadBody{"IntBelowRange", serverInfo, R"({"E":-2147483649})"},
        BadBody{"LongAboveRange", words, R"({"B":9223372036854775808})"},
        BadBody{"LongWayAboveRange", words, R"({"B":123456789012345678901234567890})"},
        BadBody{"IntWithFraction", serverInfo, R"({"E":1.0})"}, BadBody{"IntWithExponent", serverInfo, R"({"E":1e3})"},
        BadBody{"LanguageAboveByte", profile, R"({"U":{"V":[],"L":256}})"},
        BadBody{"LanguageNegative", profile, R"({"U":{"V":[],"L":-1}})"},
        BadBody{"FloatAboveRange", serverInfo, R"({"C":1e39})"}, BadBody{"FloatWayAboveRange", serverInfo, R"({"C":1e999})"},
        BadBody{"DateBeyondRange", serverInfo, R"({"T":"\/Date(253402300800000)\/"})"},
        BadBody{"DateBeyondLong", serverInfo, R"({"T":"\/Date(99999999999999999999)\/"})"},
        BadBody{"LeadingZero", serverInfo, R"({"E":01})"}, BadBody{"LonelyMinus", serverInfo, R"({"E":-})"},
        BadBody{"PlusSign", serverInfo, R"({"E":+1})"}, BadBody{"BareFraction", serverInfo, R"({"C":.5})"},
        BadBody{"DotWithoutDigits", serverInfo, R"({"C":1.})"}, BadBody{"ExponentWithoutDigits", serverInfo, R"({"C":1e})"},
        // Text that is not UTF-8.
        BadBody{"CutSequence", serverInfo, "{\"Y\":\"\xC3\"}"}, BadBody{"Overlong", serverInfo, "{\"Y\":\"\xC0\xAF\"}"},
        BadBody{"EncodedSurrogate", serverInfo, "{\"Y\":\"\xED\xA0\x80\"}"},
        BadBody{"BeyondUnicode", serverInfo, "{\"Y\":\"\xF4\x90\x80\x80\"}"}, BadBody{"StrayByte", serverInfo, "{\"Y\":\"\xFF\"}"},
        BadBody{"BadKey", serverInfo, "{\"\xC3(\":1}"}, BadBody{"BadUnknownText", serverInfo, "{\"Q\":\"\x80\"}"},
        BadBody{"OutsideText", serverInfo, "{\xC3\xA9}"},
        // Slot lists.
        BadBody{"SlotsMissing", topUser, R"({"N":"anna"})"}, BadBody{"SlotsNull", topUser, R"({"V":null})"},
        BadBody{"SlotsAsObject", topUser, R"({"V":{}})"}, BadBody{"SlotsAsNumber", topUser, R"({"V":3})"},
        BadBody{"SlotAsText", topUser, R"({"V":[1,"2"]})"}, BadBody{"SlotWithFraction", topUser, R"({"V":[1.5]})"},
        BadBody{"SlotsMissingInProfile", profile, R"({"U":{"N":"x"}})"},
        BadBody{"SlotsMissingInListItem", progresses, R"({"L":[{"V":[1]},{}]})"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BadInput, NestingIsBoundedAtEveryLevel)
{
    // The brackets are closed properly, so depth is the only thing that can make such a body fail.
    const auto nested = [](int depth, char open, char close) {
        return R"({"Q":)" + QByteArray(depth, open) + QByteArray(depth, close) + "}";
    };
    // The enclosing object takes one level itself, which leaves MAX_DEPTH - 1 for the lists inside
    // it.
    EXPECT_TRUE(Reads<ServerInfoResponse>(nested(JsonReader::MAX_DEPTH - 1, '[', ']')));
    EXPECT_FALSE(Reads<ServerInfoResponse>(nested(JsonReader::MAX_DEPTH, '[', ']')));
    // A reader that recursed without a bound would run out of stack here instead of returning
    // false.
    EXPECT_FALSE(Reads<ServerInfoResponse>(nested(1000000, '[', ']')));
    QByteArray objects = R"({"Q":)";
    for (int i = 0; i < 100000; ++i)
        objects += R"({"a":)";
    // These objects are never closed, so a refusal is certain; what counts is that the reader
    // comes back at all from 100000 levels.
    EXPECT_FALSE(Reads<ServerInfoResponse>(objects));
}

TEST(BadInput, WhiteSpaceByteOrderMarkAndRepeatedKeysAreFine)
{
    const auto read = Decode<ServerInfoResponse>("\xEF\xBB\xBF \r\n\t{ \"E\" : 7 ,\n\"E\":10 , \"Y\" : null }\n");
    ASSERT_TRUE(read);
    // Of two equal keys the later one wins: 10, not 7.
    EXPECT_EQ(read->ErrorCode, ErrorCodes::ClientVersionTooOld);
    // A text member accepts null and reads it as a null string, whereas a code refuses null in the
    // table above.
    EXPECT_TRUE(read->ClientVersionMinimum.isNull());
}

TEST(BadInput, ExtremesThatFitAreRead)
{
    // Written as -2147483647 - 1 because the minus is not part of a C++ literal, and 2147483648
    // alone does not fit an int.
    EXPECT_EQ(Decode<ServerInfoResponse>(R"({"E":-2147483648,"R":2147483647})")->ErrorCode, ErrorCodes(-2147483647 - 1));
    EXPECT_EQ(Decode<AchievementWordListResponse>(R"({"B":-9223372036854775808})")->WordListBits,
              std::numeric_limits<qint64>::min());
    EXPECT_EQ(Decode<TopUser>(R"({"V":[9223372036854775807,-1]})")->GetLong(0), std::numeric_limits<qint64>::max());
    // The last millisecond of the year 9999; the table's DateBeyondRange row is this number plus
    // one.
    EXPECT_TRUE(Reads<ServerInfoResponse>(R"({"T":"\/Date(253402300799999)\/"})"));
}

} // namespace
