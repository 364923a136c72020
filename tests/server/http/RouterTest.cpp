/*
 * Tests how Router matches a method and target to an endpoint, decodes the path segments and the
 * JSON body into typed parameters, calls the handler and encodes its answer. RecordingRouter
 * registers a handful of handlers that note their arguments in a Calls object, so a test can tell
 * both whether a handler ran and what it received. The last test formats paths with
 * Endpoints::Path and sends one back through the router, which ties the writing and reading sides
 * together.
 */
#include "server/http/Router.h"

#include "common/Error.h"

#include <gtest/gtest.h>

using namespace Quibblix;
using namespace Quibblix::Server;
using Common::Responses::ErrorCodes;
namespace Endpoints = Wire::Endpoints;
namespace Rs = Common::Responses;

namespace {

struct Calls {
    QStringList Seen;
};

// A router whose handlers record the typed values they were called with.
Router RecordingRouter(Calls& calls)
{
    // The handlers hold calls by reference, so the Calls object must outlive the returned router.
    // The tests declare it first for that reason.
    Router router;
    router.On<Endpoints::PollParty>([&](const CallContext& context, const QString& session, qint32 counter) {
        calls.Seen << QStringLiteral("PP %1 %2 %3").arg(session).arg(counter).arg(QString::fromStdString(context.ClientAddress));
        return Rs::PollPartyResponse{};
    });
    router.On<Endpoints::JoinPartyFriend>([&](const CallContext&, const QString& session, const QString& friendName) {
        calls.Seen << session + QLatin1Char('|') + friendName;
        Rs::JoinPartyFriendResponse response;
        // An error code other than OK lets a test see that the handler's own answer reaches the
        // caller unchanged.
        response.ErrorCode = ErrorCodes::UserNotOnline;
        return response;
    });
    router.On<Endpoints::GetServerInfo>([&](const CallContext&, Common::Languages language, Common::ClientOSs os) {
        calls.Seen << QStringLiteral("info %1 %2").arg(int(language)).arg(int(os));
        return Rs::ServerInfoResponse{};
    });
    router.On<Endpoints::SetAutoMarathonRunner>([&](const CallContext&, const QString&, bool on) {
        calls.Seen << QStringLiteral("marathon %1").arg(on);
        return Rs::BaseServerResponse{};
    });
    router.On<Endpoints::AddFoundWord>(
        [&](const CallContext&, const Common::Requests::AddFoundWordRequest& request, const QString& session) {
            calls.Seen << QStringLiteral("AFW %1 %2").arg(session, request.FoundWord);
            return Rs::AddFoundWordResponse{};
        });
    // The return type has to be written out: the body only throws, so the lambda would otherwise
    // be deduced to return void.
    router.On<Endpoints::Logout>([](const CallContext&, const QString&) -> Rs::BaseServerResponse {
        throw std::runtime_error("storage gone");
    });
    return router;
}

const CallContext context{"127.0.0.1", QDateTime::currentDateTimeUtc()};

} // namespace

TEST(Router, CallsTheHandlerWithTypedDecodedParameters)
{
    struct Case {
        const char* method;
        const char* target;
        const char* body;
        const char* seen;
    };
    // Empty segments are skipped, so doubled slashes do no harm, and a query after the question
    // mark is dropped. Percent codes are decoded after the path is split: a%2Fb stays one
    // parameter and becomes a/b. A plus sign stays a plus and does not turn into a space. The
    // counter accepts -1 and 2147483647, the largest qint32.
    const Case cases[] = {
        {"GET", "/PP/abc/-1", "", "PP abc -1 127.0.0.1"},
        {"GET", "//PP//abc/2147483647", "", "PP abc 2147483647 127.0.0.1"},
        {"GET", "/JoinPartyFriend/s/a%2Fb", "", "s|a/b"},
        {"GET", "/JoinPartyFriend/s/a+b%20c%25", "", "s|a+b c%"},
        {"GET", "/JoinPartyFriend/s/%C3%81GI", "", "s|\u00C1GI"},
        // A byte-order mark is a character of the text like any other, never a text's way to be empty.
        {"GET", "/JoinPartyFriend/s/%EF%BB%BF", "", "s|\uFEFF"},
        {"GET", "/JoinPartyFriend/s/x?ignored=1", "", "s|x"},
        {"GET", "/GetServerInfo/1/2", "", "info 1 2"},
        {"GET", "/SetAutoMarathonRunner/s/1", "", "marathon 1"},
        {"GET", "/SetAutoMarathonRunner/s/0", "", "marathon 0"},
        {"PUT", "/AFW/s", R"({"W":"ALMAf2"})", "AFW s ALMAf2"},
    };
    for (const Case& c : cases) {
        Calls calls;
        const Router router = RecordingRouter(calls);
        const RouteAnswer answer = router.Dispatch(c.method, c.target, c.body, context);
        // Comparing with a list of one entry also proves that the handler ran exactly once.
        EXPECT_EQ(calls.Seen, QStringList{QString::fromUtf8(c.seen)}) << c.target;
        EXPECT_NE(answer.Code, ErrorCodes::InvalidOperation) << c.target;
    }
}

TEST(Router, RefusesWhatItCannotReadWithoutCallingTheHandler)
{
    // The numbers fail for a leading plus, a fraction, a lone minus or a value one above the
    // qint32 maximum. Broken percent codes fail, and so do bytes that are not valid UTF-8: %C0%AF
    // is an overlong form of the slash, which UTF-8 forbids. Enum values must be in range, and a
    // switch is 0 or 1, not true. A known path with the wrong method is refused too, as is a body
    // that is missing, cut off, of the wrong type or followed by more text.
    const char* targets[][3] = {
        {"GET", "/Nope/abc", ""},
        {"GET", "/", ""},
        {"GET", "", ""},
        {"GET", "/PP/abc", ""},
        {"GET", "/PP/abc/1/2", ""},
        {"GET", "/PP/abc/x", ""},
        {"GET", "/PP/abc/+1", ""},
        {"GET", "/PP/abc/1.0", ""},
        {"GET", "/PP/abc/2147483648", ""},
        {"GET", "/PP/abc/-", ""},
        {"GET", "/PP/abc%/1", ""},
        {"GET", "/PP/abc%4/1", ""},
        {"GET", "/PP/a%GGc/1", ""},
        {"GET", "/JoinPartyFriend/s/%FF%FE", ""},
        {"GET", "/JoinPartyFriend/s/%C0%AF", ""},
        {"GET", "/GetServerInfo/4/1", ""},
        {"GET", "/GetServerInfo/1/-1", ""},
        {"GET", "/SetAutoMarathonRunner/s/2", ""},
        {"GET", "/SetAutoMarathonRunner/s/true", ""},
        {"PUT", "/PP/abc/1", ""},
        {"POST", "/PP/abc/1", ""},
        {"GET", "/AFW/s", ""},
        {"PUT", "/AFW/s", ""},
        {"PUT", "/AFW/s", "{\"W\":"},
        {"PUT", "/AFW/s", "{\"W\":1}"},
        {"PUT", "/AFW/s", "[]"},
        {"PUT", "/AFW/s", "{} trailing"},
    };
    for (const auto& t : targets) {
        Calls calls;
        const Router router = RecordingRouter(calls);
        const RouteAnswer answer = router.Dispatch(t[0], t[1], t[2], context);
        EXPECT_TRUE(calls.Seen.isEmpty()) << t[0] << " " << t[1] << " " << t[2];
        EXPECT_EQ(answer.Code, ErrorCodes::InvalidOperation) << t[1];
        // A refusal still carries a readable body, so a client finds the error code there as it
        // would in a normal answer.
        EXPECT_EQ(Wire::Decode<Rs::BaseServerResponse>(answer.Body)->ErrorCode, ErrorCodes::InvalidOperation) << t[1];
    }
}

TEST(Router, AnswersWithTheHandlersRecordAndTheEndpointsTemplate)
{
    Calls calls;
    const Router router = RecordingRouter(calls);
    const RouteAnswer answer = router.Dispatch("GET", "/JoinPartyFriend/s/x", "", context);
    EXPECT_EQ(answer.Code, ErrorCodes::UserNotOnline);
    // The template names the parameters instead of repeating their values, so every call of an
    // endpoint yields the same text.
    EXPECT_EQ(answer.PathTemplate, "JoinPartyFriend/{session}/{friendUserName}");
    const auto decoded = Wire::Decode<Rs::JoinPartyFriendResponse>(answer.Body);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->ErrorCode, ErrorCodes::UserNotOnline);

    EXPECT_EQ(router.Dispatch("GET", "/Nope", "", context).PathTemplate, Router::UNKNOWN_TEMPLATE);
    // The path lacks its counter and is refused, yet the first segment is enough to identify the
    // endpoint and report its template.
    EXPECT_EQ(router.Dispatch("GET", "/PP/x", "", context).PathTemplate, "PP/{session}/{changeCounter}");
}

TEST(Router, AThrowingHandlerGivesServerErrorAndItsFault)
{
    Calls calls;
    const Router router = RecordingRouter(calls);
    // The Logout handler throws a std::runtime_error. Dispatch catches it, puts the exception's
    // text into Fault and answers with an encoded ServerError.
    const RouteAnswer answer = router.Dispatch("GET", "/Logout/s", "", context);
    EXPECT_EQ(answer.Code, ErrorCodes::ServerError);
    EXPECT_EQ(answer.Fault, "storage gone");
    EXPECT_EQ(Wire::Decode<Rs::BaseServerResponse>(answer.Body)->ErrorCode, ErrorCodes::ServerError);
}

TEST(Router, KnowsWhichEndpointsLackAHandlerAndRefusesASecond)
{
    Calls calls;
    Router router = RecordingRouter(calls);
    const auto missing = router.Unhandled();
    // The 6 is the number of handlers that RecordingRouter registers, so it must change whenever
    // one is added or removed there.
    EXPECT_EQ(missing.size(), std::tuple_size_v<Endpoints::All> - 6);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Login"), missing.end());
    // Endpoints are listed by the first segment of their path, so PollParty would appear as PP.
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "PP"), missing.end());
    EXPECT_THROW(router.On<Endpoints::Logout>([](const CallContext&, const QString&) { return Rs::BaseServerResponse{}; }),
                 Common::Error);
}

TEST(Endpoints, PathsAreFormattedAsTheRouterReadsThem)
{
    EXPECT_EQ(Endpoints::Path<Endpoints::Login>(), u"Login");
    EXPECT_EQ(Endpoints::Path<Endpoints::PollParty>(QStringLiteral("S1"), -1), u"PP/S1/-1");
    // Characters with a meaning in a URL are percent-encoded inside a parameter; a raw slash would
    // split the name into two segments.
    EXPECT_EQ(Endpoints::Path<Endpoints::JoinPartyFriend>(QStringLiteral("S1"), QStringLiteral("a/b?#%")),
              u"JoinPartyFriend/S1/a%2Fb%3F%23%25");
    // Letters outside ASCII are written as their UTF-8 bytes, so one accented letter becomes two
    // percent codes.
    EXPECT_EQ(Endpoints::Path<Endpoints::AddWatchedWord>(QStringLiteral("S1"), QStringLiteral("\u00C1LOM")),
              u"AddWatchedWord/S1/%C3%81LOM");
    // Enums are written as their numbers and a bool as 0 or 1, the forms the router accepts.
    EXPECT_EQ(Endpoints::Path<Endpoints::GetServerInfo>(Common::Languages::English, Common::ClientOSs::Android),
              u"GetServerInfo/1/2");
    EXPECT_EQ(Endpoints::Path<Endpoints::SetAutoMarathonRunner>(QStringLiteral("S1"), true),
              u"SetAutoMarathonRunner/S1/1");

    Calls calls;
    const Router router = RecordingRouter(calls);
    // The round trip uses a space, a slash, a plus, a percent sign and an accented letter, which
    // must all arrive unchanged. Path returns no leading slash, so one is added before
    // dispatching.
    const QString path = Endpoints::Path<Endpoints::JoinPartyFriend>(QStringLiteral("S 1"), QStringLiteral("x/+%y\u00E9"));
    router.Dispatch("GET", "/" + path.toStdString(), "", context);
    EXPECT_EQ(calls.Seen, QStringList{QStringLiteral("S 1|x/+%y\u00E9")});
}
