/*
 * Pins the exact JSON that request objects are encoded to. A table of rows feeds one parameterised
 * test; each row pairs a body already produced by Encode with the bytes wanted, so key order,
 * escaping and null handling all count. Separate tests cover what the table can't show: the
 * constructor's refusal of bad credentials, the conversion of seconds to milliseconds, and reading
 * a login back through Decode.
 */
#include "common/Error.h"
#include "net/wire/ClientStat.h"
#include "net/wire/Requests.h"
#include "net/wire/WireCodec.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Requests;
using namespace Qt::StringLiterals;
using Quibblix::Wire::Decode;
using Quibblix::Wire::Encode;

namespace {

struct ExpectedBody {
    // Becomes the last part of the test's name, so it must be unique in the table and hold no
    // spaces or dashes.
    const char* name;
    QByteArray body;
    QByteArray expected;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be reported
// as a dump of raw bytes.
void PrintTo(const ExpectedBody& row, std::ostream* os) { *os << row.name; }

class RequestBodies : public testing::TestWithParam<ExpectedBody> {};

TEST_P(RequestBodies, AreWrittenByteForByte) { EXPECT_EQ(GetParam().body, GetParam().expected); }

// Uses the setter for the time so that the conversion is part of the encoded result: 0.25 becomes
// 250.
ClientStat StatWith(float seconds, QString skin)
{
    ClientStat stat;
    stat.SetAvgCallRoundTripTimeSec(seconds);
    stat.BackgroundPictureName = std::move(skin);
    return stat;
}

// Null is treated differently from key to key: a null password, new password or registration
// e-mail drops its key, while a null "V", "I", "U" or "O" is written as null. Empty strings are
// written as "". Rows with non-ASCII text use ordinary literals because a raw literal would not
// turn \xC3 into a byte.
INSTANTIATE_TEST_SUITE_P(
    Wire, RequestBodies,
    testing::Values(
        ExpectedBody{"LoginWithHashOnly",
                     Encode(LoginRequest(u"anna"_s, QString(), u"h4sh"_s, Languages::English, ClientOSs::Android,
                                         u"1.2.3"_s)),
                     R"({"N":"anna","H":"h4sh","L":1,"O":2,"V":"1.2.3"})"},
        ExpectedBody{"LoginWithPasswordAndEmptyHash",
                     Encode(LoginRequest(u"anna"_s, u"secret"_s, u""_s, Languages::Magyar, ClientOSs::Windows,
                                         u"1.0"_s)),
                     R"({"N":"anna","H":"","P":"secret","L":0,"O":1,"V":"1.0"})"},
        ExpectedBody{"RegisterWithoutEmail",
                     Encode(RegisterUserRequest(u"bob"_s, u"pw"_s, QString(), Languages::Deutsch, ClientOSs::IOS,
                                                u"2.0"_s, u"42"_s)),
                     R"({"N":"bob","P":"pw","L":2,"O":3,"V":"2.0","I":"42"})"},
        ExpectedBody{"RegisterWithEmail",
                     Encode(RegisterUserRequest(u"bob"_s, u"pw"_s, u"b@x.io"_s, Languages::Espanol,
                                                ClientOSs::Unknown, QString(), u""_s)),
                     R"({"N":"bob","P":"pw","M":"b@x.io","L":3,"O":0,"V":null,"I":""})"},
        ExpectedBody{"ResetPassword",
                     Encode(ResetPasswordRequest(u"a/b@x.io"_s, Languages::English, QString())),
                     R"({"M":"a\/b@x.io","L":1,"I":null})"},
        ExpectedBody{"UpdateUserSymbolOnly",
                     Encode(UpdateUserRequest(QString(), QString(), false, UserSymbolInfo(QChar(0xC2), 1, 0, 0.5f),
                                              QString(), QString())),
                     "{\"U\":null,\"M\":null,\"C\":false,\"S\":{\"Z\":\"\xC3\x82_0V\"},\"O\":null}"},
        ExpectedBody{"UpdateUserEverything",
                     Encode(UpdateUserRequest(u"anna2"_s, u""_s, true, std::nullopt, u"old"_s, u"new"_s)),
                     R"({"U":"anna2","M":"","C":true,"S":null,"O":"old","N":"new"})"},
        ExpectedBody{"UnknownWords",
                     Encode(UnknownWordsRequest(Languages::Magyar, QStringList{u"ÁLOM"_s, u"KÉK"_s})),
                     "{\"L\":0,\"W\":[\"\xC3\x81LOM\",\"K\xC3\x89K\"]}"},
        ExpectedBody{"UnknownWordsWithoutList", Encode(UnknownWordsRequest(Languages::English, std::nullopt)),
                     R"({"L":1,"W":null})"},
        ExpectedBody{"AddFoundWordDecorated", Encode(AddFoundWordRequest(u"WORDs2"_s)), R"({"W":"WORDs2"})"},
        ExpectedBody{"ClientStatWithoutSkin", Encode(StatWith(0.25f, QString())), R"({"N":250})"},
        ExpectedBody{"ClientStatWithSkin", Encode(StatWith(1.9999f, u"Night"_s)), R"({"N":1999,"B":"Night"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginRequest, NeedsExactlyOneOfPasswordAndHash)
{
    const auto build = [](QString password, QString hash) {
        LoginRequest(u"anna"_s, password, hash, Languages::English, ClientOSs::Windows, u"1"_s);
    };
    // Empty counts as missing, so the first three pairs offer no credential and the last offers
    // both.
    for (const auto& [password, hash] : {std::pair{QString(), QString()}, std::pair{u""_s, QString()},
                                         std::pair{u""_s, u""_s}, std::pair{u"pw"_s, u"h"_s}}) {
        // A try block instead of EXPECT_THROW, because the message is compared too.
        try {
            build(password, hash);
            ADD_FAILURE() << "no error for password " << password.toStdString() << " hash " << hash.toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"ERROR-3890"_s);
        }
    }
    EXPECT_NO_THROW(build(QString(), u"h"_s));
    EXPECT_NO_THROW(build(u"pw"_s, u""_s));
}

TEST(ClientStat, RoundTripTimeIsTruncatedTowardZero)
{
    ClientStat stat;
    // -0.0015 s is -1.5 ms and must give -1, where rounding down would give -2. Values beyond 32
    // bits stop at the nearest limit. The lowest int is written as a subtraction because
    // 2147483648 is not an int literal and all the pairs need one type.
    for (const auto& [seconds, milliseconds] : {std::pair{0.0015f, 1}, std::pair{-0.0015f, -1}, std::pair{2.5f, 2500},
                                                std::pair{1e12f, 2147483647}, std::pair{-1e12f, -2147483647 - 1}}) {
        stat.SetAvgCallRoundTripTimeSec(seconds);
        EXPECT_EQ(stat.avgCallRoundTripTimeMilisec, milliseconds) << seconds;
    }
}

TEST(Requests, ReadBackAsWritten)
{
    // The quote and the backslash must survive both escaping and unescaping.
    const LoginRequest login(u"ann\"a\\"_s, QString(), u"h"_s, Languages::Espanol, ClientOSs::IOS, u"9"_s);
    const auto read = Decode<LoginRequest>(Encode(login));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->UserName, login.UserName);
    // The null password had no key in the body, and a missing key must come back as null, not as
    // an empty string.
    EXPECT_TRUE(read->Password.isNull());
    EXPECT_EQ(read->PasswordHash, u"h"_s);
    EXPECT_EQ(read->Language, Languages::Espanol);
    EXPECT_EQ(read->ClientOS, ClientOSs::IOS);
}

} // namespace
