/*
 * Plays the party endpoints on the real router, sessions and party logic, while functions over a
 * small table of names stand in for the accounts. Routes wires these together and opens sessions
 * for Anna and Bob. A test sends requests through Call, which takes the time as seconds after a
 * fixed start, so minutes of play would need no waiting. The first test follows one party from
 * joining to leaving; the second goes through refusals before it shows a friend party that works.
 */
#include "server/api/PartyRoutes.h"

#include "server/http/Router.h"
#include "server/party/WordSources.h"
#include "server/party/PartyTestSupport.h"
#include "support/QStringPrinting.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Quibblix;
using namespace Quibblix::Server;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Common::Languages;
using Common::Responses::ErrorCodes;
namespace Rs = Common::Responses;

namespace {

// The party routes on the real router and sessions, with three known users of whom Cleo is offline.
struct Routes {
    // The order matters: Parties refers to the word sources and the events, and the routes refer
    // to Parties. The functions below capture this, so a Routes object has to stay where it was
    // built.
    Routes()
    {
        PartyRules rules;
        // Without bots the party holds just Anna and Bob, which the user counts and the user list
        // text below depend on.
        rules.Bots.Count = 0;
        // With both limits at 7, the letters of a round are one of the three seven-letter words
        // that the first test has an answer for.
        rules.WordMinLength = 7;
        rules.WordMaxLength = 7;
        rules.WordMinSubWordCount = 1;
        words = std::make_unique<WordSources>(Server::Test::FixtureDictionaryFolder(), rules);
        parties = std::make_unique<Parties>(rules, *words, events, 1);
        Api::RegisterPartyRoutes(router, Api::PartyRouteServices{*parties, sessions, playerOf, findUser, isOnline,
                                                                 profileOf, nullptr});
        anna = sessions.Open(1, Languages::English, Server::Test::T0);
        bob = sessions.Open(2, Languages::English, Server::Test::T0);
    }

    // The body picks the method: empty means GET, anything else PUT, so a PUT without a body can't
    // be sent from here. An answer that doesn't decode is recorded as a failure and replaced by a
    // default Response.
    template <class Response>
    Response Call(const std::string& target, double seconds, const std::string& body = {})
    {
        const CallContext context{"127.0.0.1", Server::Test::At(seconds)};
        const RouteAnswer answer = router.Dispatch(body.empty() ? "GET" : "PUT", target, body, context);
        const std::optional<Response> response =
            Wire::Decode<Response>(QByteArrayView(answer.Body.constData(), answer.Body.size()));
        EXPECT_TRUE(response) << target;
        return response.value_or(Response{});
    }

    // The slash in Cleo's name forces its escaping in a path, which the second test relies on.
    const QHash<QString, UserId> names = {{u"Anna"_s, 1}, {u"Bob"_s, 2}, {u"Cleo/x"_s, 3}};
    // The sessions' 30 minutes are far longer than the 11 seconds the longest test covers, so none
    // runs out on the way.
    Accounts::Sessions sessions{u"test"_s, 30min};
    std::function<std::optional<PartyPlayer>(UserId, Languages)> playerOf =
        [this](UserId id, Languages language) -> std::optional<PartyPlayer> {
            // An unknown ID must give no player. The reverse lookup by key() is unambiguous
            // because each ID stands in the table once.
            if (!names.values().contains(id))
                return std::nullopt;
            PartyPlayer player = Server::Test::Player(id, names.key(id));
            player.Language = language;
            return player;
        };
    std::function<std::optional<UserId>(const QString&)> findUser = [this](const QString& name) {
        return names.contains(name) ? std::optional(names.value(name)) : std::nullopt;
    };
    // Goes by the ID alone and doesn't look at the sessions, so Bob counts as online in any case.
    std::function<bool(UserId, const QDateTime&)> isOnline = [](UserId id, const QDateTime&) { return id != 3; };
    // Gives a profile for any ID; for one that isn't in the table, key() returns an empty name.
    std::function<std::optional<Common::UserProfile>(UserId, Languages, const QDateTime&)> profileOf =
        [this](UserId id, Languages, const QDateTime& nowUtc) -> std::optional<Common::UserProfile> {
        Common::UserProfile profile(nowUtc);
        profile.UserName = names.key(id);
        return profile;
    };
    // The events and the word sources are declared before Parties, so they are destroyed after it
    // and outlive its use of them.
    Server::Test::RecordingEvents events;
    std::unique_ptr<WordSources> words;
    std::unique_ptr<Parties> parties;
    Router router;
    QString anna;
    QString bob;
};

std::string S(const QString& text) { return text.toStdString(); }

// Times rise by a second from call to call, and the steps build on each other: the accepted word
// must exist before it can be refused as a repeat or show up in Bob's list.
TEST(PartyRoutes, APartyThroughTheEndpoints)
{
    Routes r;
    const auto joined = r.Call<Rs::JoinPartyResponse>("/JoinPartyAny/" + S(r.anna) + "/1", 0);
    ASSERT_EQ(joined.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(joined.Party);
    EXPECT_EQ(joined.ServerTimeUTC, Server::Test::At(0));
    // Bob's request joins the party that Anna's opened, hence two users.
    EXPECT_EQ(r.Call<Rs::JoinPartyResponse>("/JoinPartyAny/" + S(r.bob) + "/1", 1).Party->UserList.size(), 2);

    // A counter of -1 brings the party. Sending back the counter just received gives an answer
    // without a Party, which tells the client that nothing has changed.
    const auto poll = r.Call<Rs::PollPartyResponse>("/PP/" + S(r.anna) + "/-1", 2);
    ASSERT_TRUE(poll.Party);
    const int counter = poll.Party->ChangeCounter();
    EXPECT_FALSE(r.Call<Rs::PollPartyResponse>("/PP/" + S(r.anna) + "/" + std::to_string(counter), 3).Party);

    // One valid word for each set of letters that may be drawn. Letters missing here would give an
    // empty word, so a new seven-letter word in the fixture dictionary needs an entry too.
    const QHash<QString, QString> wordOf = {
        {u"GARDENS"_s, u"GARDEN"_s}, {u"MONSTER"_s, u"STONE"_s}, {u"PLANETS"_s, u"PLANET"_s}};
    const std::string word = S(wordOf.value(poll.Party->Letters()));
    // The pieces join to a body such as {"W":"GARDEN"}.
    const auto accepted = r.Call<Rs::AddFoundWordResponse>("/AFW/" + S(r.anna), 4, R"({"W":")" + word + R"("})");
    EXPECT_EQ(accepted.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(accepted.Party);
    const auto again = r.Call<Rs::AddFoundWordResponse>("/AFW/" + S(r.anna), 5, R"({"W":")" + word + R"("})");
    EXPECT_EQ(again.ErrorCode, ErrorCodes::InvalidOperation);

    // Bob asks and gets Anna's word, so the answer covers the whole party and not just the player
    // who asks.
    const auto all = r.Call<Rs::AllFoundWordsResponse>("/GetAllFoundWords/" + S(r.bob), 6);
    EXPECT_EQ(all.UserFoundWords().value(u"Anna"_s), QStringList{QString::fromStdString(word)});
    EXPECT_TRUE(r.Call<Rs::PollPartyResponse>("/PressedContinue/" + S(r.bob), 7).Party);

    const auto list = r.Call<Rs::PartyInfoListResponse>("/GetPartyInfoList/" + S(r.bob) + "/0", 8);
    ASSERT_TRUE(list.PartyInfoList);
    // Names and numbers alternate in the order of joining.
    EXPECT_EQ(list.PartyInfoList->front().UserListData, u"Anna,1,Bob,2"_s);

    const auto left = r.Call<Rs::UserProfileResponse>("/LeaveParty/" + S(r.anna), 9);
    EXPECT_EQ(left.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(left.UserProfile);
    EXPECT_EQ(left.UserProfile->UserName, u"Anna"_s);
    // Leaving twice is no error, while polling after leaving is, as the next check shows.
    EXPECT_EQ(r.Call<Rs::UserProfileResponse>("/LeaveParty/" + S(r.anna), 10).ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(r.Call<Rs::PollPartyResponse>("/PP/" + S(r.anna) + "/-1", 11).ErrorCode, ErrorCodes::InvalidOperation);
}

// The order is essential: the table runs while nobody is in a party. Once Bob has created one, the
// same JoinPartyFriend request for him succeeds.
TEST(PartyRoutes, FriendsSessionsAndValuesOutOfRange)
{
    Routes r;
    struct Case {
        std::string target;
        ErrorCodes code;
    };
    // Each row differs from a valid request in one respect. Cleo must come out as not online, and
    // not as unknown, which shows that %2F became a slash inside the name and didn't split the
    // path. A name of 500 letters is simply an unknown user.
    const Case before[] = {
        {"/JoinPartyAny/nosuchsession/1", ErrorCodes::AccessDenied},
        {"/PP/nosuchsession/-1", ErrorCodes::AccessDenied},
        {"/JoinPartyAny/" + S(r.anna) + "/9", ErrorCodes::InvalidOperation},
        {"/CreatePartyFriend/" + S(r.anna) + "/1/0/60", ErrorCodes::InvalidOperation},
        {"/CreatePartyFriend/" + S(r.anna) + "/1/3/99999", ErrorCodes::InvalidOperation},
        {"/JoinPartyID/" + S(r.anna) + "/12345", ErrorCodes::CantJoinParty},
        {"/JoinPartyFriend/" + S(r.anna) + "/Nobody", ErrorCodes::UserNotExists},
        {"/JoinPartyFriend/" + S(r.anna) + "/" + std::string(500, 'A'), ErrorCodes::UserNotExists},
        {"/JoinPartyFriend/" + S(r.anna) + "/Cleo%2Fx", ErrorCodes::UserNotOnline},
        {"/JoinPartyFriend/" + S(r.anna) + "/Bob", ErrorCodes::UserNotInParty},
        {"/PressedContinue/" + S(r.anna), ErrorCodes::InvalidOperation},
        {"/GetAllFoundWords/" + S(r.anna), ErrorCodes::InvalidOperation},
        {"/AskForRematch/nosuchsession/Bob", ErrorCodes::AccessDenied},
        {"/AskForRematch/" + S(r.anna) + "/Nobody", ErrorCodes::UserNotExists},
        {"/AskForRematch/" + S(r.anna) + "/" + std::string(500, 'A'), ErrorCodes::UserNotExists},
        {"/AskForRematch/" + S(r.anna) + "/Bob", ErrorCodes::InvalidOperation},
    };
    // The targets answer with different records, but the error code is all that is read here, so
    // one response type serves for the whole table.
    for (const Case& c : before)
        EXPECT_EQ(r.Call<Rs::JoinPartyFriendResponse>(c.target, 0).ErrorCode, c.code) << c.target;
    // Stands outside the table because it needs a body, and with it a PUT.
    EXPECT_EQ(r.Call<Rs::AddFoundWordResponse>("/AFW/" + S(r.anna), 0, R"({"W":"GAME"})").ErrorCode,
              ErrorCodes::InvalidOperation);

    // Uses 2 and 60 where the table had 0 and 99999 refused, so these values are within the
    // limits.
    const auto created = r.Call<Rs::JoinPartyResponse>("/CreatePartyFriend/" + S(r.bob) + "/1/2/60", 1);
    ASSERT_EQ(created.ErrorCode, ErrorCodes::OK);
    const auto joined = r.Call<Rs::JoinPartyFriendResponse>("/JoinPartyFriend/" + S(r.anna) + "/Bob", 2);
    ASSERT_EQ(joined.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(joined.Party->UserList.size(), 2);
}

} // namespace
